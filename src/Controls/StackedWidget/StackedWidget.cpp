/*
 * Keeps a list of pages in one margin-free vertical layout and switches between them by hiding all
 * but one. Both addWidget() and setCurrentIndex() end in setCurrentWidget(), which alters
 * visibility but leaves mCurrentIndex as it was.
 */
#include "StackedWidget.h"

#include "LogRecord.h"

#include <QVBoxLayout>

StackedWidget::StackedWidget(QWidget *parent) : QWidget(parent), mLayout(new QVBoxLayout(this))
{
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
}

int StackedWidget::addWidget(QWidget *widget)
{
    mWidgets.append(widget);
    // With the index at 0, the first page stays visible and the second, at position 1, is hidden
    // before it joins the layout.
    if (mWidgets.indexOf(widget) != mCurrentIndex)
        widget->hide();
    widget->setParent(this);
    mLayout->addWidget(widget);
    setCurrentWidget(mWidgets.first());
    return mWidgets.indexOf(widget);
}

int StackedWidget::currentIndex() const
{
    if (mCurrentIndex < mWidgets.count())
        return mCurrentIndex;
    LOG_RECORD(LogRecord::Invariant) << "currentIndex()   mWidgets.count()" << mWidgets.count()
                                     << "  index=" << mCurrentIndex;
    return 0;
}

QWidget *StackedWidget::currentWidget() const
{
    if (mCurrentIndex < mWidgets.count())
        return mWidgets.at(mCurrentIndex);
    LOG_RECORD(LogRecord::Invariant) << "currentWidget()   mWidgets.count()" << mWidgets.count()
                                     << "  index=" << mCurrentIndex;
    return nullptr;
}

void StackedWidget::setCurrentIndex(int index)
{
    if (index < 0 || index >= mWidgets.count()) {
        LOG_RECORD(LogRecord::Invariant) << "mWidgets.count()" << mWidgets.count() << "  index=" << index;
        return;
    }
    mCurrentIndex = index;
    setCurrentWidget(mWidgets.at(index));
}

void StackedWidget::setCurrentWidget(QWidget *widget)
{
    // The others are hidden before the chosen page is shown, so the layout need not make room for
    // two pages. A null widget differs from every page and therefore leaves them all hidden.
    for (QWidget *page : qAsConst(mWidgets)) {
        if (page != widget)
            page->hide();
    }
    if (widget)
        widget->show();
}
