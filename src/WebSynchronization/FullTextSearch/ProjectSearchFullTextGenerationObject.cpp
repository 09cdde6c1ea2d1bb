/*
 * Builds the search index file of one language from the words already counted in the documents,
 * without reading their texts again, so indexing has to come first. generate picks the language
 * among those of the run, collectSearchIndex lists the searchable pages and merges each page's
 * words with those of its templates, and searchIndexText turns the result into JSON. Words refer
 * to pages by position in the target list, so the list and the word map must be filled in step.
 */
#include "ProjectSearchFullTextGenerationObject.h"

#include "DatasMultiPart/PageData.h"
#include "HTMLUtils.h"
#include "LogRecord.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"
#include "WebMessages/TrVoWebMessagesMgr.h"
#include "WebSynchronization/FullTextIndexSyncInstance.h"
#include "WebSynchronization/GenerationOutputs.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QMap>
#include <QVector>

#include <algorithm>

namespace {

struct SearchTarget
{
    QString title;
    QString displayUrl;
    QString url;
};

// The searchable pages of one language and, per word, the positions of the
// pages holding it in that list (ascending, each once).
struct SearchIndex
{
    QList<SearchTarget> targets;
    QMap<QString, QVector<qint64>> words;

    void addWords(BasePage *holder, const QString &lang, qint64 target)
    {
        // Asked not to create: a document without words in this language is skipped and gains no
        // empty record from being read.
        const FullTextSearchAtomicDB *record = holder->pageData()->fullTextDatas().languageDb(lang, false);
        if (!record)
            return;
        for (auto it = record->words().cbegin(); it != record->words().cend(); ++it) {
            QVector<qint64> &targets = words[it.key()];
            // Targets come in ascending order, so a look at the last one is enough to keep each
            // once: a word found in page 3 and in two of its templates adds a single 3.
            if (targets.isEmpty() || targets.last() != target)
                targets.append(target);
        }
    }
};

// A page kept from search engines is left out of the site search too; so is
// a page behind a login or under construction, whose title and words the
// index file would give to anyone.
bool isSearchable(const PagePropertiesDatas &properties)
{
    return !properties.isSeoIgnored() && !properties.restrictedAccess().isEnabled() &&
           !properties.isUnderConstruction();
}

QString searchJsonString(const QString &text)
{
    return QLatin1Char('"') + HTMLUtils::encodeToJsonText(text) + QLatin1Char('"');
}

QString searchTitle(PageData *document, const GenerationPageLangContext &language)
{
    const QString title = document->properties().metaTitle().toPlainText(language.lang());
    if (!title.isEmpty())
        return title;
    // A page with no title in this language is listed under the site's wording for an untitled
    // page, so its entry is not left blank.
    return TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::PAGE_UNTITLED, language.messagesLangOrLang());
}

SearchIndex collectSearchIndex(SynchronizationProjectContext *context,
                               const GenerationPageLangContext &language)
{
    SearchIndex index;
    const QList<Page *> pages = ProjectSearchFullTextGenerationObject::searchablePages(context->project());
    for (Page *page : pages) {
        PageData *document = page->pageData();
        // This is the position the page takes when it is appended at the end of the pass. Each
        // pass must append exactly one target, or the numbers stored for the words would point at
        // other pages.
        const qint64 target = index.targets.size();
        index.addWords(page, language.lang(), target);
        // A page's own index leaves out its templates' texts, so their words are added here under
        // the page that shows them.
        const QList<PageTemplate *> layers = page->allTemplates();
        for (PageTemplate *layer : layers)
            index.addWords(layer, language.lang(), target);
        const PageFileLocation location(context, document, &language);
        index.targets.append(
            {searchTitle(document, language), location.pagePath(), location.relativeUrlFrom(language)});
    }
    return index;
}

QString searchIndexText(const SearchIndex &index)
{
    QString text = QStringLiteral(" { \n\"map_targets\":[\n");
    for (int i = 0; i < index.targets.size(); ++i) {
        const SearchTarget &target = index.targets.at(i);
        if (i > 0)
            text += QStringLiteral(" ,");
        text += QStringLiteral(" {  \"title\":") + searchJsonString(target.title) +
                QStringLiteral(" , \"display_url\":") + searchJsonString(target.displayUrl) +
                QStringLiteral(" , \"url\":") + searchJsonString(target.url) + QStringLiteral(" } \n");
    }
    text += QStringLiteral("],\n\"map_words\":[");
    QStringList words;
    // The words go out in the map's order, and the loop over index_words below walks the same map,
    // so the nth list of pages belongs to the nth word. With cat on pages 0 and 2 and dog on page
    // 1, map_words holds "cat","dog" and index_words holds [0,2] and [1]. Sorting or filtering one
    // of them alone would break the pairing.
    for (auto it = index.words.cbegin(); it != index.words.cend(); ++it)
        words << searchJsonString(it.key());
    text += words.join(QLatin1Char(',')) + QStringLiteral("]\n,\n\"index_words\":[");
    bool first = true;
    for (const QVector<qint64> &targets : index.words) {
        QStringList numbers;
        for (qint64 target : targets)
            numbers << QString::number(target);
        text += (first ? QString() : QStringLiteral(",")) + QStringLiteral(" [") +
                numbers.join(QLatin1Char(',')) + QStringLiteral(" ] \n");
        first = false;
    }
    text += QStringLiteral("]\n } \n");
    return text;
}

} // namespace

QList<Page *> ProjectSearchFullTextGenerationObject::searchablePages(const Project *project)
{
    QList<Page *> pages = project->pages();
    // remove_if moves the kept pages to the front without changing their order, and erase drops
    // the leftover tail.
    pages.erase(
        std::remove_if(pages.begin(), pages.end(),
                       [](const Page *page) { return !isSearchable(page->pageData()->properties()); }),
        pages.end());
    return pages;
}

ProjectSearchFullTextGenerationObject::ProjectSearchFullTextGenerationObject(
    FullTextIndexSyncInstance *instance)
    : BaseGenerableObject(instance->syncKey()), mInstance(instance)
{}

bool ProjectSearchFullTextGenerationObject::generate(SynchronizationProjectContext *context)
{
    const QList<GenerationPageLangContext> languages = context->languages();
    // The run's own language object is needed, not just its code: titles and relative addresses
    // are worked out from it.
    const auto language = std::find_if(languages.cbegin(), languages.cend(), [this](const auto &candidate) {
        return candidate.lang() == mInstance->lang();
    });
    // A language the run leaves out gets no file.
    if (language == languages.cend()) {
        LOG_RECORD(LogRecord::Trace) << "No search index for the language " << mInstance->lang();
        return true;
    }
    // The index leads to the pages it lists.
    GenerationOutputs outputs(context, GenerationOutputs::Placement::WithWhatTheyName);
    const SearchIndex index = collectSearchIndex(context, *language);
    // displayUrl holds the page's path as pagePath() gives it; url is relative to the language and
    // would not name the file.
    for (const SearchTarget &target : index.targets)
        outputs.nameFiles({target.displayUrl});
    outputs.write(mInstance->indexFilePath(), searchIndexText(index).toUtf8());
    // The record goes under the instance's sync key, taken when this object was created.
    return outputs.record(key());
}
