#pragma once

#include <QPointF>
#include <QString>

class DataSerializableItem;
class ScreenResponsive;
struct GeometryState;

// Writes an undo value into the stored record of a screen or language that
// the element's scene item does not show. Each writer changes an existing
// record only and answers whether there was one to change.
class ElementRecordWriter
{
public:
    // A component's record takes the rotation, the rectangle's centre as its
    // position and the rectangle's size in whole pixels.
    static bool writeGeometry(DataSerializableItem *data, const GeometryState &state);
    // A component's record takes the position as its centre; the record of
    // an item placed only vertically (a web anchor) takes its y.
    static bool writePosition(DataSerializableItem *data, const ScreenResponsive &screen,
                              const QPointF &position);
    // Moves a component's record down by dy (up when negative).
    static bool shiftVertically(DataSerializableItem *data, const ScreenResponsive &screen, double dy);
    static bool writeScreenVisibility(DataSerializableItem *data, const ScreenResponsive &screen,
                                      bool visible);
    static bool writeLangVisibility(DataSerializableItem *data, const QString &code, bool visible);
};
