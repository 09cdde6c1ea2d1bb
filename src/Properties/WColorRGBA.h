#pragma once

#include "Serializable.h"

#include <QColor>

// A colour with alpha, held by value in the records of every component.
// Equality compares the 32-bit ARGB values, so an invalid colour equals
// opaque black.
class WColorRGBA : public Serializable
{
    S_OBJECT(WColorRGBA)
public:
    WColorRGBA() = default;
    WColorRGBA(const QColor &color);
    WColorRGBA(Qt::GlobalColor color);

    QColor &color() { return mColor; }
    const QColor &color() const { return mColor; }
    void setColor(const QColor &color) { mColor = color; }
    bool isValid() const { return mColor.isValid(); }
    // The colour's CSS text, alpha included.
    QString toCss() const;

    bool operator==(const WColorRGBA &other) const { return mColor.rgba() == other.mColor.rgba(); }
    bool operator!=(const WColorRGBA &other) const { return !(*this == other); }

    void sync() override;

private:
    QColor mColor;
};
