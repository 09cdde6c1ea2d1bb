#pragma once

#include "LogRecord.h"

#include <QCoreApplication>

// Process-wide object created on first use. It refuses to exist before the
// QCoreApplication and is deleted when the application is about to quit.
//
//   class ScreenRespManager : public QObject, public Singleton<ScreenRespManager> { ... };
//   ScreenRespManager::instance()->...
template<class T> class Singleton
{
public:
    static T *instance()
    {
        if (sInstance)
            return sInstance;
        QCoreApplication *app = QCoreApplication::instance();
        if (!app) {
            LOG_RECORD(LogRecord::Invariant)
                << "Impossible to instantiate singleton before QApplication creation!";
            return nullptr;
        }
        sInstance = new T();
        if (!sConnected) {
            sConnected = true;
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, &Singleton<T>::destroyInstance);
            QObject::connect(app, &QObject::destroyed, [] { sConnected = false; });
        }
        return sInstance;
    }

    static bool exists() { return sInstance != nullptr; }

    // Deletes the instance now; the next instance() makes a new one.
    static void destroyInstance()
    {
        T *old = sInstance;
        sInstance = nullptr;
        delete old;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T *sInstance = nullptr;
    static inline bool sConnected = false;
};
