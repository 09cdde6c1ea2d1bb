/*
 * Keeps, for each screen class, the column where the current block starts, its width and whether
 * it shows, while the blocks of a row are read in order. For an ordinary block advance must run
 * before placeBlock, which copies the cursors into the block's geometry. A line break goes through
 * applyJump instead, which sends the cursors it concerns back to column 0.
 */
#include "ContextMosslatMigration.h"

#include "MIGRATION_PROJETCS/Mosslat/BaseDataBlock.h"
#include "MIGRATION_PROJETCS/Mosslat/DataRow.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"

#include <QRegularExpression>

#include <limits>

namespace {

const int SCREEN_SM = 1;
const int SCREEN_XS = 0;
const int SCREEN_LG = 3;

// The screen class a line break starts on: "0", "1" and "2" as such, any
// other text the largest class.
int readInitScreen(MigrationXmlDocument &xml)
{
    bool ok = false;
    const int value = xml.stringValue(QStringLiteral("./init_screen")).toInt(&ok);
    return ok && value >= SCREEN_XS && value < SCREEN_LG ? value : SCREEN_LG;
}

} // namespace

const QList<int> ContextMosslatMigration::SCREEN_CLASSES = {3, 2, 1, 0};

QString ContextMosslatMigration::keyName(int screenClass)
{
    switch (screenClass) {
    case 3:
        return QStringLiteral("lg");
    case 2:
        return QStringLiteral("md");
    case 1:
        return QStringLiteral("sm");
    case 0:
        return QStringLiteral("xs");
    default:
        return QStringLiteral("??");
    }
}

// Widths are listed largest class first, so the index is 3 minus the class: "6 4 12" gives lg 6,
// md 4, sm 12, and xs, with no fourth entry, 1. Text that is no number counts as 0.
int ContextMosslatMigration::readWeight(MigrationXmlDocument &xml, int screenClass)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList parts = xml.stringValue(QStringLiteral("./weight")).split(blanks, Qt::SkipEmptyParts);
    const int index = SCREEN_LG - screenClass;
    if (screenClass < SCREEN_XS || screenClass > SCREEN_LG || index >= parts.size())
        return 1;
    // A page file is outside input: widths stay in a range the columns can add up.
    return qBound(0, parts.at(index).toInt(), MAX_COLUMNS);
}

void ContextMosslatMigration::advance(MigrationXmlDocument &xml)
{
    for (int screenClass : SCREEN_CLASSES) {
        Cursor &cursor = mCursors[screenClass];
        const bool hidden = xml.boolValue(QStringLiteral("./h_") + keyName(screenClass));
        const int weight = readWeight(xml, screenClass);
        // The new start is the old start plus the width of the previous block, so the old weight
        // must be used before it is replaced: widths 4, 3 and 5 start at 0, 4 and 7. A hidden
        // block still takes its width. The sum is made in 64 bits and capped, since an int
        // overflow would be undefined.
        cursor.columnStart =
            int(qMin<qint64>(qint64(cursor.columnStart) + cursor.weight, std::numeric_limits<int>::max()));
        cursor.weight = weight;
        cursor.visible = !hidden;
    }
}

void ContextMosslatMigration::applyJump(MigrationXmlDocument &xml, DataRow &row)
{
    for (int screenClass : SCREEN_CLASSES) {
        Cursor &cursor = mCursors[screenClass];
        const int init = readInitScreen(xml);
        // A break does not concern the classes larger than its first one.
        if (screenClass > init)
            continue;
        const bool hiddenSm = xml.boolValue(QStringLiteral("./hidden_sm"));
        const bool hiddenXs = xml.boolValue(QStringLiteral("./hidden_xs"));
        // With a break starting on md and hidden_sm set, lg and sm keep their cursors while md and
        // xs restart.
        if ((screenClass == SCREEN_SM && hiddenSm) || (screenClass == SCREEN_XS && hiddenXs))
            continue;
        if (screenClass == init) {
            DataJump jump;
            jump.setScreenStart(screenOf(init));
            if (hiddenSm)
                jump.resp().get(ScreenKey(screenOf(SCREEN_SM)))->setActive(false);
            if (hiddenXs)
                jump.resp().get(ScreenKey(screenOf(SCREEN_XS)))->setActive(false);
            row.jumps().append(jump);
        }
        // Weight 0 makes the next advance add nothing, so the following block starts at column 0.
        cursor = Cursor{0, 0, true};
    }
}

void ContextMosslatMigration::placeBlock(BaseDataBlock &block)
{
    for (int screenClass : SCREEN_CLASSES) {
        const Cursor &cursor = mCursors[screenClass];
        DataBlockGridGeometry *geometry = block.geometry(ScreenKey(screenOf(screenClass)));
        geometry->setIndexStart(cursor.columnStart);
        geometry->setWeight(cursor.weight);
        geometry->setVisible(cursor.visible);
    }
}
