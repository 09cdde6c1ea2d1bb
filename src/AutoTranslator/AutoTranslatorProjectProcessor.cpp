/*
 * Walks the project to find or clear translations, and writes finished ones back into it. The
 * check and the reset hand an explorer to the project, and the explorer's mode and fields decide
 * what is done. Writing goes through the contexts instead: each leads to its target texts,
 * language and answer, and the pages touched are marked and saved at the end. A hash of the source
 * text is stored with a translation whose source is known.
 */
#include "AutoTranslatorProjectProcessor.h"

#include "InfoProcessingCheckTr.h"
#include "LogRecord.h"
#include "Project/BasePage.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "SmtHtmlSanitizer.h"
#include "SmtMultiLangTextItem.h"
#include "StringUtils.h"
#include "TrApiProcessorContext.h"
#include "TrApiTranslationMessageExplorer.h"

#include <QCryptographicHash>
#include <QMap>
#include <QSet>

namespace {

// The translation as the target text's fragment: the service's answer is
// outside input, so a plain text's is escaped and an HTML one's goes through
// the allow-list, where a link indexing none of the source's links loses its
// element and keeps its text.
QString translatedFragment(const TrApiProcessorContext &context, int linkCount)
{
    const QString answer = context.output.translatedText();
    if (!context.input.isHtml())
        return SmtTextTranslatableItem::htmlOfPlainText(answer);
    // With two links in the source, indexes 0 and 1 give data-link="0" and data-link="1", while
    // index 2 gives an empty string.
    return SmtHtmlSanitizer().write(answer, [linkCount](int index) {
        return index < linkCount ? QStringLiteral("data-link=\"%1\"").arg(index) : QString();
    });
}

void writeAutoTranslation(const TrApiProcessorContext &context)
{
    SmtTextTranslatableItem *target = &(*context.input.targetTexts())[context.input.targetLangCode()];
    const SmtTextTranslatableItem *source = context.input.sourceText();
    const QList<QByteArray> links = source ? source->linkDatas() : QList<QByteArray>();
    // The source's links go along with the fragment, because its data-link numbers are positions
    // in that list.
    target->setHtml(translatedFragment(context, links.size()), links);
    if (source)
        target->setMd5_TranslationSource(AutoTranslatorProjectProcessor::sourceMd5(*source));
    // In UTC, as the modification date it is compared with.
    target->setDateAutoTranslation(QDateTime::currentDateTimeUtc());
}

} // namespace

void AutoTranslatorProjectProcessor::checkTranslations(Project *project, InfoProcessingCheckTr *record)
{
    record->clear();
    TrApiTranslationMessageExplorer explorer(TrApiTranslationMessageExplorer::MODE_CHECK);
    explorer.checkRecord = record;
    ZqAutoTrProjectSettings &settings = project->projectData().autoTranslation();
    explorer.defaultStrategy = settings.defaultStrategy();
    const ProjectLangSettings &languages = project->langSettings();
    for (const ProjectLangSettingsEntry &entry : languages.activeEntries())
        explorer.isoByCode.insert(entry.code(), entry.isoCode());
    const ProjectLangSettingsEntry reference = settings.referenceEntry(languages);
    if (reference.hasCode())
        explorer.refLangCode = reference.code();
    for (const ProjectLangSettingsEntry &entry : settings.targetEntries(languages))
        explorer.targetLangCodes.insert(entry.code());
    project->exploreItems(&explorer);
}

void AutoTranslatorProjectProcessor::applyTranslations(Project *project,
                                                       const QList<TrApiProcessorContext> &contexts)
{
    // Keyed in lower case, as contexts name languages by iso code while pages are marked by
    // project code: an entry "pt-BR" is found under "pt-br".
    QMap<QString, QString> codeByIso;
    for (const ProjectLangSettingsEntry &entry : project->langSettings().entries())
        codeByIso.insert(entry.isoCode().toLower(), entry.code());
    QMap<QString, QSet<QString>> changedIsoByPage;
    for (const TrApiProcessorContext &context : contexts) {
        // A job that is not done or has no target is passed over without a message; a failed one
        // is logged, and the others are still written.
        if (!context.done || !context.input.targetTexts())
            continue;
        if (context.output.errorOccured()) {
            LOG_RECORD(LogRecord::Failure) << "Error=" + context.output.errorMessage();
            continue;
        }
        const QString pageUid = context.input.userData().toString();
        if (!pageUid.isEmpty())
            changedIsoByPage[pageUid].insert(context.input.isoLangTarget().toLower());
        writeAutoTranslation(context);
    }
    // Grouped so that each page is marked once: three texts of one page put into "de" and "fr"
    // give one setModified() and two marked languages.
    for (auto it = changedIsoByPage.cbegin(); it != changedIsoByPage.cend(); ++it) {
        BasePage *page = project->findBasePage(it.key());
        if (!page)
            continue;
        page->setModified();
        for (const QString &iso : it.value())
            page->markFullTextLanguage(codeByIso.value(iso));
    }
    QString error;
    if (!project->saveModifiedPages(&error))
        LOG_RECORD(LogRecord::Failure) << error;
    project->setMarkedAsModified();
}

bool AutoTranslatorProjectProcessor::resetTranslations(Project *project, const QStringList &langCodes,
                                                       QString *error)
{
    TrApiTranslationMessageExplorer explorer(TrApiTranslationMessageExplorer::MODE_RESET);
    explorer.resetLangCodes = langCodes;
    project->exploreItems(&explorer);
    project->resetFullText();
    // Every page is marked, not only those with a reset text, so that the save below covers them
    // all.
    project->markAllPagesModified();
    project->setMarkedAsModified();
    // The pages are saved before the project; if that fails, the project is not saved and error
    // keeps what the page save put there.
    return project->saveModifiedPages(error) && project->save(error);
}

QString AutoTranslatorProjectProcessor::sourceMd5(const SmtTextTranslatableItem &text)
{
    // Hashes the HTML, not the plain text, so a change of formatting alone also gives another
    // hash.
    return StringUtils::byteArrayToString(
        QCryptographicHash::hash(text.html().toUtf8(), QCryptographicHash::Md5), 16);
}
