#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AtomicFile;
class QFile;
class QFileDevice;
class QFontMetrics;
class QIODevice;

// File and folder helpers. Failures are values: false or an empty result, with
// the reason in the optional error text. Files are written atomically: a
// failed write leaves the former file in place.
namespace FileUtils {

// Whether a write waits until its content is on the disk before it replaces
// the former file. Files the user cares about do. Files made again from
// them (the generated site) need not: a crash of the program still leaves
// the former or the new content, never a part, and the caller that records
// them as written calls flushFiles first, once for all of them.
enum class DiskSync { Wait, Deferred };

// A write puts the new content into a file of a name of its own beside the
// file, ".trvo-part-", the writing process's id and "-", then 16 hexadecimal
// digits (lower case), and renames it over the file once complete
// (AtomicFile): a write cut short (the program killed, the system stopped)
// leaves a file of such a name, and nothing else makes one. Whether the name
// (without folder) is one; older versions wrote the name without the id.
bool isPartialWriteName(const QString &fileName);
// A new such name of this process, its digits drawn at random.
QString newPartialWriteName();
// Whether the name (without folder) is one of a write whose writer still
// runs on this computer (a name without the writer's id names none).
bool isPartialWriteUnderWay(const QString &fileName);
// Removes the file at path when it is a write cut short: a file (not a
// link) of such a name whose writer no longer runs, or whose name (an older
// one) names no writer. A write under way, in this process or another, is
// left alone. True when nothing of it is left to look after (removed, gone,
// or no such write).
bool removeAbandonedPartialWrite(const QString &path);
// Removes the writes cut short (removeAbandonedPartialWrite) in folder (and
// its sub-folders with recursive). The paths removed.
QStringList removePartialWrites(const QString &folder, bool recursive);

// Why writing into file failed, as the system says it (a full disk: no
// space left on the device). Qt keeps no reason of a write the system cut
// short part way, which the disk filling up during it does: the system is
// then asked once more by one byte written at the file's end. For a file
// given up after its failed write only, still open.
QString writeFailureReason(QFileDevice *file);

// The whole content; empty on failure (resource paths ":/..." work too).
QByteArray readFileContent(const QString &path, QString *error = nullptr);
// Opens file read-only on path when path is a regular file (a link to one
// included). Any other kind of file (a pipe, a device, a folder) is refused
// without being opened, and nothing waits on one swapped in meanwhile: a
// named pipe would hold the reader until a writer comes. The reason in error
// otherwise.
bool openRegularFile(QFile &file, const QString &path, QString *error = nullptr);
// Replaces the file with content, creating the folders on the way.
bool writeFileContent(const QString &path, const QByteArray &content, QString *error = nullptr,
                      DiskSync sync = DiskSync::Wait);
// Writes the content as writeFileContent does, but leaves it beside the
// file, closed under its partial-write name: the write, to commit (or
// discard) later (AtomicFile); null with the reason in error.
std::unique_ptr<AtomicFile> stageFileContent(const QString &path, const QByteArray &content,
                                             QString *error = nullptr, DiskSync sync = DiskSync::Wait);
// Copies what is left to read of from into to, SEGMENTED_COPY_SIZE bytes at a
// time, so that memory does not grow with the size of what is copied. With a
// cap of 0 or more it stops, failing, as soon as more than cap bytes come.
// copied receives the count of bytes written, error the reason of a failure.
// proceed (when given) is asked after each segment written whether to go on:
// false stops the copy, a failure with an empty error.
bool segmentedCopy(QIODevice *from, QIODevice *to, qint64 cap = -1, qint64 *copied = nullptr,
                   QString *error = nullptr, const std::function<bool()> &proceed = nullptr);
const qint64 SEGMENTED_COPY_SIZE = 10000000;
// Copies source onto target, replacing target, creating its folders.
bool forceCopy(const QString &source, const QString &target, QString *error = nullptr,
               DiskSync sync = DiskSync::Wait);
// Puts the files (paths relative to folder) onto the disk: one by one when
// they are few, else everything written on the folder's file system at once.
bool flushFiles(const QString &folder, const QStringList &files, QString *error = nullptr);
// Puts the entries of folder (the names of its files) onto the disk: a file
// just renamed into it is found there after the system stops.
bool flushFolderEntries(const QString &folder, QString *error = nullptr);
// Beyond this count flushFiles flushes the whole file system: one pass
// costs less than a wait per file.
const int FLUSH_ONE_BY_ONE_MAX = 32;
// Creates the folders of path: path itself when it ends with "/", else the
// folder of the file it names.
bool fileMkPath(const QString &path);
bool folderExists(const QString &path);
// True for an existing folder without any entry (hidden ones count).
bool directoryIsEmpty(const QString &path);

// Paths of the files under folder relative to it, with "/", sorted; hidden
// files and links to files included, links to folders not followed, a
// folder of the built-in resources (":/...") listed too. nameFilters as
// QDir's.
QStringList listFilesInFileSystem(const QString &folder, bool recursive,
                                  const QStringList &nameFilters = QStringList());
// Whether path lies inside folder (not folder itself) once every link on
// the way is followed, the path's own link chain included, dangling or not:
// where reading, writing or removing through the path would act. The path
// need not exist. error tells that the path is refused otherwise.
bool checkInsideFolder(const QString &path, const QString &folder, QString *error = nullptr);
// Whether reading path can only read a regular file of folder: the path
// lies inside the folder once every link is followed (checkInsideFolder),
// and names a regular file there (a link to one included), or nothing yet,
// whose reading fails as for any missing file. A pipe, a device or a
// folder is refused too. The files of a folder received from elsewhere are
// read only so. error tells why the path is refused otherwise.
bool checkReadableInsideFolder(const QString &path, const QString &folder, QString *error = nullptr);
// Removes every entry of folder; with recursive false only its files. Links
// are removed, never followed. The folder itself stays, and so do the files
// named in keptFiles (paths relative to folder, with "/") and, with
// recursive, the folders on their way.
bool removeContentDirectory(const QString &folder, bool recursive,
                            const QStringList &keptFiles = QStringList());
// Removes the empty folders under folder, deepest first; folder itself too
// when it ends up empty and keepRoot is false.
void removeEmptyDirs(const QString &folder, bool keepRoot);
// Copies the files of source into target (created), and with recursive its
// sub-folders too. Refuses a target inside the source. Stops at the first
// failure.
bool copyDir(const QString &source, const QString &target, bool recursive = true, QString *error = nullptr);

// MD5 of the content as lower-case hexadecimal; empty when unreadable.
QString md5(const QString &path);
// "1.5 KB"-style text of a size in bytes.
QString fileSizeToString(qint64 bytes);
// Whether a folder name (one path component; none when empty) can be created
// or written in folder: the deepest existing folder on the way must be a
// writable folder.
bool checkWritingRightInFolder(const QString &folder, const QString &name, QString *error = nullptr);
const int MAX_FILE_NAME_LENGTH = 100;
// Whether a name typed by the user can be one file or folder name, the same
// on every system: not empty, no blank at either end, at most maxLength
// characters, not "." nor "..", no separator, control character nor one of
// < > : " | ? *. The reason in error otherwise.
bool checkFileName(const QString &name, QString *error = nullptr, int maxLength = MAX_FILE_NAME_LENGTH);
// The path shortened to width by replacing middle folders with "…", keeping
// its first and last components as long as they fit.
QString elidedFolder(const QString &path, const QFontMetrics &metrics, int width);

} // namespace FileUtils
