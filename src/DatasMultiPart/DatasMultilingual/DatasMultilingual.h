#pragma once

#include "DatasMultiPart/LangKey.h"
#include "SContext.h"
#include "Serializable.h"

#include <QMap>
#include <QStringList>

// The per-language records of an owner, one per language code, written
// under "objects". T derives from DatasMultilingualObject. A missing record
// is created empty with its code set.
template<class T> class DatasMultilingual : public Serializable
{
public:
    static QString staticClassName() { return QStringLiteral("DatasMultilingual"); }
    QString className() const override { return staticClassName(); }

    T *get(const LangKey &key) { return get(key.code(), key.createIfMissing()); }
    // The record whose code is the given one; when missing, a new record
    // when asked to create, else null.
    T *get(const QString &code, bool createIfMissing)
    {
        for (auto it = mObjects.begin(); it != mObjects.end(); ++it) {
            if (it.value().code() == code)
                return &it.value();
        }
        if (!createIfMissing)
            return nullptr;
        T record;
        record.setCode(code);
        return &mObjects.insert(code, record).value();
    }
    // The record whose code is the given one, read as it is; null when missing.
    const T *find(const QString &code) const
    {
        for (const T &record : mObjects) {
            if (record.code() == code)
                return &record;
        }
        return nullptr;
    }
    void remove(const QString &code) { mObjects.remove(code); }
    QStringList languages() const { return mObjects.keys(); }
    bool isEmpty() const { return mObjects.isEmpty(); }

    void sync() override
    {
        Serializable::sync();
        context().sync(QStringLiteral("objects"), mObjects);
    }

private:
    QMap<QString, T> mObjects;
};
