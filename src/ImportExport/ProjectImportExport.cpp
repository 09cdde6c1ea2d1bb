#include "ProjectImportExport.h"

#include "AtomicFile.h"
#include "FileUtils.h"
#include "ImportExport/ArchiveWriteRecord.h"
#include "ImportExport/ArchivedProjectDocument.h"
#include "LogRecord.h"
#include "Project/Project.h"
#include "ProjectFileLocker.h"
#include "StringUtils.h"
#include "ThreadWorker.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QVector>

#include <optional>

namespace {

const QString ARCHIVE_CODEC = QStringLiteral("UTF-8");
const char *const ARCHIVE_CODEC_NAME = "UTF-8";
// The folder lock of an open project, by its older name and its present one.
const QString ARCHIVE_LOCK_SUFFIX = QStringLiteral("lockfile");
const QString IMPORTED_PROJECT_NAME = QStringLiteral("imported_project");
const int MAX_IMPORTED_NAME_LENGTH = 128;
// From this size on an entry needs the zip64 extensions.
const qint64 ZIP64_ENTRY_SIZE = 0xffffffffLL;

// An entry of an archive being imported, once checked.
struct ImportedEntry
{
    // Relative path with "/" separators; a folder's ends with "/".
    QString name;
    qint64 size = 0;
};

bool archiveFailure(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

bool isArchiveLockFile(const QString &relativePath)
{
    return relativePath.endsWith(ARCHIVE_LOCK_SUFFIX) ||
           relativePath.section(QLatin1Char('/'), -1) == ProjectFileLocker::lockFileName();
}

// Whether the entry of that relative path is a project document, which an
// archive carries as ArchivedProjectDocument says.
bool isProjectDocument(const QString &relativePath)
{
    return relativePath.endsWith(Project::projectFileName());
}

// Opens the device that gives the entry's content: the file, or for the
// project document the document as archived.
bool openArchivedContent(const QFileInfo &file, const QString &relative, bool keepPublicationSettings,
                         QFile *source, QBuffer *document, QIODevice **content, QString *error)
{
    if (isProjectDocument(relative)) {
        QByteArray bytes;
        QString reason;
        if (!ArchivedProjectDocument::content(file.filePath(), keepPublicationSettings, &bytes, &reason))
            return archiveFailure(error,
                                  QStringLiteral("can't read ") + relative + QStringLiteral(": ") + reason);
        document->setData(bytes);
        *content = document;
    } else {
        source->setFileName(file.filePath());
        *content = source;
    }
    return (*content)->open(QIODevice::ReadOnly) ||
           archiveFailure(error, QStringLiteral("can't open ") + relative);
}

// A write into archive that fails tells the system's reason.
bool writeArchiveEntry(QuaZip &zip, QFile *archive, const QFileInfo &file, const QString &relative,
                       bool keepPublicationSettings, QString *error)
{
    QFile source;
    QBuffer document;
    QIODevice *content = nullptr;
    if (!openArchivedContent(file, relative, keepPublicationSettings, &source, &document, &content, error))
        return false;
    zip.setZip64Enabled(content->size() >= ZIP64_ENTRY_SIZE);
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(relative, file.filePath()), nullptr, 0, Z_DEFLATED,
                    Z_DEFAULT_COMPRESSION, false, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY))
        return archiveFailure(error, QStringLiteral("can't create zip info ") + relative);
    QString reason;
    const bool copied = FileUtils::segmentedCopy(content, &entry, -1, nullptr, &reason);
    entry.close();
    if (entry.getZipError() == ZIP_ERRNO)
        reason = FileUtils::writeFailureReason(archive);
    if (!copied || entry.getZipError() != ZIP_OK)
        return archiveFailure(error, QStringLiteral("can't write ") + relative + QStringLiteral(": ") +
                                         (reason.isEmpty() ? entry.errorString() : reason));
    return true;
}

// An archive of this program lying at the project's root: an export into
// the project's own folder puts it there, and it would else come back inside
// every later archive and with every import.
bool isRootArchive(const QString &relativePath)
{
    return !relativePath.contains(QLatin1Char('/')) &&
           QFileInfo(relativePath)
                   .suffix()
                   .compare(ProjectImportExport::archiveExtension(), Qt::CaseInsensitive) == 0;
}

// The files of the project folder an archive holds: every regular file but
// the lock, the archives at the root and the file the archive is written to
// (archivePath, wherever it lies). Listed before that file's work copy is
// made, so that the archive never holds a part of itself.
QStringList archivedFiles(const QString &projectFolder, const QString &archivePath)
{
    // Empty while the archive does not exist yet.
    const QString written = QFileInfo(archivePath).canonicalFilePath();
    QStringList files;
    for (const QString &relative : FileUtils::listFilesInFileSystem(projectFolder, true)) {
        const QFileInfo file(projectFolder + relative);
        if (isArchiveLockFile(relative) || isRootArchive(relative) ||
            (!written.isEmpty() && file.canonicalFilePath() == written))
            continue;
        if (file.isSymLink()) {
            LOG_RECORD(LogRecord::Failure) << "link left out of the archive: " << relative;
            continue;
        }
        files << relative;
    }
    return files;
}

bool writeArchiveEntries(QuaZip &zip, QFile *archive, const QString &projectFolder, const QStringList &files,
                         bool keepPublicationSettings, QString *error)
{
    for (const QString &relative : files) {
        if (!writeArchiveEntry(zip, archive, QFileInfo(projectFolder + relative), relative,
                               keepPublicationSettings, error))
            return false;
    }
    return true;
}

// The entry's name with "/" separators; empty when it is no plain relative
// path (absolute, a drive or network head, an empty, "." or ".." part, a
// control character) or names a link.
QString safeArchiveEntryName(const QuaZipFileInfo64 &info)
{
    static const QRegularExpression driveHead(QStringLiteral("^[A-Za-z]:"));
    if (info.isSymbolicLink())
        return QString();
    QString name = info.name;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString path = name.endsWith(QLatin1Char('/')) ? name.chopped(1) : name;
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || driveHead.match(path).hasMatch())
        return QString();
    for (const QChar c : path) {
        if (c.category() == QChar::Other_Control)
            return QString();
    }
    for (const QStringRef &part : path.splitRef(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QString();
    }
    return name;
}

bool moreBytesThanTheLimit(qint64 limit, const QString &archivePath, QString *error)
{
    return archiveFailure(error, QStringLiteral("More than %1 bytes in ").arg(limit) + archivePath);
}

// Reads and checks every entry before anything is written; *declared
// receives the bytes they declare.
bool readImportedEntries(QuaZip &zip, const QString &archivePath, const ProjectImportExport::Limits &limits,
                         QVector<ImportedEntry> *entries, qint64 *declared, QString *error)
{
    *declared = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (entries->size() >= limits.maxEntries)
            return archiveFailure(error, QStringLiteral("More than %1 entries in ").arg(limits.maxEntries) +
                                             archivePath);
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return archiveFailure(error, QStringLiteral("can't get zip info ") + zip.getCurrentFileName());
        ImportedEntry entry;
        entry.name = safeArchiveEntryName(info);
        if (entry.name.isEmpty())
            return archiveFailure(error, QStringLiteral("Unsafe entry ") + info.name);
        if (info.uncompressedSize > quint64(limits.maxTotalBytes - *declared))
            return moreBytesThanTheLimit(limits.maxTotalBytes, archivePath, error);
        entry.size = qint64(info.uncompressedSize);
        *declared += entry.size;
        entries->append(entry);
    }
    return zip.getZipError() == UNZ_OK ||
           archiveFailure(error, QStringLiteral("Errors occured during unzip ") + archivePath);
}

// What an import may write: the bytes of its limit, and no more than the
// disk of the destination holds beyond its reserve, measured once before
// anything is written.
struct ExtractionBudget
{
    ExtractionBudget(const QString &destination, const ProjectImportExport::Limits &limits)
        : limit(limits.maxTotalBytes), keepFree(limits.keepFreeBytes)
    {
        const QStorageInfo disk(destination);
        available = disk.isValid() ? disk.bytesAvailable() : -1;
    }

    // Whether bytes more fit once written were; error says why not.
    bool fits(qint64 bytes, qint64 written, const QString &archivePath, QString *error) const
    {
        if (bytes > limit - written)
            return moreBytesThanTheLimit(limit, archivePath, error);
        if (available >= 0 && bytes > available - keepFree - written)
            return archiveFailure(error,
                                  QStringLiteral("Not enough free space to extract %1: %2 needed, %3 free")
                                      .arg(archivePath, FileUtils::fileSizeToString(written + bytes),
                                           FileUtils::fileSizeToString(available)));
        return true;
    }

    qint64 limit;
    qint64 keepFree;
    // -1 when the disk does not tell.
    qint64 available;
};

// The worker's bar while entries are extracted: one step per segment of an
// entry's content copied and one per entry done, so that the bar moves, and
// the user can stop the import, within a large entry too.
class ExtractionProgress
{
public:
    ExtractionProgress(ThreadWorker *worker, const QVector<ImportedEntry> &entries) : mWorker(worker)
    {
        for (const ImportedEntry &entry : entries)
            mTotal +=
                int((entry.size + FileUtils::SEGMENTED_COPY_SIZE - 1) / FileUtils::SEGMENTED_COPY_SIZE) + 1;
    }

    // Counts a step; whether to go on (the user did not ask to stop).
    bool step()
    {
        if (!mWorker)
            return true;
        mWorker->emitWorkingProgress(++mDone, mTotal);
        return !stopRequested();
    }
    bool stopRequested() const { return mWorker && mWorker->isInterruptionRequested(); }

private:
    ThreadWorker *mWorker;
    int mDone = 0;
    int mTotal = 0;
};

// Writes the entry into folder; *written counts the bytes really written by
// the import, which stops before an entry its budget has no room for, and
// after a segment of its content once the user asked it to (a failure with
// an empty error).
bool extractImportedEntry(QuaZip &zip, const ImportedEntry &entry, const QString &folder,
                          const QString &archivePath, const ExtractionBudget &budget, qint64 *written,
                          ExtractionProgress &progress, QString *error)
{
    if (!budget.fits(entry.size, *written, archivePath, error))
        return false;
    const QString target = folder + entry.name;
    const QString cannotCreate =
        QStringLiteral("can't create file ") + target + QStringLiteral("  filename=") + entry.name;
    QString reason;
    // The names were checked; this guards against a link met on the way.
    if (!FileUtils::checkInsideFolder(target, folder, &reason))
        return archiveFailure(error, cannotCreate + QStringLiteral(": ") + reason);
    QuaZipFile in(&zip);
    if (!in.open(QIODevice::ReadOnly))
        return archiveFailure(error, QStringLiteral("can't create zip info ") + entry.name);
    QFile out(target);
    if (!FileUtils::fileMkPath(target) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return archiveFailure(error, cannotCreate + QStringLiteral(": ") + out.errorString());
    qint64 copied = 0;
    bool complete =
        FileUtils::segmentedCopy(&in, &out, entry.size, &copied, &reason, [&] { return progress.step(); });
    if (!complete && progress.stopRequested())
        return archiveFailure(error, QString());
    if (complete && !out.flush()) {
        complete = false;
        reason = FileUtils::writeFailureReason(&out);
    }
    *written += copied;
    in.close();
    out.close();
    // The library stops at the size the entry gives; a longer content then
    // fails its checksum.
    if (in.getZipError() == UNZ_CRCERROR)
        reason = QStringLiteral("its content is not the one its header gives (size or checksum)");
    if (!complete || copied != entry.size || in.getZipError() != UNZ_OK ||
        out.error() != QFileDevice::NoError)
        return archiveFailure(error, QStringLiteral("can't extract ") + entry.name +
                                         (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
    // The archive of an older version may hold passwords in clear: the new
    // project's document does not.
    if (isProjectDocument(entry.name) && !ArchivedProjectDocument::leaveOutPasswords(target, &reason))
        return archiveFailure(error,
                              QStringLiteral("can't extract ") + entry.name + QStringLiteral(": ") + reason);
    return true;
}

// Reports what is extracted to the worker (when given), and stops, failing
// with an empty error, once the user asked it to.
bool extractImportedEntries(QuaZip &zip, const QVector<ImportedEntry> &entries, const QString &folder,
                            const QString &archivePath, const ExtractionBudget &budget, ThreadWorker *worker,
                            QString *error)
{
    qint64 written = 0;
    int index = 0;
    ExtractionProgress progress(worker, entries);
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile(), ++index) {
        if (progress.stopRequested())
            return archiveFailure(error, QString());
        if (index >= entries.size())
            return archiveFailure(error, QStringLiteral("can't get zip info ") + zip.getCurrentFileName());
        const ImportedEntry &entry = entries.at(index);
        if (!entry.name.endsWith(QLatin1Char('/')) && !isArchiveLockFile(entry.name) &&
            !extractImportedEntry(zip, entry, folder, archivePath, budget, &written, progress, error))
            return false;
        progress.step();
    }
    return true;
}

// The proposition, else the comment's name; "imported_project" when that
// cannot be one folder name.
QString importedFolderName(const QString &proposition, const QString &comment)
{
    const QString name = proposition.isEmpty() ? comment.simplified() : proposition;
    return FileUtils::checkFileName(name, nullptr, MAX_IMPORTED_NAME_LENGTH) ? name : IMPORTED_PROJECT_NAME;
}

// Where the comment's marker of our codec starts; -1 when it names none.
int codecMarkerIndex(const QString &comment)
{
    const QString marker = ProjectImportExport::codecMarker();
    const int index = comment.indexOf(marker);
    return index >= 0 && comment.mid(index + marker.size()) == ARCHIVE_CODEC ? index : -1;
}

// Whether the archive's comment names our codec, as the archives of this
// program do.
bool namesOurCodec(const QString &archivePath)
{
    QuaZip zip(archivePath);
    zip.setCommentCodec(ARCHIVE_CODEC_NAME);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    const bool named = codecMarkerIndex(zip.getComment()) >= 0;
    zip.close();
    return named;
}

} // namespace

QString ProjectImportExport::archiveExtension()
{
    return QStringLiteral("trvo");
}

QString ProjectImportExport::codecMarker()
{
    return QStringLiteral("#codec#");
}

bool ProjectImportExport::zipArchive(const QString &projectFolder, const QString &projectName,
                                     const QString &archivePath, QString *error, bool keepPublicationSettings)
{
    const QStringList files = archivedFiles(projectFolder, archivePath);
    // Goes after the partial file.
    std::optional<ArchiveWriteRecord> record;
    AtomicFile file(archivePath);
    // Recorded before it exists: found again by the next start wherever the
    // program is killed.
    const auto recordPartial = [&record](const QString &partial) {
        record.emplace(ArchiveWriteRecord::Kind::Export, QFileInfo(partial).fileName());
        record->write(partial);
    };
    if (!file.open(nullptr, recordPartial))
        return archiveFailure(error, QStringLiteral("can't open archive ") + archivePath);
    QuaZip zip(file.device());
    zip.setAutoClose(false);
    zip.setUtf8Enabled(true);
    zip.setFileNameCodec(ARCHIVE_CODEC_NAME);
    zip.setCommentCodec(ARCHIVE_CODEC_NAME);
    if (!zip.open(QuaZip::mdCreate))
        return archiveFailure(error, QStringLiteral("can't open archive ") + archivePath);
    zip.setComment(projectName + codecMarker() + ARCHIVE_CODEC);
    const bool written =
        writeArchiveEntries(zip, file.device(), projectFolder, files, keepPublicationSettings, error);
    zip.close();
    if (!written)
        return false;
    if (zip.getZipError() != ZIP_OK)
        return archiveFailure(error, QStringLiteral("can't write archive ") + archivePath +
                                         QStringLiteral(": ") + FileUtils::writeFailureReason(file.device()));
    return file.commit(error);
}

bool ProjectImportExport::unzipArchive(const QString &destination, const QString &archivePath,
                                       QString *createdName, QString *error, const QString &proposition,
                                       bool utf8, const Limits &limits, ThreadWorker *worker)
{
    const QStringList existing = listSubfolderNames(destination);
    QuaZip zip(archivePath);
    if (utf8) {
        zip.setFileNameCodec(ARCHIVE_CODEC_NAME);
        zip.setCommentCodec(ARCHIVE_CODEC_NAME);
    }
    if (!zip.open(QuaZip::mdUnzip))
        return archiveFailure(error, QStringLiteral("can't open archive") + archivePath);
    QString comment = zip.getComment();
    if (utf8) {
        const int marker = codecMarkerIndex(comment);
        if (marker < 0)
            return archiveFailure(error, QStringLiteral("Bad codec for ") + archivePath);
        comment.truncate(marker);
    }
    QVector<ImportedEntry> entries;
    qint64 declared = 0;
    if (!readImportedEntries(zip, archivePath, limits, &entries, &declared, error))
        return false;

    const QString name = StringUtils::findNoExistantName(existing, importedFolderName(proposition, comment),
                                                         QStringLiteral(" (%1)"));
    if (createdName)
        *createdName = name;
    const QString folder = destination + name + QLatin1Char('/');
    if (!QDir().mkpath(destination))
        return archiveFailure(error, QStringLiteral("can't create folder ") + destination);
    // Refused at once when the declared sizes do not fit; the bytes really
    // written are counted while extracting.
    const ExtractionBudget budget(destination, limits);
    if (!budget.fits(declared, 0, archivePath, error))
        return false;
    // A new folder, never one that is there already.
    if (!QDir(destination).mkdir(name))
        return archiveFailure(error, QStringLiteral("can't create folder ") + folder);
    bool extracted = extractImportedEntries(zip, entries, folder, archivePath, budget, worker, error);
    zip.close();
    if (extracted && zip.getZipError() != UNZ_OK)
        extracted = archiveFailure(error, QStringLiteral("Errors occured during unzip ") + archivePath);
    // Nothing of a refused archive stays.
    if (!extracted)
        QDir(folder).removeRecursively();
    return extracted;
}

ProjectImportExport::Limits ProjectImportExport::defaultLimits()
{
    return Limits{100000, qint64(20) << 30, qint64(100) << 20};
}

QStringList ProjectImportExport::listSubfolderNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

void ProjectImportExport::exportArchiveWorker(QVariantMap &map)
{
    // What exports killed before left, beside this archive or elsewhere: a
    // file of the user's that is merely named like a partial write stays.
    ArchiveWriteRecord::removeExportLeftovers();
    QString error = map.value(ARCHIVE_KEY_ERROR).toString();
    const bool success = zipArchive(
        map.value(ARCHIVE_KEY_PROJECT_PATH).toString(), map.value(ARCHIVE_KEY_PROJECT_NAME).toString(),
        map.value(ARCHIVE_KEY_ARCHIVE).toString(), &error, map.value(ARCHIVE_KEY_KEEP_PUBLICATION).toBool());
    map.insert(ARCHIVE_KEY_ERROR, error);
    map.insert(ARCHIVE_KEY_SUCCESS, success);
}

void ProjectImportExport::importArchiveWorker(QVariantMap &map, ThreadWorker *worker)
{
    const QString destination = map.value(ARCHIVE_KEY_DESTINATION).toString();
    const QString archive = map.value(ARCHIVE_KEY_ARCHIVE).toString();
    const QString proposition = map.value(ARCHIVE_KEY_PROPOSITION).toString();
    const Limits limits = defaultLimits();
    QString name;
    QString error;
    bool success = unzipArchive(destination, archive, &name, &error, proposition, true, limits, worker);
    const auto stopped = [&] {
        return !success && worker && worker->isInterruptionRequested();
    };
    if (!success && !stopped() && !namesOurCodec(archive)) {
        // Archives of other programs name no codec: their names are read as
        // the zip library reads them by default. Ours are not read twice.
        LOG_RECORD(LogRecord::Trace) << "archive read again without UTF-8 after: " << error;
        success = unzipArchive(destination, archive, &name, &error, proposition, false, limits, worker);
    }
    // The user stopped it: nothing to tell.
    if (stopped()) {
        error.clear();
        map.insert(QStringLiteral("is_interrupted"), true);
    }
    if (success) {
        map.insert(ARCHIVE_KEY_NEW_PROJECT, name);
        error.clear();
    }
    map.insert(ARCHIVE_KEY_ERROR, error);
    map.insert(ARCHIVE_KEY_SUCCESS, success);
}

QString ProjectImportExport::archiveSavedText(const QString &name)
{
    return tr("Archive %1 was saved successfully !").arg(name);
}
