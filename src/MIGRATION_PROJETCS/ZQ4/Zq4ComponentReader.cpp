#include "Zq4ComponentReader.h"

#include <QMap>

QMap<QString, Zq4ComponentReader::Factory> &Zq4ComponentReader::factories()
{
    static QMap<QString, Factory> registered;
    return registered;
}

void Zq4ComponentReader::registerReader(const QString &kind, const Factory &factory)
{
    factories().insert(kind, factory);
}

std::unique_ptr<Zq4ComponentReader> Zq4ComponentReader::create(const QString &kind)
{
    const Factory factory = factories().value(kind);
    return factory ? factory() : nullptr;
}
