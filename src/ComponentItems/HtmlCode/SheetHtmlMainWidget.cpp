/*
 * Connects the selected zone's code record to the box and turns the box's signals into undoable
 * changes. The box writes into the record itself, so onChangeHtml() only has to choose the kind of
 * undo step.
 */
#include "SheetHtmlMainWidget.h"

#include "ComponentItems/HtmlCode/DataItemHtml.h"
#include "ComponentItems/HtmlCode/HtmlCodeBox.h"

#include <QVBoxLayout>

#include <utility>

SheetHtmlMainWidget::SheetHtmlMainWidget(QWidget *parent) : SheetWidget(parent), mBox(new HtmlCodeBox(this))
{
    contentLayout()->addWidget(mBox);
    connect(mBox->codeWidget(), &HtmlCodeWidget::langDependantChanged, this,
            [this] { mLangModeSwitched = true; });
    connect(mBox, &HtmlCodeBox::modified, this, &SheetHtmlMainWidget::onChangeHtml);
    finishLayout();
}

void SheetHtmlMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    auto *html = dynamic_cast<DataItemHtml *>(editedDataItem());
    // For another kind of item the box keeps its previous binding.
    if (!html)
        return;
    mBox->setCodeKind(HtmlCodeWidget::CodeKind::Component);
    mBox->setHtmlCode(&html->htmlCode());
}

void SheetHtmlMainWidget::onChangeHtml()
{
    // Reads and clears the flag together: the switch's own modified() starts a new step, and the
    // text typed afterwards takes the ordinary path again.
    if (std::exchange(mLangModeSwitched, false))
        onModifyElementWithHTMLInNewStep();
    else
        onModifyElementWithHTML();
}
