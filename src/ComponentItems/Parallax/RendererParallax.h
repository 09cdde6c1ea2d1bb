#pragma once

#include "EditorPixel/ItemRenderer.h"

#include <QSize>
#include <QString>

// Paints a parallax zone on the scene: its picture clipped to the zone,
// shifted by the view's scroll position times the zone's speed on the
// current screen and repeated vertically, so that scrolling the editor
// shows the effect the site's script gives. The zone repaints on each
// scroll step: the picture's natural size is read once per picture.
class RendererParallax : public ItemRenderer
{
public:
    void render(QPainter *painter, RendererContext *context) override;

private:
    // The natural size of the picture at path, read again when the picture's
    // key changes.
    QSize naturalSize(const QString &path, const QString &pictureKey);

    QString mSizeKey;
    QSize mNaturalSize;
};
