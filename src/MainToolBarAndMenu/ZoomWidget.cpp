/*
 * Keeps a combo box of fixed zoom percentages in step with the editing view. A user's choice or a
 * zoom step ends in onZoomChange(), which sends the selected percentage through the signal hub. In
 * the other direction, the view's own signal only moves the selection.
 */
#include "ZoomWidget.h"

#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/View.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "Project/ProjectProxyGlobal.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

ZoomWidget::ZoomWidget(QWidget *parent) : CustomMainToolBarWidget(parent), mComboBox(new QComboBox(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mComboBox->setFocusPolicy(Qt::NoFocus);
    mComboBox->setMinimumWidth(100);
    for (int percent : {25, 50, 75, 100, 125, 150, 175, 200, 250, 300})
        mComboBox->addItem(tr("Zoom %1%").arg(percent), percent);
    mComboBox->setCurrentIndex(mComboBox->findData(100));
    layout->addWidget(mComboBox);
    // activated comes from the user's choice, not from setCurrentIndex(), so the stepping slots
    // call onZoomChange() themselves.
    connect(mComboBox, qOverload<int>(&QComboBox::activated), this, &ZoomWidget::onZoomChange);
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::loaded, this, &ZoomWidget::onProjectLoad);
}

void ZoomWidget::onZoomChange()
{
    ViewEditorZoomChangeInfo info;
    info.percent = mComboBox->currentData().toInt();
    emit GuiEditorSignalConnector::instance()->viewEditorZoomChange(info);
}

void ZoomWidget::onZoomIn()
{
    if (mComboBox->currentIndex() + 1 >= mComboBox->count())
        return;
    mComboBox->setCurrentIndex(mComboBox->currentIndex() + 1);
    onZoomChange();
}

void ZoomWidget::onZoomOut()
{
    // At 75 % the index is 2 and the step goes to 50 %; there 1 - 1 <= 0 stops it.
    if (mComboBox->currentIndex() - 1 <= 0)
        return;
    mComboBox->setCurrentIndex(mComboBox->currentIndex() - 1);
    onZoomChange();
}

// 1.004 gives 100 and selects that entry; 1.1 gives 110, for which findData() returns -1, which
// clears the selection.
void ZoomWidget::onZoomForcedToChangeFromView(double zoom)
{
    const QSignalBlocker blocker(mComboBox);
    // std::lround rounds halves away from zero.
    mComboBox->setCurrentIndex(mComboBox->findData(int(std::lround(zoom * 100))));
}

void ZoomWidget::onProjectLoad()
{
    GuiEditorSignalConnector *hub = GuiEditorSignalConnector::instance();
    // Runs at each project load: without UniqueConnection, a second load would make one request
    // step twice.
    connect(hub, &GuiEditorSignalConnector::zoomIn, this, &ZoomWidget::onZoomIn, Qt::UniqueConnection);
    connect(hub, &GuiEditorSignalConnector::zoomOut, this, &ZoomWidget::onZoomOut, Qt::UniqueConnection);
    if (View *view = GuiObjectHandler::instance()->view())
        connect(view, &View::zoomForcedToChange, this, &ZoomWidget::onZoomForcedToChangeFromView,
                Qt::UniqueConnection);
}
