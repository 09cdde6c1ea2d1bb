#include "FileUtils.h"

#include "AtomicFile.h"
#include "LogRecord.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QDir::Filters ALL_ENTRIES = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// The name of a file being written: the prefix, the writer's process id and
// "-" (missing in the names of older versions), then random hexadecimal
// digits.
const QLatin1String PARTIAL_WRITE_PREFIX(".trvo-part-");
const int PARTIAL_WRITE_DIGITS = 16;

const QRegularExpression &partialWriteName()
{
    static const QRegularExpression form(
        QLatin1Char('^') + QRegularExpression::escape(PARTIAL_WRITE_PREFIX) +
        QStringLiteral("(?:([1-9][0-9]{0,9})-)?[0-9a-f]{%1}$").arg(PARTIAL_WRITE_DIGITS));
    return form;
}

// Whether the process of that id (empty: none named) still runs, on this
// computer.
bool writerRuns(const QString &pid)
{
    bool valid = false;
    const qint64 id = pid.toLongLong(&valid);
    if (!valid || id <= 0 || id > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(pid_t(id), 0) == 0 || errno == EPERM;
}

QString fileTr(const char *text)
{
    return QCoreApplication::translate("FileUtils", text);
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Whether the entry is a file (a link to one included) or a folder (links
// to folders left out, so that a loop of links ends), asking the disk only
// where the folder's listing does not say.
enum class EntryKind { File, Folder, Other };

EntryKind entryKind(const QByteArray &path, unsigned char type)
{
    struct stat info;
    if (type == DT_UNKNOWN) {
        if (::lstat(path.constData(), &info) != 0)
            return EntryKind::Other;
        type = S_ISDIR(info.st_mode)   ? DT_DIR
               : S_ISREG(info.st_mode) ? DT_REG
               : S_ISLNK(info.st_mode) ? DT_LNK
                                       : 0;
    }
    if (type == DT_LNK)
        return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) ? EntryKind::File
                                                                             : EntryKind::Other;
    return type == DT_DIR ? EntryKind::Folder : type == DT_REG ? EntryKind::File : EntryKind::Other;
}

bool nameMatches(const QVector<QRegularExpression> &filters, const QString &name)
{
    return filters.isEmpty() ||
           std::any_of(filters.cbegin(), filters.cend(),
                       [&name](const QRegularExpression &filter) { return filter.match(name).hasMatch(); });
}

// Appends the files of the folder at path (ending with "/"), each named
// after relative, its path from the listed folder. One listing per folder
// and no status asked of plain files: a site of thousands of files is
// walked in a few milliseconds.
void listFolder(QByteArray *path, const QString &relative, bool recursive,
                const QVector<QRegularExpression> &filters, QStringList *files)
{
    DIR *dir = ::opendir(path->constData());
    if (!dir)
        return;
    const int length = path->size();
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        path->append(entry->d_name);
        const EntryKind kind = entryKind(*path, entry->d_type);
        const QString name = QFile::decodeName(entry->d_name);
        if (kind == EntryKind::File && nameMatches(filters, name)) {
            files->append(relative + name);
        } else if (kind == EntryKind::Folder && recursive) {
            path->append('/');
            listFolder(path, relative + name + QLatin1Char('/'), recursive, filters, files);
        }
        path->truncate(length);
    }
    ::closedir(dir);
}

// The same for a folder of the application's built-in resources, which
// only Qt can read.
void listResourceFolder(const QString &folder, bool recursive, const QVector<QRegularExpression> &filters,
                        QStringList *files)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    const QDir root(folder);
    while (it.hasNext()) {
        const QString path = it.next();
        if (nameMatches(filters, it.fileName()))
            files->append(root.relativeFilePath(path));
    }
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

bool isRealDir(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

// Absolute path with every existing part resolved (links, ".."), so that two
// spellings of one place compare equal even before the place exists.
QString resolvedPath(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return QDir::cleanPath(path);
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

// Whether path names an entry below folder without "..", whose every
// existing step below folder is no link: it then lies in the folder
// wherever the folder itself leads, and nothing needs resolving. False
// when it cannot tell (a link, an unreadable step): the caller then
// follows every link.
bool liesInsideWithoutLinks(const QString &path, const QString &folder)
{
    const QString root = QDir::cleanPath(folder);
    if (root.isEmpty() || root == QLatin1String("/") || !path.startsWith(root + QLatin1Char('/')))
        return false;
    const QStringRef below = path.midRef(root.size() + 1);
    if (below.isEmpty())
        return false;
    for (const QStringRef &part : below.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    QByteArray step = QFile::encodeName(path);
    for (int end = QFile::encodeName(root).size() + 1; end <= step.size(); ++end) {
        if (end < step.size() && step.at(end) != '/')
            continue;
        // The array always ends with a null: the last step needs no cut.
        const bool last = end == step.size();
        if (!last)
            step[end] = '\0';
        struct stat info;
        const bool found = ::lstat(step.constData(), &info) == 0;
        const int reason = errno;
        if (!last)
            step[end] = '/';
        if (!found)
            return reason == ENOENT;
        if (S_ISLNK(info.st_mode))
            return false;
    }
    return true;
}

// The deepest folder on the way to path that exists (path itself when it does).
QString deepestExisting(const QString &path)
{
    QString current = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo::exists(current) && current.contains(QLatin1Char('/'))) {
        const int slash = current.lastIndexOf(QLatin1Char('/'));
        current = slash == 0 ? QStringLiteral("/") : current.left(slash);
    }
    return current;
}

bool copyTree(const QString &from, const QString &to, bool recursive, QString *error)
{
    if (!QDir().mkpath(to))
        return fail(error, fileTr("Cannot create the folder %1.").arg(native(to)));
    const QDir::Filters filters =
        QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | (recursive ? QDir::Dirs : QDir::Filters());
    const QFileInfoList entries = QDir(from).entryInfoList(filters, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        // A link to a folder could lead back into the tree being copied.
        if (entry.isDir()) {
            if (isRealDir(entry) && !copyTree(entry.filePath(), target, recursive, error))
                return false;
        } else if (!FileUtils::forceCopy(entry.filePath(), target, error)) {
            return false;
        }
    }
    return true;
}

bool removeEmptyTree(const QString &path, bool removeSelf)
{
    // Each folder is read once, with the entry types it gives: the files of
    // a large folder are never looked at one by one.
    const QByteArray encoded = QFile::encodeName(path);
    DIR *dir = ::opendir(encoded.constData());
    if (!dir)
        return false;
    bool empty = true;
    QStringList subFolders;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        bool realDir = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat info;
            realDir = ::lstat((encoded + '/' + name).constData(), &info) == 0 && S_ISDIR(info.st_mode);
        }
        if (realDir)
            subFolders << QFile::decodeName(name);
        else
            empty = false;
    }
    ::closedir(dir);
    for (const QString &sub : qAsConst(subFolders)) {
        if (!removeEmptyTree(path + QLatin1Char('/') + sub, true))
            empty = false;
    }
    return removeSelf && empty && QDir().rmdir(path);
}

using Fill = std::function<bool(QFile *out, QString *error)>;

// The write of the file at path (AtomicFile), open and holding the content
// fill puts into its device, the folders on the way created; null with the
// reason in error.
std::unique_ptr<AtomicFile> filledWrite(const QString &path, FileUtils::DiskSync sync, const Fill &fill,
                                        QString *error)
{
    if (!FileUtils::fileMkPath(path)) {
        fail(error, fileTr("Cannot create the folder of %1.").arg(native(path)));
        return nullptr;
    }
    auto file = std::make_unique<AtomicFile>(path, sync);
    if (!file->open(error) || !fill(file->device(), error))
        return nullptr;
    return file;
}

// Writes the content fill puts into the device in place of the file at
// path, creating the folders on the way (AtomicFile).
bool writeFile(const QString &path, FileUtils::DiskSync sync, const Fill &fill, QString *error)
{
    const std::unique_ptr<AtomicFile> file = filledWrite(path, sync, fill, error);
    return file && file->commit(error);
}

// Fills a write of the file at path with the content.
Fill contentFill(const QString &path, const QByteArray &content)
{
    return [&path, &content](QFile *out, QString *error) {
        if (out->write(content) == content.size())
            return true;
        return fail(error,
                    fileTr("Cannot write %1: %2").arg(native(path), FileUtils::writeFailureReason(out)));
    };
}

bool refuseFlush(QString *error, const QString &path, int reason)
{
    return fail(error, fileTr("Cannot put %1 onto the disk: %2").arg(native(path), qt_error_string(reason)));
}

// Runs sync (fsync, syncfs) on the folder; false with the reason.
bool syncFolder(const QString &folder, int (*sync)(int), QString *error)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return refuseFlush(error, folder, errno);
    const bool flushed = sync(fd) == 0;
    const int reason = errno;
    ::close(fd);
    return flushed || refuseFlush(error, folder, reason);
}

QString joinTail(const QStringList &parts, int count)
{
    return parts.mid(parts.size() - count).join(QLatin1Char('/'));
}

} // namespace

namespace FileUtils {

QByteArray readFileContent(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, fileTr("Cannot read %1: %2").arg(native(path), file.errorString()));
        return QByteArray();
    }
    return file.readAll();
}

bool openRegularFile(QFile &file, const QString &path, QString *error)
{
    file.close();
    const QByteArray encoded = QFile::encodeName(path);
    const QString notRegular = fileTr("%1 is not a regular file.").arg(native(path));
    struct stat info;
    if (::stat(encoded.constData(), &info) != 0)
        return fail(error, fileTr("Cannot read %1: %2").arg(native(path), qt_error_string(errno)));
    if (!S_ISREG(info.st_mode))
        return fail(error, notRegular);
    // Not blocking, and checked again on what was opened: the entry may
    // have been replaced since.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(error, fileTr("Cannot read %1: %2").arg(native(path), qt_error_string(errno)));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(error, notRegular);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(error, fileTr("Cannot read %1: %2").arg(native(path), file.errorString()));
    }
    return true;
}

bool isPartialWriteName(const QString &fileName)
{
    // The runs ask about every file of the site: the prefix rules out those
    // names before the pattern is matched.
    return fileName.startsWith(PARTIAL_WRITE_PREFIX) && partialWriteName().match(fileName).hasMatch();
}

QString newPartialWriteName()
{
    return PARTIAL_WRITE_PREFIX + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
           QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), PARTIAL_WRITE_DIGITS, 16,
                                    QLatin1Char('0'));
}

bool isPartialWriteUnderWay(const QString &fileName)
{
    const QRegularExpressionMatch name = partialWriteName().match(fileName);
    return name.hasMatch() && writerRuns(name.captured(1));
}

bool removeAbandonedPartialWrite(const QString &path)
{
    const QFileInfo file(path);
    if (!isPartialWriteName(file.fileName()) || file.isSymLink() || !file.exists())
        return true;
    if (isPartialWriteUnderWay(file.fileName()) || !QFile::remove(path))
        return false;
    LOG_RECORD(LogRecord::Trace) << "Removed the interrupted write " << path;
    return true;
}

QStringList removePartialWrites(const QString &folder, bool recursive)
{
    QStringList removed;
    const QString root = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const QString &file : listFilesInFileSystem(root, recursive)) {
        const QString path = root + file;
        if (isPartialWriteName(QFileInfo(path).fileName()) && !QFileInfo(path).isSymLink() &&
            removeAbandonedPartialWrite(path))
            removed << path;
    }
    return removed;
}

QString writeFailureReason(QFileDevice *file)
{
    const int handle = file->handle();
    if (handle >= 0) {
        const char byte = 0;
        const off_t end = ::lseek(handle, 0, SEEK_END);
        if (end >= 0 && ::pwrite(handle, &byte, 1, end) < 0)
            return qt_error_string(errno);
    }
    return file->errorString();
}

bool writeFileContent(const QString &path, const QByteArray &content, QString *error, DiskSync sync)
{
    return writeFile(path, sync, contentFill(path, content), error);
}

std::unique_ptr<AtomicFile> stageFileContent(const QString &path, const QByteArray &content, QString *error,
                                             DiskSync sync)
{
    std::unique_ptr<AtomicFile> file = filledWrite(path, sync, contentFill(path, content), error);
    if (!file || !file->finish(error))
        return nullptr;
    return file;
}

bool segmentedCopy(QIODevice *from, QIODevice *to, qint64 cap, qint64 *copied, QString *error,
                   const std::function<bool()> &proceed)
{
    QByteArray segment(int(SEGMENTED_COPY_SIZE), Qt::Uninitialized);
    qint64 total = 0;
    if (copied)
        *copied = 0;
    for (;;) {
        // One byte past the cap tells that there is more than it allows.
        const qint64 wanted = cap < 0 ? SEGMENTED_COPY_SIZE : qMin(SEGMENTED_COPY_SIZE, cap - total + 1);
        const qint64 read = from->read(segment.data(), wanted);
        if (read < 0)
            return fail(error, fileTr("Cannot read: %1").arg(from->errorString()));
        if (read == 0)
            return true;
        if (cap >= 0 && total + read > cap)
            return fail(error, fileTr("There is more than the %1 bytes expected.").arg(cap));
        if (to->write(segment.constData(), read) != read) {
            auto *file = qobject_cast<QFileDevice *>(to);
            return fail(error,
                        fileTr("Cannot write: %1").arg(file ? writeFailureReason(file) : to->errorString()));
        }
        total += read;
        if (copied)
            *copied = total;
        if (proceed && !proceed())
            return fail(error, QString());
    }
}

bool forceCopy(const QString &source, const QString &target, QString *error, DiskSync sync)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, fileTr("Cannot read %1: %2").arg(native(source), in.errorString()));
    if (QFileInfo::exists(target) && resolvedPath(source) == resolvedPath(target))
        return true;
    return writeFile(
        target, sync,
        [&](QFile *out, QString *copyError) {
            QString reason;
            return segmentedCopy(&in, out, -1, nullptr, &reason) ||
                   fail(copyError,
                        fileTr("Cannot copy %1 to %2: %3").arg(native(source), native(target), reason));
        },
        error);
}

bool flushFiles(const QString &folder, const QStringList &files, QString *error)
{
    if (files.size() > FLUSH_ONE_BY_ONE_MAX)
        return syncFolder(folder, ::syncfs, error);
    for (const QString &file : files) {
        const QString path = QDir(folder).filePath(file);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return refuseFlush(error, path, errno);
        const bool flushed = ::fdatasync(fd) == 0;
        const int reason = errno;
        ::close(fd);
        if (!flushed)
            return refuseFlush(error, path, reason);
    }
    return true;
}

bool flushFolderEntries(const QString &folder, QString *error)
{
    return syncFolder(folder, ::fsync, error);
}

bool fileMkPath(const QString &path)
{
    const QString folder = path.endsWith(QLatin1Char('/')) ? path : QFileInfo(path).absolutePath();
    return QDir().mkpath(folder);
}

bool folderExists(const QString &path)
{
    return QFileInfo(path).isDir();
}

bool directoryIsEmpty(const QString &path)
{
    // Stops at the first entry: a folder of a thousand files costs no more
    // than an empty one.
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return false;
    bool empty = true;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    ::closedir(dir);
    return empty;
}

QStringList listFilesInFileSystem(const QString &folder, bool recursive, const QStringList &nameFilters)
{
    // As QDir's filters: wildcards on the file name, whatever the case.
    QVector<QRegularExpression> filters;
    for (const QString &filter : nameFilters)
        filters.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(filter),
                                          QRegularExpression::CaseInsensitiveOption));
    QStringList files;
    // No folder names no place: not the working folder, not the root.
    if (folder.isEmpty())
        return files;
    if (folder.startsWith(QLatin1Char(':'))) {
        listResourceFolder(folder, recursive, filters, &files);
    } else {
        QByteArray path = QFile::encodeName(folder);
        if (!path.endsWith('/'))
            path += '/';
        listFolder(&path, QString(), recursive, filters, &files);
    }
    files.sort();
    return files;
}

bool checkInsideFolder(const QString &path, const QString &folder, QString *error)
{
    const auto refuse = [&] {
        return fail(error, fileTr("%1 leads out of the folder %2: it is neither read nor written.")
                               .arg(native(path), native(folder)));
    };
    if (liesInsideWithoutLinks(path, folder))
        return true;
    // Links are followed one by one: a dangling link still leads where a
    // write would create its target.
    const int maxLinks = 40;
    QFileInfo current(resolvedPath(path));
    for (int links = 0; current.isSymLink(); ++links) {
        const QString target = current.symLinkTarget();
        if (links == maxLinks || target.isEmpty())
            return refuse();
        current.setFile(resolvedPath(target));
    }
    if (!current.filePath().startsWith(resolvedPath(folder) + QLatin1Char('/')))
        return refuse();
    return true;
}

bool checkReadableInsideFolder(const QString &path, const QString &folder, QString *error)
{
    if (!checkInsideFolder(path, folder, error))
        return false;
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return fail(error, fileTr("%1 is not a regular file.").arg(native(path)));
    return true;
}

bool removeContentDirectory(const QString &folder, bool recursive, const QStringList &keptFiles)
{
    if (folder.isEmpty()) {
        LOG_RECORD(LogRecord::Invariant) << "removeContentDirectory without a folder";
        return false;
    }
    QDir dir(folder);
    bool ok = true;
    const QFileInfoList entries = dir.entryInfoList(ALL_ENTRIES);
    for (const QFileInfo &entry : entries) {
        if (isRealDir(entry)) {
            if (!recursive)
                continue;
            const QString prefix = entry.fileName() + QLatin1Char('/');
            QStringList keptInside;
            for (const QString &kept : keptFiles) {
                if (kept.startsWith(prefix))
                    keptInside << kept.mid(prefix.size());
            }
            ok = (keptInside.isEmpty() ? QDir(entry.filePath()).removeRecursively()
                                       : removeContentDirectory(entry.filePath(), true, keptInside)) &&
                 ok;
        } else if (!keptFiles.contains(entry.fileName())) {
            ok = dir.remove(entry.fileName()) && ok;
        }
    }
    return ok;
}

void removeEmptyDirs(const QString &folder, bool keepRoot)
{
    if (folderExists(folder))
        removeEmptyTree(folder, !keepRoot);
}

bool copyDir(const QString &source, const QString &target, bool recursive, QString *error)
{
    if (!folderExists(source))
        return fail(error, fileTr("The folder %1 does not exist.").arg(native(source)));
    const QString from = resolvedPath(source);
    const QString to = resolvedPath(target);
    if (to == from || (recursive && to.startsWith(from + QLatin1Char('/'))))
        return fail(error, fileTr("The folder %1 cannot be copied into itself.").arg(native(source)));
    return copyTree(from, to, recursive, error);
}

QString md5(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

QString fileSizeToString(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

bool checkWritingRightInFolder(const QString &folder, const QString &name, QString *error)
{
    if (!name.isEmpty() && (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
                            name == QLatin1String(".") || name == QLatin1String("..")))
        return fail(error, fileTr("%1 is not a valid folder name.").arg(name));
    const QString target = name.isEmpty() ? folder : QDir(folder).filePath(name);
    const QString existing = deepestExisting(target);
    if (!QFileInfo(existing).isDir())
        return fail(error, fileTr("%1 is not a folder.").arg(native(existing)));
    // Permission bits do not tell about read-only mounts or access lists,
    // nor an empty entry about a full disk: writing a byte into a file does,
    // under a name of the program's writes, which a stop before its removal
    // leaves for the folder's next cleaning.
    QFile probe(QDir(existing).filePath(newPartialWriteName()));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(error,
                    fileTr("The folder %1 is not writable: %2").arg(native(existing), probe.errorString()));
    const bool written = probe.putChar('\n') && probe.flush();
    const QString reason = written ? QString() : writeFailureReason(&probe);
    probe.close();
    probe.remove();
    return written ||
           fail(error, fileTr("The folder %1 cannot take a file: %2").arg(native(existing), reason));
}

bool checkFileName(const QString &name, QString *error, int maxLength)
{
    if (name.trimmed().isEmpty())
        return fail(error, fileTr("The name cannot be empty."));
    if (name != name.trimmed())
        return fail(error, fileTr("The name \"%1\" cannot begin or end with a blank.").arg(name));
    if (name.size() > maxLength)
        return fail(error, fileTr("The name cannot be longer than %1 characters.").arg(maxLength));
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return fail(error, fileTr("\"%1\" is not a valid name.").arg(name));
    static const QString reserved = QStringLiteral("/\\<>:\"|?*");
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return fail(error, fileTr("The name cannot hold control characters."));
        if (reserved.contains(c))
            return fail(error,
                        fileTr("The name \"%1\" cannot hold \"%2\": names cannot hold / \\ < > : \" | ? *.")
                            .arg(name, c));
    }
    return true;
}

QString elidedFolder(const QString &path, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    const bool trailingSlash = path.endsWith(QLatin1Char('/'));
    QStringList parts = (trailingSlash ? path.chopped(1) : path).split(QLatin1Char('/'));
    const int headCount = parts.value(0).isEmpty() ? 2 : 1;
    const QString head = parts.mid(0, headCount).join(QLatin1Char('/'));
    const QString ellipsis = QStringLiteral("/") + QChar(0x2026) + QStringLiteral("/");
    for (int tail = parts.size() - headCount - 1; tail >= 1; --tail) {
        QString text = head + ellipsis + joinTail(parts, tail);
        if (trailingSlash)
            text += QLatin1Char('/');
        if (metrics.horizontalAdvance(text) <= width)
            return text;
    }
    return metrics.elidedText(path, Qt::ElideMiddle, width);
}

} // namespace FileUtils
