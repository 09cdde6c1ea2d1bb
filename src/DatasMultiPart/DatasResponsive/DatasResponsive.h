#pragma once

#include "DatasMultiPart/ScreenKey.h"
#include "LogRecord.h"
#include "SContext.h"
#include "Serializable.h"
#include "TypeUtils.h"

#include <QList>
#include <QMap>

// The per-screen records of an owner (a component or a page), one per
// screen, ordered by screen width and written under "objects". T derives
// from DatasResponsiveObject. A missing record is created empty with its
// screen set, never derived from another screen.
template<class T> class DatasResponsive : public Serializable
{
public:
    static QString staticClassName() { return QStringLiteral("DatasResponsive"); }
    QString className() const override { return staticClassName(); }

    // The record of the key's screen; when missing, a new record when the
    // key asks for creation, else null. Pointers stay valid until the entry
    // is removed or the container is read again.
    T *get(const ScreenKey &key)
    {
        const ScreenResponsive screen = key.screen();
        auto it = mObjects.find(screen);
        if (it != mObjects.end())
            return &it.value();
        if (!key.createIfMissing())
            return nullptr;
        if (screen.width() == 0)
            LOG_RECORD(LogRecord::Invariant) << TypeUtils::name<T>() << " has widthRef==0 " << screen.key();
        T record;
        record.setScreen(screen);
        return &mObjects.insert(screen, record).value();
    }
    bool contains(const ScreenResponsive &screen) const { return mObjects.contains(screen); }
    void remove(const ScreenResponsive &screen) { mObjects.remove(screen); }
    QList<ScreenResponsive> keys() const { return mObjects.keys(); }
    bool isEmpty() const { return mObjects.isEmpty(); }

    void sync() override
    {
        Serializable::sync();
        context().sync(QStringLiteral("objects"), mObjects);
    }

private:
    QMap<ScreenResponsive, T> mObjects;
};
