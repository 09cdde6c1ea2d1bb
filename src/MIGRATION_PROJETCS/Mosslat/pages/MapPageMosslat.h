#pragma once

#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"

#include <memory>

class BaseDataBlock;
class BaseDataBox;
class ContextMosslatMigration;
class DataGridLayout;
class DataRow;
class ThreadWorker;

// Reads one page file of a Mosslat project into a grid layout: containers,
// rows and blocks, each block placed on the four screen classes by the
// column cursors of a ContextMosslatMigration.
class MapPageMosslat
{
public:
    // Container blocks nested deeper than this are not read into.
    static constexpr int MAX_NESTED_CONTAINERS = 32;

    MigrationXmlDocument &xml() { return mDocument; }
    // The worker whose stop request ends the reading between rows and
    // between blocks; none by default.
    void setWorker(ThreadWorker *worker) { mWorker = worker; }

    // Reads the open file into a layout and releases it; always true.
    bool read(const QString &fileName);
    // The layout of the open file.
    std::unique_ptr<DataGridLayout> readLayout();

    void readLayoutContainer(ContextMosslatMigration &context, const QXmlItem &container, BaseDataBox &box);
    void readLayoutRow(ContextMosslatMigration &context, const QXmlItem &rowItem, DataRow &row);
    void readBloc(ContextMosslatMigration &context, const QXmlItem &bloc, DataRow &row);
    void readComponent(ContextMosslatMigration &context, const QXmlItem &bloc, BaseDataBlock &block);

private:
    QString classOf(const QXmlItem &item);
    bool isInterrupted() const;

    MigrationXmlDocument mDocument;
    ThreadWorker *mWorker = nullptr;
    QString mFileName;
    int mContainerDepth = 0;
};
