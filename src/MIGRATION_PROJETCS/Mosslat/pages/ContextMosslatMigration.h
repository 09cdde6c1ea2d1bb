#pragma once

#include "Project/Screens/ScreenResponsive.h"

#include <QList>
#include <QMap>

class BaseDataBlock;
class DataRow;
class MigrationXmlDocument;

// The column cursors of the grid reader, one per screen class (3 lg, 2 md,
// 1 sm, 0 xs), each made on first use: the first column and width of the
// current block and whether it is shown. The cursors read the element that
// has the document's focus.
class ContextMosslatMigration
{
public:
    // The screen classes in the order they are visited, largest first.
    static const QList<int> SCREEN_CLASSES;
    // A width that reads larger is taken as this one.
    static constexpr int MAX_COLUMNS = 10000;

    virtual ~ContextMosslatMigration() = default;

    // "lg", "md", "sm", "xs"; "??" for any other class.
    static QString keyName(int screenClass);
    static ScreenResponsive screenOf(int screenClass) { return ScreenResponsive(keyName(screenClass)); }

    // Moves every cursor past the current block onto the focused one.
    void advance(MigrationXmlDocument &xml);
    // Applies the focused line break: the cursors it concerns restart at
    // column 0, and the row records it once, on its first screen class.
    void applyJump(MigrationXmlDocument &xml, DataRow &row);
    // Gives the block the geometry of the cursors on every screen class.
    void placeBlock(BaseDataBlock &block);
    // Forgets every cursor.
    void reset() { mCursors.clear(); }

private:
    struct Cursor
    {
        int columnStart = 0;
        int weight = 0;
        bool visible = false;
    };

    // The width the focused block spans on the class; 1 when not given.
    static int readWeight(MigrationXmlDocument &xml, int screenClass);

    QMap<int, Cursor> mCursors;
};
