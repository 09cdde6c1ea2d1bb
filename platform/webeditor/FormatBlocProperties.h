#pragma once

#include "Serializable.h"

#include <QMap>

// The paragraph format of a text style: CSS properties of its block
// elements (alignment, margins and the like), by property name.
class FormatBlocProperties : public Serializable
{
    S_OBJECT(FormatBlocProperties)
public:
    QString property(const QString &name) const { return mProperties.value(name); }
    // Stores the value; an empty value removes the property.
    void setProperty(const QString &name, const QString &value);
    // "name:value;" for every property, in name order.
    QString toCssString() const;

    void sync() override;

private:
    QMap<QString, QString> mProperties;
};
