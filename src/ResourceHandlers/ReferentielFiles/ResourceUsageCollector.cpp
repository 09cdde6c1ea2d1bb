/*
 * Builds up which resource uids and image collections a project still uses, from two sources:
 * references handed over one by one, and the texts of XML kept in objects. Both sources append to
 * the same uid list, but the users of a uid and the touched pages come from references alone. The
 * mode, the current page and the renaming table are state the caller sets beforehand, since a
 * visit reads them as they stand at that moment.
 */
#include "ResourceUsageCollector.h"

#include "ComponentItems/ImageCollection/ReferentielImageCollectionHandler.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Languages/ProjectLangSettingsEntry.h"
#include "Project/Project.h"
#include "ReferentielResourcesHandler.h"
#include "SExplorer.h"
#include "SXmlSubtree.h"
#include "WebSynchronization/BaseSynchronizableObject.h"
#include "WebSynchronization/GenerationImages/WebFileSource.h"

#include <QRegularExpression>

namespace {

// Gathers the texts of the XML kept in the objects it visits. It only
// reads: the publication runs it on its own thread.
class KeptTextsExplorer : public SExplorer
{
public:
    KeptTextsExplorer() : SExplorer(Visit::ReadsOnly) {}
    void handle(Serializable *) override {}
    void handleKept(const SXmlSubtree &kept) override { texts += kept.texts(); }

    QStringList texts;
};

} // namespace

ResourceUsageCollector::ResourceUsageCollector(Project *project) : mProject(project)
{
    if (!mProject)
        return;
    for (const ProjectLangSettingsEntry &entry : mProject->langSettings().entries())
        mLanguages.append(qMakePair(entry.code(), entry.isoCode()));
}

void ResourceUsageCollector::setRenaming(bool on, const QMap<QString, QString> &table)
{
    mRenaming = on;
    mRenamingTable = table;
}

bool ResourceUsageCollector::visitResource(BaseSynchronizableObject *reference)
{
    if (!reference || reference->isUuidResEmpty() || (mMode != MODE_ALL && mMode != MODE_FILES))
        return false;
    // The kind is told from the object's class. In files mode a reference of another class leaves
    // no trace, not even in the renaming results.
    if (mMode == MODE_FILES && !dynamic_cast<WebFileSource *>(reference))
        return false;
    const QString uid = reference->uuidRes();
    mUsedUuids.append(uid);
    // The index operator creates an empty list at the first report of a uid. A uid met twice on
    // one page is twice in mUsedUuids, but the page is here once.
    QList<BasePage *> &users = mUsers[uid];
    if (!users.contains(mCurrentPage))
        users.append(mCurrentPage);
    // The table is consulted with renaming off too: mFound and mPages are then filled, and only
    // the write below is left out.
    if (!mRenamingTable.contains(uid))
        return false;
    mFound = true;
    // Only the pages holding a reference of the table are saved afterwards.
    if (mCurrentPage)
        mPages.insert(mCurrentPage);
    if (!mRenaming)
        return false;
    // The lists above keep the old uid: with a table a -> b, usedUuids() reports a while the
    // reference now holds b.
    reference->setUuidRes(mRenamingTable.value(uid));
    mChanged = true;
    return true;
}

void ResourceUsageCollector::addImageCollection(const QString &key)
{
    mImageCollections.append(key);
}

void ResourceUsageCollector::addImageCollection(const ImageCollectionReference &reference)
{
    mImageCollections.append(reference.key);
    mImageCollectionReferences.append(reference);
}

void ResourceUsageCollector::visitKeptXml(Serializable *object)
{
    if (mMode != MODE_ALL && mMode != MODE_FILES)
        return;
    KeptTextsExplorer explorer;
    object->explore(&explorer);
    if (explorer.texts.isEmpty() || !mProject)
        return;
    // The folders are read once for the collector's lifetime, so a collection created after that
    // is not recognised here.
    if (!mCollectionFoldersListed) {
        mCollectionFolders = mProject->imageCollectionHandler()->collectionFolders();
        mCollectionFoldersListed = true;
    }
    // Uids are words of letters, digits, "-" and "_"; a text may hold them
    // among others (a path, a style, a list).
    static const QRegularExpression separators(QStringLiteral("[^A-Za-z0-9_-]+"));
    for (const QString &text : qAsConst(explorer.texts)) {
        if (text.isEmpty())
            continue;
        QStringList words = text.split(separators, Qt::SkipEmptyParts);
        // The whole text is tried as well as its words: "img/ab-1.png" gives "img/ab-1.png",
        // "img", "ab-1" and "png", while a plain "ab-1" is tried once.
        if (words.size() != 1 || words.first() != text)
            words.prepend(text);
        for (const QString &word : qAsConst(words)) {
            const RefResourceFileEntry *entry = mProject->resourcesHandler()->findFile(word);
            // A word that matches no resource entry is dropped, which keeps ordinary words out of
            // the uid list.
            if (entry && (mMode == MODE_ALL || entry->type() == RefResourceFileEntry::TYPE_FILE))
                mUsedUuids.append(word);
            if (mCollectionFolders.contains(word))
                mImageCollections.append(word);
        }
    }
}
