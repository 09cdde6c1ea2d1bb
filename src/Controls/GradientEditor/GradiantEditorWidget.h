#pragma once

#include <QGraphicsView>

class GradientEditorScene;
class WGradient;

// The square in which the user drags the two points of a gradient over its
// preview. It needs a bound gradient before the user can drag.
class GradiantEditorWidget : public QGraphicsView
{
    Q_OBJECT
public:
    explicit GradiantEditorWidget(QWidget *parent = nullptr);

    // Binds the gradient (not owned), fitting the scene to the view's
    // current size; call it once the view has its size.
    void setGradient(WGradient *gradient);
    GradientEditorScene *editorScene() const { return mScene; }

signals:
    void modified();

public slots:
    // The handles and the preview take the gradient's colours again.
    void updateColors();

private:
    GradientEditorScene *mScene;
    WGradient *mGradient = nullptr;
};
