#pragma once

#include "Serializable.h"

#include <QColor>

// A colour with alpha, held by value in the records of every component.
// Equality compares the validity and the 32-bit ARGB values: "no colour"
// differs from opaque black, so choosing one over the other is a change.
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

    bool operator==(const WColorRGBA &other) const
    {
        return mColor.isValid() == other.mColor.isValid() && mColor.rgba() == other.mColor.rgba();
    }
    bool operator!=(const WColorRGBA &other) const { return !(*this == other); }

    void sync() override;

private:
    QColor mColor;
};
