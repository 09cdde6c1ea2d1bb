/*
 * Builds the root language index by rendering a template with one entry for each usable active
 * language, pointing to the home page's path in that language. The same entries go to the template
 * twice: as a list of objects and as JSON for the page's script. Paths and content pass through a
 * GenerationOutputs, whose record call under this object's key ends each route except a failed
 * rendering.
 */
#include "PageGenerationObjectMultilangIndex.h"

#include "CoreApplicationUtils.h"
#include "DatasMultiPart/PageData.h"
#include "LogRecord.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Page.h"
#include "Project/Project.h"
#include "WebSynchronization/GenerationOutputs.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/PageSyncInstanceMultilangIndex.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString MULTILANG_INDEX_TEMPLATE = QStringLiteral(":/django_templates/multilang_page_index.html");

// JSON for a script element of the page: no "<", ">" or "&" that could
// close the element or start markup.
QString scriptJson(const QJsonDocument &document)
{
    QString text = QString::fromUtf8(document.toJson(QJsonDocument::Compact));
    text.replace(QLatin1Char('<'), QStringLiteral("\\u003c"));
    text.replace(QLatin1Char('>'), QStringLiteral("\\u003e"));
    text.replace(QLatin1Char('&'), QStringLiteral("\\u0026"));
    return text;
}

QString scriptJsonString(const QString &value)
{
    // A document holds an array or an object: the string is taken out of a
    // one-element array.
    const QString array = scriptJson(QJsonDocument(QJsonArray{value}));
    // Drops the brackets and keeps the quotes: for the value a, the array ["a"] has 5 characters,
    // and the 3 from position 1 are "a" with its quotes.
    return array.mid(1, array.size() - 2);
}

} // namespace

PageGenerationObjectMultilangIndex::PageGenerationObjectMultilangIndex(
    PageSyncInstanceMultilangIndex *instance)
    : BaseGenerableObject(instance->syncKey()), mInstance(instance)
{}

bool PageGenerationObjectMultilangIndex::generate(SynchronizationProjectContext *context)
{
    Project *project = context->project();
    // The index leads to the home page in each language.
    GenerationOutputs outputs(context, GenerationOutputs::Placement::WithWhatTheyName);
    const ProjectLangSettings &settings = project->langSettings();
    Page *home = project->homePage();
    // When the condition fails, nothing is written and control goes straight to the final record
    // call, with no file under the key.
    if (settings.isMultilangEnabled() && settings.typeMultilangFolders() == 0) {
        if (!home) {
            LOG_RECORD(LogRecord::Failure) << "No home page: the language index page is not written.";
            return outputs.record(key());
        }
        QVariantList langObjects;
        QJsonArray table;
        QString defaultUrl;
        const QStringList codes = settings.activeLanguageCodes();
        for (const QString &code : codes) {
            GenerationPageLangContext language;
            // A code the settings cannot set up gets no entry and cannot become the default.
            if (!language.setLang(settings, code))
                continue;
            const PageFileLocation location(context, home->pageData(), &language);
            const QString url = location.pagePath();
            // Each home page is named before the index is written, since the index links to it.
            outputs.nameFiles({url});
            // The first usable language in the order of the active codes gives the default: if the
            // first code is skipped, the second one's path is taken.
            if (defaultUrl.isEmpty())
                defaultUrl = url;
            // A language is offered under the code its pages declare and the
            // name the settings show, whatever its key in the project.
            const QString declared = language.isoCode();
            langObjects.append(QVariantMap{{QStringLiteral("url"), url},
                                           {QStringLiteral("label"), settings.entry(code).label()},
                                           {QStringLiteral("lng"), declared}});
            // The script's table leaves out the label, which only the list of objects carries.
            table.append(QJsonObject{{QStringLiteral("lng"), declared}, {QStringLiteral("url"), url}});
        }
        QVariantHash values;
        values.insert(QStringLiteral("META_GENERATOR"),
                      CoreApplicationUtils::applicationName() + QStringLiteral(" (") +
                          CoreApplicationUtils::applicationVersion() + QLatin1Char(')'));
        values.insert(QStringLiteral("LANG_OBJECTS"), langObjects);
        values.insert(QStringLiteral("DEFAULT_LANG_URL"), defaultUrl);
        values.insert(QStringLiteral("AUTO_LANG_REDIRECT"), settings.isAutoLangRedirect());
        // What the page's script reads, as JSON.
        values.insert(QStringLiteral("LANG_OBJECTS_JSON"), scriptJson(QJsonDocument(table)));
        // This value already includes its quotes, so the template must not add its own.
        values.insert(QStringLiteral("DEFAULT_LANG_URL_JSON"), scriptJsonString(defaultUrl));
        QString text;
        QString error;
        // A failed rendering returns before both write and record, so the failure is reported for
        // the path and no output is recorded here.
        if (!context->renderTemplate(MULTILANG_INDEX_TEMPLATE, values, &text, &error)) {
            context->reportFailedOutput(filePath(), error);
            return false;
        }
        outputs.write(filePath(), text.toUtf8());
    }
    return outputs.record(key());
}
