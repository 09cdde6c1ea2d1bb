#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class DataSerializableItem;
class MapBasePageZq4;

// Reads one component element of an old page or template (the element the
// page reader focuses on) into new components. A reader is made for one
// element and owns the components it made; the page reader copies them.
class Zq4ComponentReader
{
public:
    using Factory = std::function<std::unique_ptr<Zq4ComponentReader>()>;

    virtual ~Zq4ComponentReader() = default;
    virtual QList<DataSerializableItem *> read(MapBasePageZq4 &page) = 0;

    // The reader of a component kind (the element's "type"), registered at
    // start-up before any migration runs; a later registration replaces it.
    static void registerReader(const QString &kind, const Factory &factory);
    // Null for a kind that has no reader: such elements leave no trace.
    static std::unique_ptr<Zq4ComponentReader> create(const QString &kind);

private:
    static QMap<QString, Factory> &factories();
};
