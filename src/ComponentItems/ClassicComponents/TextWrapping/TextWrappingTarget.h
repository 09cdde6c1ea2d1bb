#pragma once

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingShape.h"

#include <QList>
#include <QPointF>
#include <QSize>

class DataItemBase;

// A text that flows round the obstacles of one screen: its size, centre and
// rotation there, the component (not owned) and the strips computed for it.
struct TextWrappingTarget
{
    QSize size;
    QPointF centre;
    int rotation = 0;
    DataItemBase *component = nullptr;
    QList<TextWrappingShape> shapes;
};
