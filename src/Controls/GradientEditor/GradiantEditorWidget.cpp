/*
 * Shows the gradient scene in a view without scroll bars, hands a bound gradient on to the scene
 * and passes the scene's modified() signal up.
 */
#include "GradiantEditorWidget.h"

#include "Controls/GradientEditor/GradientEditorScene.h"

GradiantEditorWidget::GradiantEditorWidget(QWidget *parent)
    : QGraphicsView(parent), mScene(new GradientEditorScene(this))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScene->setBackgroundBrush(QPixmap(QStringLiteral(":/gradient_editor/pattern_transparent_bg16x16.png")));
    setScene(mScene);
    connect(mScene, &GradientEditorScene::modified, this, &GradiantEditorWidget::modified);
}

void GradiantEditorWidget::setGradient(WGradient *gradient)
{
    mGradient = gradient;
    // The rectangle comes before setGradient(), which computes the preview's size and the handles'
    // places from it.
    mScene->setSceneRect(0, 0, width() - 2, height() - 2);
    mScene->setGradient(gradient);
    mScene->updateBrush();
}

void GradiantEditorWidget::updateColors()
{
    mScene->updateHandleColors();
    mScene->updateBrush();
}
