#pragma once

#include <QByteArray>
#include <QString>

// Where dialogs keep their saved geometry, by key. Declared here, below both
// sides: the user settings object (settings library) installs itself as
// the process-wide store, the widget library's Dialog reads it.
class DialogGeometryStore
{
public:
    virtual ~DialogGeometryStore() = default;
    virtual QByteArray dialogGeometry(const QString &key) const = 0;
    virtual void setDialogGeometry(const QString &key, const QByteArray &geometry) = 0;

    // The process-wide store; none: nothing is remembered. Not owned; the
    // store removes itself before it dies.
    static DialogGeometryStore *current();
    static void setCurrent(DialogGeometryStore *store);
};
