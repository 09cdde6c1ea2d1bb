#pragma once

#include <QByteArray>
#include <QString>

// Where dialogs keep their saved geometry, by key. The user settings object
// installs itself as the store (Dialog::setGeometryStore).
class DialogGeometryStore
{
public:
    virtual ~DialogGeometryStore() = default;
    virtual QByteArray dialogGeometry(const QString &key) const = 0;
    virtual void setDialogGeometry(const QString &key, const QByteArray &geometry) = 0;
};
