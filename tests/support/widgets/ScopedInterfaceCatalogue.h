#pragma once

#include "ApplicationUtils.h"

#include <QCoreApplication>
#include <QTranslator>

// The interface's English catalogue ("app_en", staged into the languages
// folder) installed while it lives, as the application installs the
// catalogue of the user's language: widgets built meanwhile show the texts
// the user reads.
class ScopedInterfaceCatalogue
{
public:
    // languages: the folder of the catalogues, the installation data's by default.
    explicit ScopedInterfaceCatalogue(const QString &languages = ApplicationUtils::pathLanguages())
    {
        mLoaded = mTranslator.load(QStringLiteral("app_en.qm"), languages) &&
                  QCoreApplication::installTranslator(&mTranslator);
    }
    ~ScopedInterfaceCatalogue() { QCoreApplication::removeTranslator(&mTranslator); }
    ScopedInterfaceCatalogue(const ScopedInterfaceCatalogue &) = delete;
    ScopedInterfaceCatalogue &operator=(const ScopedInterfaceCatalogue &) = delete;

    bool isLoaded() const { return mLoaded; }

private:
    QTranslator mTranslator;
    bool mLoaded = false;
};
