#pragma once

#include "Serializable.h"

#include <QColor>
#include <QList>

// The colours a user keeps in the colour picker's custom palette.
class CustomPaletteDatas : public Serializable
{
    S_OBJECT(CustomPaletteDatas)
public:
    QList<QColor> colors() const { return mColors; }
    void setColors(const QList<QColor> &colors) { mColors = colors; }

    void sync() override;

private:
    QList<QColor> mColors;
};
