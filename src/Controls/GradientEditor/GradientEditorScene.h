#pragma once

#include <QGraphicsScene>

class GradientEditorItem;
class QGraphicsRectItem;
class WGradient;

// The scene of the gradient editor: the preview of the gradient as the site
// paints it, and one handle per point of the gradient. Percentages of the
// gradient and scene coordinates map onto each other through the scene's
// size, so that the handles span the whole square.
class GradientEditorScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit GradientEditorScene(QObject *parent = nullptr);

    // Binds the gradient (not owned) and places the handles on its points.
    void setGradient(WGradient *gradient);
    // Paints the preview with the gradient snapped to an axis, as written for the site.
    void updateBrush();
    // The handles take the gradient's colours.
    void updateHandleColors();

    QGraphicsRectItem *previewItem() const { return mPreview; }
    GradientEditorItem *firstHandle() const { return mFirst; }
    GradientEditorItem *secondHandle() const { return mSecond; }
    // A percentage of the gradient as a scene position, and back.
    QPointF pointToScene(const QPointF &percent) const;
    QPointF sceneToPoint(const QPointF &position) const;

signals:
    void modified();

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QGraphicsRectItem *mPreview;
    GradientEditorItem *mFirst;
    GradientEditorItem *mSecond;
    WGradient *mGradient = nullptr;
};
