#pragma once

#include "Project/Screens/GenerationScreenPair.h"

#include <QSize>

class ButtonCoreRespDatas;
class DataItemGeometry;

// What a button core writes the CSS of one generated screen from: the
// holder's size and rotation on the pair's source screen, and the core's
// per-screen values (none: no label size rule for the screen).
class ButtonCoreScreenEntry
{
public:
    ButtonCoreScreenEntry(const GenerationScreenPair &pair, ButtonCoreRespDatas *values);

    // Takes the size and rotation of the geometry.
    void setRespValues(const DataItemGeometry &geometry);

    GenerationScreenPair pair() const { return mPair; }
    // Not owned: the core's.
    ButtonCoreRespDatas *values() const { return mValues; }
    QSize size() const { return mSize; }
    int rotation() const { return mRotation; }

private:
    GenerationScreenPair mPair;
    ButtonCoreRespDatas *mValues;
    QSize mSize;
    int mRotation = 0;
};
