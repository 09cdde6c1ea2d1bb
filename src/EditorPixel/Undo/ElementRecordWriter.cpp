/*
 * Writes undo values straight into an element's stored records, without going through a scene
 * item. The screen writers find their record with existingScreenRecord, and writeLangVisibility
 * does a similar lookup by language code. A null element, or a record that is missing or of an
 * unsuitable type, makes a writer return false with nothing written.
 */
#include "ElementRecordWriter.h"

#include "DatasMultiPart/DataSerializableItem.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveVerticalComp.h"
#include "DatasMultiPart/LangKey.h"
#include "DatasMultiPart/ScreenKey.h"
#include "UndoStates.h"

namespace {

// Record is the type the caller can write. A record of another type comes back as null, just like
// a missing one, which lets writePosition try two types in turn.
template<class Record>
Record *existingScreenRecord(DataSerializableItem *data, const ScreenResponsive &screen)
{
    return data ? dynamic_cast<Record *>(data->responsiveData(ScreenKey(screen, false))) : nullptr;
}

} // namespace

bool ElementRecordWriter::writeGeometry(DataSerializableItem *data, const GeometryState &state)
{
    DataResponsiveComp *record = existingScreenRecord<DataResponsiveComp>(data, state.screen);
    if (!record)
        return false;
    record->geometry().setRotation(state.rotation);
    // The position is a centre, not a top-left corner: a rectangle at (100, 50) sized 200 x 80 is
    // stored at (200, 90).
    record->geometry().setPos(state.rect.center());
    // toSize rounds to whole pixels: 200.6 x 80.2 is stored as 201 x 80.
    record->geometry().setSize(state.rect.size().toSize());
    return true;
}

bool ElementRecordWriter::writePosition(DataSerializableItem *data, const ScreenResponsive &screen,
                                        const QPointF &position)
{
    if (DataResponsiveComp *record = existingScreenRecord<DataResponsiveComp>(data, screen)) {
        record->geometry().setPos(position);
        return true;
    }
    // Tried only when the record is no DataResponsiveComp; the x of the position is dropped here.
    if (DataResponsiveVerticalComp *record = existingScreenRecord<DataResponsiveVerticalComp>(data, screen)) {
        record->setVerticalPos(position.y());
        return true;
    }
    return false;
}

bool ElementRecordWriter::shiftVertically(DataSerializableItem *data, const ScreenResponsive &screen,
                                          double dy)
{
    DataResponsiveComp *record = existingScreenRecord<DataResponsiveComp>(data, screen);
    if (!record)
        return false;
    // Relative to the stored position, so each call shifts again: y 300 with dy -40 gives 260,
    // then 220.
    record->geometry().setPos(record->geometry().pos() + QPointF(0, dy));
    return true;
}

bool ElementRecordWriter::writeScreenVisibility(DataSerializableItem *data, const ScreenResponsive &screen,
                                                bool visible)
{
    DataResponsiveVisibilityComp *record = existingScreenRecord<DataResponsiveVisibilityComp>(data, screen);
    if (!record)
        return false;
    record->setVisible(visible);
    return true;
}

bool ElementRecordWriter::writeLangVisibility(DataSerializableItem *data, const QString &code, bool visible)
{
    auto *record =
        data ? dynamic_cast<DatasMultilingualComp *>(data->multilingualData(LangKey(code, false))) : nullptr;
    if (!record)
        return false;
    record->setVisibleInLanguage(visible);
    return true;
}
