#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QVariantHash>

#include <memory>

namespace Grantlee {
class Engine;
class TemplateImpl;
typedef QSharedPointer<TemplateImpl> Template;
} // namespace Grantlee

// The templates of the generated files (resource paths), compiled once for
// the whole process while their content stays the same: every run renders
// the same few, and compiling one costs more than rendering a page. Runs
// may render from any thread, one at a time.
class GenerationTemplates
{
public:
    static GenerationTemplates &instance();

    // The template of the file rendered with the values into text. False,
    // with the reason in error, when the file cannot be read, the template
    // does not compile or its rendering fails.
    bool render(const QString &path, const QVariantHash &values, QString *text, QString *error);

private:
    GenerationTemplates() = default;
    // The compiled template; null, with the reason in error, when it cannot
    // be. Called with the lock held.
    Grantlee::Template compiled(const QString &path, QString *error);
    // Drops the engine and the templates before the application goes.
    static void release();

    QMutex mMutex;
    std::unique_ptr<Grantlee::Engine> mEngine;
    struct Compiled
    {
        QByteArray content;
        Grantlee::Template compiled;
    };
    QHash<QString, Compiled> mTemplates;
};
