#include "Dialog.h"

#include "DialogGeometryStore.h"

#include <QShowEvent>

namespace {
DialogGeometryStore *sGeometryStore = nullptr;
}

Dialog::Dialog(QWidget *parent, Qt::WindowFlags flags) : DialogBase(parent, flags) {}

void Dialog::enableAutoSaveGeometry(const QString &key)
{
    mAutoSaveGeometry = true;
    mGeometryKey = key.isEmpty() ? QString::fromLatin1(metaObject()->className()) : key;
}

void Dialog::setGeometryStore(DialogGeometryStore *store)
{
    sGeometryStore = store;
}

DialogGeometryStore *Dialog::geometryStore()
{
    return sGeometryStore;
}

void Dialog::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system (de-iconify); only
    // the dialog's own show restores the geometry.
    if (mAutoSaveGeometry && sGeometryStore && !event->spontaneous()) {
        const QByteArray geometry = sGeometryStore->dialogGeometry(mGeometryKey);
        if (!geometry.isEmpty())
            restoreGeometry(geometry);
    }
    DialogBase::showEvent(event);
}

void Dialog::hideEvent(QHideEvent *event)
{
    if (mAutoSaveGeometry && sGeometryStore && !event->spontaneous())
        sGeometryStore->setDialogGeometry(mGeometryKey, saveGeometry());
    DialogBase::hideEvent(event);
}
