/*
 * Walks a page from containers to rows to blocks and builds the matching boxes, rows and blocks.
 * Relative queries depend on the document's single focus, so each step focuses its own element
 * before it queries and the container, row and block readers put the focus back on it when done.
 * One context of column cursors is passed down and cleared at each row. A container block leads
 * back into readLayoutContainer with a context of its own, which makes the walk recursive.
 */
#include "MapPageMosslat.h"

#include "ContextMosslatMigration.h"
#include "LogRecord.h"
#include "MIGRATION_PROJETCS/Mosslat/DataBlock.h"
#include "MIGRATION_PROJETCS/Mosslat/DataBlockSubBox.h"
#include "MIGRATION_PROJETCS/Mosslat/DataGridLayout.h"
#include "MIGRATION_PROJETCS/Mosslat/DataRow.h"
#include "MIGRATION_PROJETCS/Mosslat/DataRowVerticalSpacer.h"
#include "ThreadWorker.h"

namespace {

const QString CONTAINER_BLOCK = QStringLiteral("DataBlocContainer");

} // namespace

bool MapPageMosslat::read(const QString &fileName)
{
    mFileName = fileName;
    LOG_RECORD(LogRecord::Trace) << "read page " << fileName;
    // Nothing keeps the layout yet: it is read and released.
    readLayout();
    return true;
}

std::unique_ptr<DataGridLayout> MapPageMosslat::readLayout()
{
    const QList<QXmlItem> containers = mDocument.items(QStringLiteral("PAGE/layout/containers/OBJECT"));
    ContextMosslatMigration context;
    auto layout = std::make_unique<DataGridLayout>();
    // A stop request does not end this loop: containers still to come then add boxes without rows.
    for (const QXmlItem &item : containers) {
        DataBoxRoot root;
        readLayoutContainer(context, item, root);
        layout->boxes().append(root);
    }
    return layout;
}

bool MapPageMosslat::isInterrupted() const
{
    return mWorker && mWorker->isInterruptionRequested();
}

// Leaves the focus on the item, and callers rely on that: advance and applyJump read the element
// focused here.
QString MapPageMosslat::classOf(const QXmlItem &item)
{
    mDocument.setFocus(item);
    return mDocument.stringValue(QStringLiteral("."), QStringLiteral("class"));
}

void MapPageMosslat::readLayoutContainer(ContextMosslatMigration &context, const QXmlItem &container,
                                         BaseDataBox &box)
{
    mDocument.setFocus(container);
    LOG_RECORD(LogRecord::Trace) << "scan container";
    // The list is taken once, while the container has the focus; reading a row moves the focus
    // away.
    for (const QXmlItem &item : mDocument.items(QStringLiteral("./rows/OBJECT"))) {
        if (isInterrupted())
            break;
        if (classOf(item) == QLatin1String("DataRowSpacer")) {
            box.rows().append(new DataRowVerticalSpacer());
            LOG_RECORD(LogRecord::Trace) << "VSpacer";
            continue;
        }
        auto *row = new DataRow();
        // The row joins the box before it is filled, so a stop request leaves it there with the
        // blocks read so far.
        box.rows().append(row);
        readLayoutRow(context, item, *row);
    }
    mDocument.setFocus(container);
}

void MapPageMosslat::readLayoutRow(ContextMosslatMigration &context, const QXmlItem &rowItem, DataRow &row)
{
    LOG_RECORD(LogRecord::Trace) << "  scan row";
    mDocument.setFocus(rowItem);
    const QList<QXmlItem> blocs = mDocument.items(QStringLiteral("./blocs/OBJECT"));
    // Every row starts at column 0 on every class.
    context.reset();
    for (const QXmlItem &item : blocs) {
        if (isInterrupted())
            break;
        readBloc(context, item, row);
    }
    mDocument.setFocus(rowItem);
}

void MapPageMosslat::readBloc(ContextMosslatMigration &context, const QXmlItem &bloc, DataRow &row)
{
    const QString className = classOf(bloc);
    if (className == QLatin1String("DataCompSpacer")) {
        // An empty cell takes its columns and adds nothing.
        context.advance(mDocument);
    } else if (className == QLatin1String("DataRowJump")) {
        context.applyJump(mDocument, row);
    } else {
        BaseDataBlock *block = nullptr;
        if (className == CONTAINER_BLOCK)
            block = new DataBlockSubBox();
        else
            block = new DataBlock();
        row.blocks().append(block);
        readComponent(context, bloc, *block);
    }
    mDocument.setFocus(bloc);
}

void MapPageMosslat::readComponent(ContextMosslatMigration &context, const QXmlItem &bloc,
                                   BaseDataBlock &block)
{
    const QString className = classOf(bloc);
    context.advance(mDocument);
    // The cursors must have advanced onto this block first, or it would get the geometry of the
    // one before.
    context.placeBlock(block);
    auto *subBox = dynamic_cast<DataBlockSubBox *>(&block);
    if (className != CONTAINER_BLOCK || !subBox)
        return;
    // Each level costs stack: a crafted page must not exhaust it.
    if (mContainerDepth >= MAX_NESTED_CONTAINERS) {
        LOG_RECORD(LogRecord::Failure) << mFileName << ": container blocks nested deeper than "
                                       << MAX_NESTED_CONTAINERS << " levels are not read";
        return;
    }
    // Nested rows start at column 0, wherever the container block lies.
    ContextMosslatMigration nested;
    LOG_RECORD(LogRecord::Trace) << "    #subbloc " << className;
    // Counts the container blocks open around the current one. The outermost is entered at depth 0
    // and the 32nd at 31; the 33rd is placed in its row but stays empty.
    ++mContainerDepth;
    for (const QXmlItem &item : mDocument.items(QStringLiteral("./cont")))
        readLayoutContainer(nested, item, subBox->box());
    --mContainerDepth;
}
