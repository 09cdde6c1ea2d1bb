/*
 * Renders template files through one shared Grantlee engine. render takes the lock, gets the
 * template from compiled, which reuses the cached one while the file's content is the same, and
 * fills it with the values. The lock is held through the rendering, as the template object and its
 * error state are shared by the runs. The engine is made at first use, and release clears
 * everything when the application ends.
 */
#include "GenerationTemplates.h"

#include "FileUtils.h"

#include <QCoreApplication>
#include <QThread>

#include <grantlee/context.h>
#include <grantlee/engine.h>

namespace {

QString templatesTr(const char *text)
{
    return QCoreApplication::translate("GenerationTemplates", text);
}

// Objects made on a run's worker thread outlive it: they belong to the
// application's thread, which deletes them.
void handToApplicationThread(QObject *object)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        object->moveToThread(application->thread());
}

} // namespace

GenerationTemplates &GenerationTemplates::instance()
{
    static GenerationTemplates templates;
    return templates;
}

bool GenerationTemplates::render(const QString &path, const QVariantHash &values, QString *text,
                                 QString *error)
{
    QMutexLocker lock(&mMutex);
    const Grantlee::Template page = compiled(path, error);
    if (!page)
        return false;
    Grantlee::Context variables(values);
    *text = page->render(&variables);
    // The text is overwritten before the error is tested, so it counts only when the result is
    // true.
    if (page->error() == Grantlee::NoError)
        return true;
    if (error)
        *error = page->errorString();
    return false;
}

Grantlee::Template GenerationTemplates::compiled(const QString &path, QString *error)
{
    // Reading a resource costs little; its content decides whether the
    // compiled template still holds.
    QString readError;
    const QByteArray content = FileUtils::readFileContent(path, &readError);
    if (content.isEmpty()) {
        if (error)
            *error = readError.isEmpty() ? templatesTr("The template %1 is empty.").arg(path) : readError;
        return {};
    }
    const auto known = mTemplates.constFind(path);
    if (known != mTemplates.cend() && known->content == content)
        return known->compiled;
    if (!mEngine) {
        mEngine = std::make_unique<Grantlee::Engine>();
        // moveToThread has to be called from the object's current thread, so the handover follows
        // creation directly.
        handToApplicationThread(mEngine.get());
        qAddPostRoutine(&GenerationTemplates::release);
    }
    Grantlee::Template page = mEngine->newTemplate(QString::fromUtf8(content), path);
    // A template that fails is not stored, so the next call tries it again.
    if (page->error() != Grantlee::NoError) {
        if (error)
            *error = page->errorString();
        return {};
    }
    handToApplicationThread(page.data());
    mTemplates.insert(path, {content, page});
    return page;
}

void GenerationTemplates::release()
{
    GenerationTemplates &templates = instance();
    // Waits for a rendering in progress.
    QMutexLocker lock(&templates.mMutex);
    templates.mTemplates.clear();
    templates.mEngine.reset();
}
