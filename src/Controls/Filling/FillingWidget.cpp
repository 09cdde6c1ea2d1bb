/*
 * Registers each page under its fill type in the list, the stack and mPages. A choice in the list
 * finds its page by that number, stores the number through mFillType and shows the page. Binding a
 * type takes the same path a little later, with signals blocked. Pages must be added before
 * bindFillType(), which looks the type up among the list's entries.
 */
#include "FillingWidget.h"

#include "Controls/Filling/GradientPage.h"
#include "Controls/Filling/ImagePage.h"
#include "Controls/Filling/UniColorPage.h"
#include "GeneralGui/EditorUiStyle.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

FillingWidget::FillingWidget(QWidget *parent)
    : QWidget(parent), mCombo(new QComboBox(this)), mStack(new QStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new QLabel(tr("Filling"), this));
    layout->addSpacing(5);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    EditorUiStyle::applyControlStyle(mCombo);
    mCombo->setMinimumWidth(180);
    row->addWidget(mCombo);
    row->addStretch();
    layout->addLayout(row);
    mStack->setSizePolicy(mStack->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    layout->addWidget(mStack);
    layout->addSpacing(10);
    // activated is emitted for the user's choices only, so setCurrentIndex() in bindFillType()
    // does not reach this slot.
    connect(mCombo, qOverload<int>(&QComboBox::activated), this, &FillingWidget::onChangeTypeFilling);
}

template<class Page> void FillingWidget::addPage(Page *page, const char *text, int fillType)
{
    // The method is a template because QWidget has no modified signal: the connection needs the
    // page's own class.
    connect(page, &Page::modified, this, &FillingWidget::modified);
    mCombo->addItem(QCoreApplication::translate("FillProperty", text), fillType);
    mStack->addWidget(page);
    mPages.insert(fillType, page);
}

void FillingWidget::addUniColorPage(WColorRGBA *color)
{
    addPage(new UniColorPage(this, color), QT_TRANSLATE_NOOP("FillProperty", "UNI_COLOR"), 1);
}

void FillingWidget::addGradientPage(WGradient *gradient)
{
    addPage(new GradientPage(this, gradient), QT_TRANSLATE_NOOP("FillProperty", "GRADIENT"), 2);
}

void FillingWidget::addImagePage(WebImageSource *source, bool *doubleDensity)
{
    addPage(new ImagePage(this, source, doubleDensity), QT_TRANSLATE_NOOP("FillProperty", "IMAGE"), 3);
}

void FillingWidget::clearEntries()
{
    // bindFillType() finds no type after this until pages are added again.
    mCombo->clear();
}

void FillingWidget::bindFillType(int *fillType)
{
    const bool wasBlocked = blockSignals(true);
    mFillType = fillType;
    // The index is -1 for null and for a type without an entry: the list and the page then stay as
    // they are, though mFillType is already replaced.
    const int index = fillType ? mCombo->findData(*fillType) : -1;
    if (index >= 0) {
        mCombo->setCurrentIndex(index);
        // The delayed call reads the list's entry at the time it runs, not the value bound here.
        QTimer::singleShot(0, this, &FillingWidget::onChangeTypeFillingMuted);
    }
    blockSignals(wasBlocked);
}

void FillingWidget::onChangeTypeFilling()
{
    const int fillType = mCombo->currentData().toInt();
    QWidget *page = mPages.value(fillType);
    // An empty list yields 0 as its type, under which no page is registered, so nothing is stored
    // or announced.
    if (!page)
        return;
    if (mFillType)
        *mFillType = fillType;
    mStack->setCurrentWidget(page);
    // A QStackedWidget asks for the room of its largest page; fixing the height gives it that of
    // the page shown.
    mStack->setFixedHeight(page->sizeHint().height());
    emit modified();
    QTimer::singleShot(0, this, &FillingWidget::delayedForceRepaint);
}

void FillingWidget::onChangeTypeFillingMuted()
{
    const bool wasBlocked = blockSignals(true);
    onChangeTypeFilling();
    blockSignals(wasBlocked);
}

// The inspector's boxes adapt to the height of the page shown.
void FillingWidget::delayedForceRepaint()
{
    for (QWidget *widget : {parentWidget() ? parentWidget()->parentWidget() : nullptr, parentWidget()}) {
        if (!widget)
            continue;
        widget->updateGeometry();
        widget->repaint();
    }
}
