#pragma once

#include "Serializable.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

// A vector picture of one path in a view box from (0, 0), drawn in one
// colour. A fresh picture has an invalid view box and an empty path.
class SvgImage : public Serializable
{
    S_OBJECT(SvgImage)
public:
    QSize viewBox() const { return mViewBox; }
    void setViewBox(const QSize &viewBox) { mViewBox = viewBox; }
    QString path() const { return mPath; }
    void setPath(const QString &path) { mPath = path; }

    // The SVG document of the picture with its path filled in the colour.
    QString svgText(const QColor &color) const;
    // A transparent picture of the size with the picture drawn in the colour,
    // centred, fitting inside 95 % of the size; a null image for an empty
    // size. The image can be drawn on any thread, the pixmap on the GUI
    // thread only.
    QImage toImage(const QSize &size, const QColor &color) const;
    QPixmap toPixmap(const QSize &size, const QColor &color) const;

    void sync() override;

private:
    QSize mViewBox;
    QString mPath;
};
