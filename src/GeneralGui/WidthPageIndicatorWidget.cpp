/*
 * Paints a bar that mirrors the page's width and horizontal place in the editing view. It keeps no
 * geometry of its own: screen, load, zoom and scroll signals only ask for a repaint, and
 * paintEvent works everything out afresh from the current screen and view.
 */
#include "WidthPageIndicatorWidget.h"

#include "DrawUtils.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/View.h"
#include "GeneralGui/CentralEditorWidget.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "Project/Screens/ScreenRespManager.h"

#include <QPainter>

WidthPageIndicatorWidget::WidthPageIndicatorWidget(CentralEditorWidget *parent) : QWidget(parent)
{
    setFixedHeight(HEIGHT);
    DrawUtils::setWidgetColorBackground(this, QColor("#fafafa"));
    connect(ScreenRespManager::instance(), &ScreenRespManager::screenChanged, this,
            qOverload<>(&QWidget::update));
    // A project's load makes its own screen current without a change of screen.
    connect(ScreenRespManager::instance(), &ScreenRespManager::loaded, this, qOverload<>(&QWidget::update));
    GuiEditorSignalConnector *hub = GuiEditorSignalConnector::instance();
    connect(hub, &GuiEditorSignalConnector::viewEditorZoomChange, this,
            &WidthPageIndicatorWidget::onZoomChange);
    connect(hub, &GuiEditorSignalConnector::viewEditorScrollChange, this, qOverload<>(&QWidget::update));
}

void WidthPageIndicatorWidget::onZoomChange(ViewEditorZoomChangeInfo infos)
{
    Q_UNUSED(infos)
    update();
}

void WidthPageIndicatorWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const ScreenResponsive screen = ScreenRespManager::instance()->current();
    const View *view = GuiObjectHandler::instance()->view();
    const Scene *scene = view ? view->editorScene() : nullptr;
    // Without a screen width or a scene only the band's background shows.
    if (screen.width() < 1 || !scene)
        return;
    // The band and the view's viewport are separate widgets, so the page's origin goes from page
    // to scene to viewport, and then through global coordinates into this widget. Scrolled to the
    // right, pageLeft turns negative and the bar is clipped.
    const QPoint pageOrigin = view->mapFromScene(scene->mapFromPage(QPointF(0, 0)));
    const int pageLeft = mapFromGlobal(view->viewport()->mapToGlobal(pageOrigin)).x();
    QRect bar = rect();
    // A screen 1200 wide at zoom 0.5 gives a bar of 600 pixels.
    bar.setWidth(qRound(screen.width() * view->zoom()));
    bar.moveLeft(pageLeft);
    QPainter painter(this);
    painter.fillRect(bar, QColor("#e6e6e6").darker(100));
    painter.drawText(bar, Qt::AlignCenter, screen.label());
}
