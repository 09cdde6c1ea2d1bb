/*
 * Keeps two maps in step: the entries by uid, and their lower-cased publication names leading back
 * to the uid. Inserting, removing and clearing update both, while sync() passes only the entries
 * to the document, so the name map is rebuilt after a read. Name lookups and the uniqueness check
 * rely on that second map alone.
 */
#include "ReferentielProjectResources.h"

#include "LogRecord.h"
#include "SContext.h"

#include <QFileInfo>
#include <QSet>

// A linear walk, as signatures have no map of their own.
QString ReferentielProjectResources::findUidBySignature(const FileSignature &signature) const
{
    for (auto it = mFiles.cbegin(); it != mFiles.cend(); ++it) {
        if (it.value().signature() == signature)
            return it.key();
    }
    return QString();
}

// The pointer leads into the map itself, so a publication name changed through it does not reach
// the name index.
RefResourceFileEntry *ReferentielProjectResources::findFile(const QString &uid)
{
    const auto it = mFiles.find(uid);
    return it == mFiles.end() ? nullptr : &it.value();
}

QString ReferentielProjectResources::uidOfPublicationName(const QString &name) const
{
    return mPublicationNameIndex.value(name.toLower());
}

RefResourceFileEntry *
ReferentielProjectResources::insertWithUniquePublicationName(const RefResourceFileEntry &entry)
{
    RefResourceFileEntry stored = entry;
    const QString name = entry.publicationName();
    if (mPublicationNameIndex.contains(name.toLower())) {
        const QFileInfo info(name);
        const QString base = info.completeBaseName();
        const QString suffix = info.suffix();
        QString candidate;
        // The number is appended, not counted up: with "photo1.jpg" taken, the first candidate is
        // "photo11.jpg". Only the last suffix is split off, so "a.tar.gz" becomes "a.tar1.gz".
        for (int n = 1;; ++n) {
            // A name without suffix gets no trailing dot.
            candidate = suffix.isEmpty() ? base + QString::number(n)
                                         : QStringLiteral("%1%2.%3").arg(base, QString::number(n), suffix);
            if (!mPublicationNameIndex.contains(candidate.toLower()))
                break;
        }
        stored.setPublicationName(candidate);
    }
    RefResourceFileEntry &inserted = mFiles.insert(stored.getUID(), stored).value();
    // Indexed from the stored entry, since its name may differ from the one passed in.
    indexPublicationName(inserted);
    return &inserted;
}

// The uids are gathered first and removed together afterwards. An empty list of used uids empties
// the whole index.
QStringList ReferentielProjectResources::removeUnused(const QStringList &usedUids)
{
    const QSet<QString> used(usedUids.cbegin(), usedUids.cend());
    QStringList unused;
    for (const QString &uid : mFiles.keys()) {
        if (!used.contains(uid))
            unused.append(uid);
    }
    removeEntries(unused);
    return unused;
}

void ReferentielProjectResources::removeEntries(const QStringList &uids)
{
    for (const QString &uid : uids) {
        const auto it = mFiles.find(uid);
        if (it == mFiles.end())
            continue;
        // Copied before the erase, which invalidates the iterator.
        const QString name = it.value().publicationName().toLower();
        // The name stays taken while another entry still holds it.
        if (mPublicationNameIndex.value(name) == uid)
            mPublicationNameIndex.remove(name);
        mFiles.erase(it);
    }
}

void ReferentielProjectResources::clear()
{
    mFiles.clear();
    mPublicationNameIndex.clear();
}

void ReferentielProjectResources::checkReadEntries()
{
    mPublicationNameIndex.clear();
    for (auto it = mFiles.begin(); it != mFiles.end();) {
        if (!Serializable::isValidUid(it.key())) {
            LOG_RECORD(LogRecord::Failure) << "resource entry with an unsafe uid dropped: " << it.key();
            // erase() returns the next entry, which is why the loop header has no increment.
            it = mFiles.erase(it);
            continue;
        }
        RefResourceFileEntry &entry = it.value();
        if (entry.getUID() != it.key())
            entry.forceUID(it.key());
        const QString name = entry.publicationName();
        // Passing the name through its setter again lets the comparison below show whether it had
        // to be altered.
        entry.setPublicationName(name);
        if (entry.publicationName() != name)
            LOG_RECORD(LogRecord::Failure)
                << "resource publication name made safe: " << name << " -> " << entry.publicationName();
        // Comes last because it registers the uid and the name as corrected above.
        indexPublicationName(entry);
        ++it;
    }
}

void ReferentielProjectResources::indexPublicationName(const RefResourceFileEntry &entry)
{
    mPublicationNameIndex.insert(entry.publicationName().toLower(), entry.getUID());
}

void ReferentielProjectResources::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("files"), mFiles);
    if (c.isReading())
        checkReadEntries();
}
