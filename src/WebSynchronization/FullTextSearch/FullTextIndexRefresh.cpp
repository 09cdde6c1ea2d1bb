/*
 * Keeps the word counts of pages, templates and site messages in step with their texts, and renews
 * the update id of each language counted again. Marks drive the work: markChangedFullTextLanguages
 * compares a document's present words with the indexed ones and marks the languages that differ;
 * syncFullTextIndex later counts the marked languages anew and lowers their marks. Both gather a
 * document's words through addDocumentWords, so a difference comes from the texts and not from the
 * way of counting.
 */
#include "FullTextIndexRefresh.h"

#include "DatasMultiPart/PageData.h"
#include "FullTextExplorer.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "StringUtils.h"

#include <QSet>

namespace {

void renewSearchInstance(QMap<QString, FullTextIndexSyncInstance> &instances, const QString &lang)
{
    // The subscript creates the record when the language has none, so this serves new and existing
    // languages alike.
    FullTextIndexSyncInstance &instance = instances[lang];
    instance.setLang(lang);
    setNewUpdateUuid(&instance);
}

// Keeps one instance per active language; true when one was added or removed.
bool syncSearchInstances(QMap<QString, FullTextIndexSyncInstance> &instances, const QStringList &langs)
{
    const int count = instances.size();
    for (auto it = instances.begin(); it != instances.end();)
        it = langs.contains(it.key()) ? std::next(it) : instances.erase(it);
    // Up to here only removals can have changed the size; additions are noted in the loop below.
    bool changed = instances.size() != count;
    for (const QString &lang : langs) {
        if (!instances.contains(lang)) {
            renewSearchInstance(instances, lang);
            changed = true;
        }
    }
    return changed;
}

// The site messages of the project, for each language waiting for it.
void indexSiteMessages(ProjectData &data, const QStringList &langs, QSet<QString> *indexed)
{
    FullTextSearchMultiLangAtomicDB &index = data.fullTextDatas();
    const QList<SmtMultiLangTextItem *> messages = data.localizedMessages().items();
    for (const QString &lang : langs) {
        if (!index.isLanguageModified(lang))
            continue;
        index.textModifications().insert(lang, false);
        // Counts add up in the index, so the old ones must go first: a word met twice would
        // otherwise stand at 4 after a second pass.
        index.clearLanguage(lang);
        for (const SmtMultiLangTextItem *message : messages)
            index.addWords(lang, StringUtils::splitTextForSearch(message->toPlainText(lang)));
        indexed->insert(lang);
    }
}

// Adds to the index the words of the document in the languages: its texts,
// without its templates, and for a page also its file name and its
// keywords. The texts are read once for all the languages.
void addDocumentWords(BasePage *page, const QStringList &langs, FullTextSearchMultiLangAtomicDB *index)
{
    // One language narrows the walk to it. Several make the explorer take every language, so the
    // index may then also receive languages outside langs; callers must look only at those they
    // asked for.
    FullTextExplorer explorer(langs.size() == 1 ? langs.first() : QString(), index);
    page->exploreItems(&explorer);
    if (auto *document = dynamic_cast<PageData *>(page->pageData())) {
        const PagePropertiesDatas &properties = document->properties();
        for (const QString &lang : langs) {
            // The file name is not split: it counts as a single word, and an empty one as the
            // empty word. Both callers go through here, so this cannot make a difference between
            // them.
            index->addWords(lang, {properties.customFileName(lang)});
            index->addWords(lang, properties.searchKeywords(lang));
        }
    }
}

void indexSearchDocument(BasePage *page, const QString &lang)
{
    FullTextSearchMultiLangAtomicDB &index = page->pageData()->fullTextDatas();
    index.textModifications().insert(lang, false);
    index.clearLanguage(lang);
    addDocumentWords(page, {lang}, &index);
}

QMap<QString, int> wordsOf(FullTextSearchMultiLangAtomicDB &index, const QString &lang)
{
    const FullTextSearchAtomicDB *words = index.languageDb(lang, false);
    // A language without a record reads as one without words, so a missing record and an empty one
    // compare as equal.
    return words ? words->words() : QMap<QString, int>();
}

} // namespace

void syncFullTextIndex(Project *project, bool projectTexts)
{
    ProjectData &data = project->projectData();
    // Words made by another rule would never match the words of a query:
    // every document is indexed again, as a forced rebuild of the index does.
    if (data.fullTextRuleVersion() != StringUtils::SEARCH_WORDS_RULE_VERSION) {
        // The reset has to come before the loops below, which decide from the marks what to index.
        project->resetFullText();
        data.setFullTextRuleVersion(StringUtils::SEARCH_WORDS_RULE_VERSION);
    }
    const QStringList langs = data.langSettings().activeLanguageCodes();
    QMap<QString, FullTextIndexSyncInstance> &instances = data.fullTextSyncInstances();
    const bool instancesChanged = syncSearchInstances(instances, langs);

    QSet<QString> indexed;
    if (projectTexts)
        indexSiteMessages(data, langs, &indexed);
    for (BasePage *page : project->basePages()) {
        bool changed = false;
        for (const QString &lang : langs) {
            if (!page->pageData()->fullTextDatas().isLanguageModified(lang))
                continue;
            indexSearchDocument(page, lang);
            indexed.insert(lang);
            changed = true;
        }
        // The counts and marks just changed belong to the page's own data, so the page itself is
        // set modified, once for all its languages.
        if (changed)
            page->setModified();
    }
    // The set holds each language once: ten changed pages in one language renew its update id a
    // single time.
    for (const QString &lang : qAsConst(indexed))
        renewSearchInstance(instances, lang);
    if (instancesChanged || !indexed.isEmpty())
        project->setMarkedAsModified();
}

void markChangedFullTextLanguages(BasePage *page)
{
    FullTextSearchMultiLangAtomicDB &index = page->pageData()->fullTextDatas();
    QStringList indexed;
    for (const QString &lang : page->project()->projectData().langSettings().activeLanguageCodes()) {
        if (!index.isLanguageModified(lang))
            indexed << lang;
    }
    if (indexed.isEmpty())
        return;
    FullTextSearchMultiLangAtomicDB current;
    addDocumentWords(page, indexed, &current);
    for (const QString &lang : qAsConst(indexed)) {
        // The numbers count as well as the words: a word going from 2 uses to 1 marks the
        // language.
        if (wordsOf(current, lang) != wordsOf(index, lang))
            page->markFullTextLanguage(lang);
    }
}
