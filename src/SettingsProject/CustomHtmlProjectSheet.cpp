#include "CustomHtmlProjectSheet.h"

#include "ComponentItems/HtmlCode/HtmlCodeBox.h"
#include "Project/ProjectData.h"

#include <QVBoxLayout>

namespace {

HtmlCodeBox *addCodeBox(QWidget *sheet, QVBoxLayout *layout, HtmlCodeWidget::CodeKind kind, HtmlCode *code)
{
    auto *box = new HtmlCodeBox(sheet);
    box->setMinimumHeight(20);
    box->setCodeKind(kind);
    box->setHtmlCode(code);
    layout->addWidget(box);
    return box;
}

} // namespace

CustomHtmlProjectSheet::CustomHtmlProjectSheet(const QString &title, ProjectData *workingCopy,
                                               QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    mHead = addCodeBox(this, layout, HtmlCodeWidget::CodeKind::ProjectHead, &workingCopy->htmlHead());
    mBodyEnd =
        addCodeBox(this, layout, HtmlCodeWidget::CodeKind::ProjectBodyEnd, &workingCopy->htmlBodyEnd());
    mPhpBeginning = addCodeBox(this, layout, HtmlCodeWidget::CodeKind::ProjectPhpBeginning,
                               &workingCopy->phpPageBeginning());
    layout->addStretch();
}
