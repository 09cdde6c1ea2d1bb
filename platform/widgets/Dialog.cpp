/*
 * Saves a dialog's geometry when it hides and restores it at its next show, provided auto-saving
 * is enabled and a current store exists.
 */
#include "Dialog.h"

#include "DialogGeometryStore.h"

#include <QShowEvent>

Dialog::Dialog(QWidget *parent, Qt::WindowFlags flags) : DialogBase(parent, flags) {}

void Dialog::enableAutoSaveGeometry(const QString &key)
{
    mAutoSaveGeometry = true;
    // Without a key, dialogs of the same class share one entry. In a constructor, metaObject()
    // names the class being constructed, not a further subclass.
    mGeometryKey = key.isEmpty() ? QString::fromLatin1(metaObject()->className()) : key;
}

void Dialog::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system (de-iconify); only
    // the dialog's own show restores the geometry.
    DialogGeometryStore *store = DialogGeometryStore::current();
    if (mAutoSaveGeometry && store && !event->spontaneous()) {
        const QByteArray geometry = store->dialogGeometry(mGeometryKey);
        if (!geometry.isEmpty())
            restoreGeometry(geometry);
    }
    DialogBase::showEvent(event);
}

void Dialog::hideEvent(QHideEvent *event)
{
    DialogGeometryStore *store = DialogGeometryStore::current();
    // A spontaneous hide, such as minimizing, stores nothing.
    if (mAutoSaveGeometry && store && !event->spontaneous())
        store->setDialogGeometry(mGeometryKey, saveGeometry());
    DialogBase::hideEvent(event);
}
