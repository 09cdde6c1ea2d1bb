/*
 * Exports project folders to archives and imports them again, checking the results with unzip and
 * Python's zipfile so that the format is not judged by the code that wrote it. Two helpers fill
 * the map the export and import jobs take and read success, error and folder name back from it.
 * Some tests call the unzip step directly, to set its limits or its text decoding. Each test works
 * in its own temporary folder, and many compare the folder's contents before and after, so that
 * leftovers of a failed job show up.
 */
#include "AppTestMain.h"
#include "ArchiveTestSupport.h"
#include "FileSizeLimit.h"
#include "FileUtils.h"
#include "ImportExport/ProjectImportExport.h"
#include "LogCapture.h"
#include "LogRecord.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "ProjectFileLocker.h"
#include "ProjectTestHelpers.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The archive format as other zip tools read it, and the import of archives,
// hostile ones included, through the jobs the export and import dialogs run.
class TestProjectArchives : public QObject
{
    Q_OBJECT

private slots:
    void formatAsZipToolsReadIt();
    // Qt Test runs a function ending in _data before the test of the same name, then runs the test
    // once for each row it added.
    void archivedDocument_data();
    void archivedDocument();
    void importedDocument_data();
    void importedDocument();
    void exportReplacesAnOlderArchive();
    void failedExportKeepsTheOlderArchive();
    void importedFolderName_data();
    void importedFolderName();
    void archiveOfAnotherProgram();
    void hostileArchive_data();
    void hostileArchive();
    void ourArchiveIsReadOnce();
    void exportIntoTheProjectsOwnFolder();
    void aFullDiskIsNamedAsTheReason_data();
    void aFullDiskIsNamedAsTheReason();
};

namespace {

// Zip stores times in steps of two seconds, so the seconds are even: 8 comes back as 8, while 9
// could not.
const QDateTime FILE_TIME(QDate(2021, 5, 27), QTime(14, 5, 8));

// Runs the export job as the export dialog runs it.
bool exportArchive(const QString &projectFolder, const QString &archive, bool keepPublicationSettings,
                   QString *error = nullptr)
{
    // The map carries the input and the result alike: the job writes its error and success entries
    // into it. The error starts empty, so a success reads as an empty message.
    QVariantMap map{{ARCHIVE_KEY_PROJECT_PATH, projectFolder},
                    {ARCHIVE_KEY_PROJECT_NAME, QStringLiteral("Site")},
                    {ARCHIVE_KEY_ARCHIVE, archive},
                    {ARCHIVE_KEY_ERROR, QString()},
                    {ARCHIVE_KEY_KEEP_PUBLICATION, keepPublicationSettings}};
    ProjectImportExport::exportArchiveWorker(map);
    if (error)
        *error = map.value(ARCHIVE_KEY_ERROR).toString();
    // A success entry the job never set reads as false, so a job that stops early counts as
    // failed.
    return map.value(ARCHIVE_KEY_SUCCESS).toBool();
}

// Runs the import job as the project manager runs it; the created folder's
// name, empty on failure.
QString importArchive(const QString &archive, const QString &destination, const QString &proposition,
                      QString *error = nullptr)
{
    // The proposition is the folder name the caller would like. The name really used comes back in
    // the new project entry and may differ, for example "Site (1)" when "Site" is taken.
    QVariantMap map{{ARCHIVE_KEY_DESTINATION, destination},
                    {ARCHIVE_KEY_ARCHIVE, archive},
                    {ARCHIVE_KEY_NEW_PROJECT, QString()},
                    {ARCHIVE_KEY_ERROR, QString()},
                    {ARCHIVE_KEY_PROPOSITION, proposition}};
    ProjectImportExport::importArchiveWorker(map, nullptr);
    if (error)
        *error = map.value(ARCHIVE_KEY_ERROR).toString();
    return map.value(ARCHIVE_KEY_SUCCESS).toBool() ? map.value(ARCHIVE_KEY_NEW_PROJECT).toString()
                                                   : QString();
}

// Python's zipfile view of an archive: one line per entry, "name|method|
// year-month-day hh:mm:ss", then "Été/café.txt" read back.
const char *const PYTHON_LISTING = R"(import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
for i in z.infolist():
    print("%s|%d|%04d-%02d-%02d %02d:%02d:%02d" % ((i.filename, i.compress_type) + i.date_time))
print(z.read("\u00c9t\u00e9/caf\u00e9.txt").decode("utf-8"))
)";

// Writes the archive of a folder as an older version wrote it: every file
// as it is, the project document included.
const char *const PYTHON_ZIP_FOLDER = R"(import os, sys, zipfile
folder, path = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
    archive.comment = b"Site#codec#UTF-8"
    for root, _, files in os.walk(folder):
        for name in files:
            full = os.path.join(root, name)
            archive.write(full, os.path.relpath(full, folder))
)";

// The e2e fixture's project document with an FTP and an SMTP password kept in
// clear by an older version, a chosen FTP publication and an account of the
// restricted access with its bcrypt hash.
QByteArray documentWithSecrets()
{
    QByteArray document =
        FileUtils::readFileContent(QFINDTESTDATA("../data/projects/e2e_site/trvoproject.xml"));
    const int start = document.indexOf("<publication_settings>");
    // The end lies behind the closing tag, so the replacement covers the whole element with both
    // its tags.
    const int end = document.indexOf("</publication_settings>") + int(qstrlen("</publication_settings>"));
    document.replace(start, end - start,
                     "<publication_settings>\n  <type_publication>1</type_publication>\n"
                     "  <server_settings>\n   <host>ftp.example.org</host>\n   <user>webmaster</user>\n"
                     "   <pwd>ftp-secret</pwd>\n  </server_settings>\n </publication_settings>");
    // This and the next replacement look for the literal empty element. If the fixture spelled it
    // otherwise, replace would change nothing without a word, and the tests for passwords and
    // accounts would miss their data.
    document.replace("<email_settings/>", "<email_settings>\n   <smtp>\n    <host>smtp.example.org</host>\n"
                                          "    <user>mailer</user>\n    <pwd>smtp-secret</pwd>\n   </smtp>\n"
                                          "  </email_settings>");
    document.replace("<accounts type=\"List[RestrictedAccount]\"/>",
                     "<accounts type=\"List[RestrictedAccount]\">\n   <ITEM>\n    <type>0</type>\n"
                     "    <login>anna</login>\n"
                     "    <pwd>$2y$10$abcdefghijklmnopqrstuOCm0cSc0rLhCq4OwCSLcXDHbX4Ur2N1e</pwd>\n"
                     "   </ITEM>\n  </accounts>");
    return document;
}

} // namespace

void TestProjectArchives::formatAsZipToolsReadIt()
{
    ScopedHome home;
    QTemporaryDir dir;
    const QString folder = copyFixtureProject(dir.path());
    QVERIFY(!folder.isEmpty());
    // The accents in folder, file name and content show whether names are stored so that other
    // tools decode them as UTF-8.
    QVERIFY(FileUtils::writeFileContent(folder + QStringLiteral("Été/café.txt"), "crème"));
    QVERIFY(FileUtils::writeFileContent(folder + QStringLiteral("a.lockfile"), "lock"));
    QFile timed(folder + QStringLiteral("Été/café.txt"));
    // The time can only be set on an open file. ReadWrite keeps the content, which WriteOnly alone
    // would truncate, and the time is set after the writing that would have renewed it.
    QVERIFY(timed.open(QIODevice::ReadWrite));
    QVERIFY(timed.setFileTime(FILE_TIME, QFileDevice::FileModificationTime));
    timed.close();
    // The project is open while it is exported.
    Project open(nullptr, folder);
    QVERIFY(open.lockFolder(nullptr));
    // The lock file has to exist at this point, or its absence from the archive would prove
    // nothing.
    QVERIFY(QFile::exists(folder + ProjectFileLocker::lockFileName()));

    const QString archive = dir.path() + QStringLiteral("/Site.trvo");
    QVERIFY(exportArchive(folder, archive, true));

    const ToolRun comment = runTool(QStringLiteral("unzip"), {QStringLiteral("-z"), archive});
    // unzip -z prints the archive's name on the first line and the comment after it, so the
    // comment is the second line.
    QCOMPARE(comment.out.split('\n').value(1), QByteArray("Site#codec#UTF-8"));

    // The archive lies beside the project folder and is not part of this list. What remains after
    // removing the two lock files must match the archive exactly, with nothing missing and nothing
    // extra.
    QStringList expected = FileUtils::listFilesInFileSystem(folder, true);
    expected.removeAll(QStringLiteral("a.lockfile"));
    expected.removeAll(ProjectFileLocker::lockFileName());
    expected.sort();
    const ToolRun python =
        runTool(QStringLiteral("python3"), {QStringLiteral("-c"), PYTHON_LISTING, archive});
    QCOMPARE(python.exitCode, 0);
    const QStringList lines = QString::fromUtf8(python.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList names;
    // The last line is the text of café.txt read back, not an entry, so the loop leaves it out.
    for (const QString &line : lines.mid(0, lines.size() - 1)) {
        const QStringList fields = line.split(QLatin1Char('|'));
        names << fields.value(0);
        // Method 8 is deflate; a file stored without compression would show 0.
        QCOMPARE(fields.value(1), QStringLiteral("8"));
        if (fields.value(0) == QStringLiteral("Été/café.txt"))
            QCOMPARE(fields.value(2), FILE_TIME.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    // Both lists are sorted, as the order of the entries in the archive is not part of the check.
    names.sort();
    QCOMPARE(names, expected);
    QCOMPARE(lines.last(), QStringLiteral("crème"));
    // With -t, unzip extracts each entry in memory and compares its checksum, which the listing
    // above does not do for all of them.
    QVERIFY(runTool(QStringLiteral("unzip"), {QStringLiteral("-tq"), archive}).exitCode == 0);
}

void TestProjectArchives::archivedDocument_data()
{
    QTest::addColumn<bool>("keepPublicationSettings");
    QTest::addColumn<QByteArray>("publicationType");
    QTest::addColumn<bool>("keepsServer");
    // The document written by the test has publication type 1, so a 0 in the archive can only come
    // from the defaults put in by the export.
    QTest::newRow("publication settings left out: the defaults") << false << QByteArray("0") << false;
    QTest::newRow("publication settings kept") << true << QByteArray("1") << true;
}

void TestProjectArchives::archivedDocument()
{
    QFETCH(bool, keepPublicationSettings);
    QFETCH(QByteArray, publicationType);
    QFETCH(bool, keepsServer);
    ScopedHome home;
    QTemporaryDir dir;
    const QString folder = copyFixtureProject(dir.path());
    const QString documentPath = folder + Project::projectFileName();
    QVERIFY(FileUtils::writeFileContent(documentPath, documentWithSecrets()));
    // The export drops passwords from the archived document only. The one in the project folder
    // must stay as it is, which the checksum shows.
    const QString before = FileUtils::md5(documentPath);

    const QString archive = dir.path() + QStringLiteral("/Site.trvo");
    QVERIFY(exportArchive(folder, archive, keepPublicationSettings));

    QCOMPARE(FileUtils::md5(documentPath), before);
    const QByteArray archived = archivedEntry(archive, Project::projectFileName());
    QVERIFY(archived.contains("<type_publication>" + publicationType + "</type_publication>"));
    // One comparison serves both rows: the FTP host must be there when the settings are kept and
    // gone when they are not.
    QCOMPARE(archived.contains("ftp.example.org"), keepsServer);
    // Both passwords are left out even in the row that keeps the publication settings. The SMTP
    // host belongs to the email settings and stays in either case, and so does the account's
    // bcrypt hash, although its element is also named pwd.
    QVERIFY(!archived.contains("ftp-secret"));
    QVERIFY(!archived.contains("smtp-secret"));
    QVERIFY(archived.contains("smtp.example.org"));
    QVERIFY(archived.contains("<pwd>$2y$10$abcdefghijklmnopqrstuOCm0cSc0rLhCq4OwCSLcXDHbX4Ur2N1e</pwd>"));
    // Still a project document that reads.
    const QString copy = dir.path() + QStringLiteral("/archived.xml");
    QVERIFY(FileUtils::writeFileContent(copy, archived));
    ProjectData document;
    QVERIFY(document.read(copy));
    QCOMPARE(document.restrictedAccess().accounts().size(), 1);
}

void TestProjectArchives::importedDocument_data()
{
    QTest::addColumn<bool>("withPasswords");
    QTest::newRow("an older version's passwords in clear: left out, the rest kept") << true;
    QTest::newRow("no password: the document as archived, byte for byte") << false;
}

// An archive of an older version carries the connections' passwords in clear
// in its project document: the imported project's document holds none. The
// site's own accounts keep their hashes.
void TestProjectArchives::importedDocument()
{
    QFETCH(bool, withPasswords);
    ScopedHome home;
    QTemporaryDir dir;
    const QString folder = copyFixtureProject(dir.path());
    const QString documentPath = folder + Project::projectFileName();
    if (withPasswords)
        QVERIFY(FileUtils::writeFileContent(documentPath, documentWithSecrets()));
    const QByteArray archived = FileUtils::readFileContent(documentPath);
    const QString archive = dir.path() + QStringLiteral("/Older.trvo");
    // Python builds the archive because the export would already have removed the passwords. The
    // comment it sets names our codec, so the import treats the archive as one of ours.
    const ToolRun zip =
        runTool(QStringLiteral("python3"), {QStringLiteral("-c"), PYTHON_ZIP_FOLDER, folder, archive});
    QVERIFY2(zip.exitCode == 0, zip.err.constData());

    const QString destination = dir.path() + QStringLiteral("/imported/");
    QString error;
    // The destination does not exist yet; the import has to create it along with the project
    // folder.
    QCOMPARE(importArchive(archive, destination, QStringLiteral("Older"), &error), QStringLiteral("Older"));
    const QByteArray imported =
        FileUtils::readFileContent(destination + QStringLiteral("Older/") + Project::projectFileName());
    // Without a password there is nothing to remove, and the document must not be written anew:
    // even a change of whitespace would fail here.
    if (!withPasswords) {
        QCOMPARE(imported, archived);
        return;
    }
    QVERIFY(!imported.contains("ftp-secret"));
    QVERIFY(!imported.contains("smtp-secret"));
    QVERIFY(imported.contains("<host>ftp.example.org</host>"));
    QVERIFY(imported.contains("<host>smtp.example.org</host>"));
    QVERIFY(imported.contains("<pwd>$2y$10$abcdefghijklmnopqrstuOCm0cSc0rLhCq4OwCSLcXDHbX4Ur2N1e</pwd>"));
    ProjectData document;
    QVERIFY(document.read(destination + QStringLiteral("Older/") + Project::projectFileName()));
    QCOMPARE(document.restrictedAccess().accounts().size(), 1);
    // Only the password leaves the server settings; the user name beside it is still read from the
    // document.
    QCOMPARE(document.publicationSettings().serverSettings().user(), QStringLiteral("webmaster"));
}

void TestProjectArchives::exportReplacesAnOlderArchive()
{
    ScopedHome home;
    QTemporaryDir dir;
    const QString folder = copyFixtureProject(dir.path());
    const QString archive = dir.path() + QStringLiteral("/Site.trvo");
    // The old content is not a zip at all, so the unzip test below passes only if the file was
    // replaced as a whole.
    QVERIFY(FileUtils::writeFileContent(archive, "an older archive"));
    // A user's file named like a work file beside the archive is left alone.
    const QString userFile = archive + QStringLiteral(".part");
    QVERIFY(FileUtils::writeFileContent(userFile, "a user file"));
    QVERIFY(exportArchive(folder, archive, false));
    QVERIFY(runTool(QStringLiteral("unzip"), {QStringLiteral("-tq"), archive}).exitCode == 0);
    QCOMPARE(FileUtils::readFileContent(userFile), QByteArray("a user file"));
    // The project is a folder and does not appear in a list of files. The two names are thus all
    // that may lie here, and a work file left by the export would be a third.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("Site.trvo"), QStringLiteral("Site.trvo.part")}));
}

void TestProjectArchives::failedExportKeepsTheOlderArchive()
{
    ScopedHome home;
    QTemporaryDir dir;
    const QString folder = copyFixtureProject(dir.path());
    // The unclosed element makes the document unreadable as XML, so the export fails while
    // preparing it. The message must name this document.
    QVERIFY(FileUtils::writeFileContent(folder + Project::projectFileName(), "<project><unclosed>"));
    const QString archive = dir.path() + QStringLiteral("/Site.trvo");
    QVERIFY(FileUtils::writeFileContent(archive, "an older archive"));
    QString error;
    QVERIFY(!exportArchive(folder, archive, false, &error));
    QVERIFY2(error.contains(Project::projectFileName()), qPrintable(error));
    QCOMPARE(FileUtils::readFileContent(archive), QByteArray("an older archive"));
    // The older archive is the only file left, so the failed export has also removed its work
    // file, if it made one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Site.trvo")});
}

void TestProjectArchives::importedFolderName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("proposition");
    // The names expected from importing the same archive once per element, in order. The folders
    // found are sorted before the comparison, so the list has to be in sorted order too.
    QTest::addColumn<QStringList>("created");
    const QString long110(110, QLatin1Char('n'));
    QTest::newRow("imported twice: numbered") << "export"
                                              << "Site" << QStringList{"Site", "Site (1)"};
    QTest::newRow("no proposition: the comment's name") << "export"
                                                        << "" << QStringList{"Site"};
    QTest::newRow("110 characters: kept") << "export" << long110 << QStringList{long110};
    // Together with the row above, this places the longest accepted name between 110 and 128
    // characters. A longer one is not cut but replaced by the fixed name.
    QTest::newRow("129 characters: replaced")
        << "export" << QString(129, QLatin1Char('n')) << QStringList{"imported_project"};
    QTest::newRow("no proposition, no name in the comment") << "unnamed"
                                                            << "" << QStringList{"imported_project"};
    QTest::newRow("a path in the comment") << "traversal_name"
                                           << "" << QStringList{"imported_project"};
    // A proposition that is a path falls back to the fixed name, not to the "Site" in the
    // archive's comment.
    QTest::newRow("a path as proposition") << "export"
                                           << "../x" << QStringList{"imported_project"};
}

void TestProjectArchives::importedFolderName()
{
    QFETCH(QString, kind);
    QFETCH(QString, proposition);
    QFETCH(QStringList, created);
    ScopedHome home;
    QTemporaryDir dir;
    const QString archive = dir.path() + QStringLiteral("/Site.trvo");
    // Rows of kind "export" use an archive from the real export job, whose comment holds the name
    // "Site". The other kinds are crafted archives with an unusual comment.
    if (kind == QStringLiteral("export"))
        QVERIFY(exportArchive(copyFixtureProject(dir.path()), archive, false));
    else
        QVERIFY(makeTestArchive(kind, archive));
    const QString destination = dir.path() + QStringLiteral("/imported/");
    for (const QString &name : created) {
        QString error;
        QCOMPARE(importArchive(archive, destination, proposition, &error), name);
        QCOMPARE(error, QString());
    }
    QStringList folders = ProjectImportExport::listSubfolderNames(destination);
    folders.sort();
    // The whole destination is compared, so an import that left an additional folder behind would
    // fail as well.
    QCOMPARE(folders, created);
    if (kind == QStringLiteral("export")) {
        // A page of the first imported copy is compared with the one in the source project, to
        // show that the content arrived and not only the folder. Crafted archives hold no such
        // page.
        QCOMPARE(
            FileUtils::md5(destination + created.first() + QStringLiteral("/pages/") +
                           QStringLiteral("46bf9734d3c9481e9a08c40057c0c02b.xml")),
            FileUtils::md5(dir.path() + QStringLiteral("/Site/pages/46bf9734d3c9481e9a08c40057c0c02b.xml")));
    }
}

void TestProjectArchives::archiveOfAnotherProgram()
{
    ScopedHome home;
    QTemporaryDir dir;
    const QString archive = dir.path() + QStringLiteral("/old.zip");
    QVERIFY(makeTestArchive(QStringLiteral("no_codec"), archive));
    const QString destination = dir.path() + QStringLiteral("/imported/");
    QString name;
    QString error;
    // Asked to read the archive as UTF-8, the unzip step refuses one whose comment does not name
    // the codec.
    QVERIFY(!ProjectImportExport::unzipArchive(destination, archive, &name, &error, QStringLiteral("Older"),
                                               true));
    QCOMPARE(error, QStringLiteral("Bad codec for ") + archive);

    // The whole job accepts the same archive, because it tries again without UTF-8 after that
    // refusal. The archive's own folder "Old site" is kept inside the new project folder.
    QCOMPARE(importArchive(archive, destination, QStringLiteral("Older"), &error), QStringLiteral("Older"));
    QCOMPARE(FileUtils::readFileContent(destination + QStringLiteral("Older/Old site/index.html")),
             QByteArray("<html></html>"));
}

void TestProjectArchives::hostileArchive_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // The space the import leaves free on the disk.
    QTest::addColumn<qint64>("keepFree");
    // The kind selects the crafted archive and the reason is a part of the message expected. Rows
    // that do not test the disk space ask for 0 bytes to be kept free.
    QTest::newRow("parent folder") << "traversal"
                                   << "Unsafe entry ../evil.txt" << qint64(0);
    QTest::newRow("absolute path") << "absolute"
                                   << "Unsafe entry /abs.txt" << qint64(0);
    QTest::newRow("drive") << "drive"
                           << "Unsafe entry C:/x.txt" << qint64(0);
    // The C++ escapes stand for a\..\..\b. Backslashes have to count as separators, or the two
    // parent parts would pass as one odd file name.
    QTest::newRow("parent folders with backslashes") << "backslash_traversal"
                                                     << "Unsafe entry a\\..\\..\\b" << qint64(0);
    QTest::newRow("dot component") << "dot_part"
                                   << "Unsafe entry a/./b.txt" << qint64(0);
    QTest::newRow("empty component") << "empty_part"
                                     << "Unsafe entry a//b.txt" << qint64(0);
    // The \a is the C++ escape for the bell character, so the entry is an "a", a bell and "b.txt",
    // and the message is expected to contain the same character.
    QTest::newRow("control character") << "control_character"
                                       << "Unsafe entry a\ab.txt" << qint64(0);
    QTest::newRow("link to /etc/passwd") << "symlink"
                                         << "Unsafe entry passwd" << qint64(0);
    QTest::newRow("more entries than the limit") << "eleven_entries"
                                                 << "More than 10 entries" << qint64(0);
    // The limit of 1048576 bytes is 1 MiB, which five MiB of zeros exceed once unpacked, however
    // small they are when compressed.
    QTest::newRow("more bytes than the limit") << "five_mib_of_zeros"
                                               << "More than 1048576 bytes" << qint64(0);
    QTest::newRow("entry longer than it says: what was written is removed")
        << "lying_size"
        << "can't extract big.txt: its content is not the one its header gives" << qint64(0);
    // This archive is a valid one. Keeping 2 to the power of 60 bytes free is more than a disk
    // offers, so the check for space must refuse it.
    QTest::newRow("more bytes than the disk can take beyond what it keeps free")
        << "honest"
        << "Not enough free space to extract" << (qint64(1) << 60);
}

void TestProjectArchives::hostileArchive()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(qint64, keepFree);
    ScopedHome home;
    QTemporaryDir dir;
    const QString archive = dir.path() + QStringLiteral("/hostile.trvo");
    QVERIFY(makeTestArchive(kind, archive));
    // Deep enough that two levels up are still inside the temporary folder.
    const QString destination = dir.path() + QStringLiteral("/a/b/c/imported/");
    QVERIFY(QDir().mkpath(destination));
    // Taken after the archive and the destination were made, so any difference later comes from
    // the import.
    const QStringList before = treeOf(dir.path());
    // At most 10 entries, at most 1 shifted by 20, or 1048576, unpacked bytes, and the free space
    // the row asks for. The small limits let small archives exceed them.
    const ProjectImportExport::Limits limits{10, qint64(1) << 20, keepFree};

    // The import job may read an archive a second time without UTF-8, so the refusal has to hold
    // for either decoding.
    for (const bool utf8 : {true, false}) {
        QString name;
        QString error;
        QVERIFY(!ProjectImportExport::unzipArchive(destination, archive, &name, &error,
                                                   QStringLiteral("Site"), utf8, limits));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }
    // The negative lookahead keeps the paths that do not start with a/b/c/imported/, so a file
    // written beside or above the destination would appear in this list.
    QStringList outside =
        treeOf(dir.path()).filter(QRegularExpression(QStringLiteral("^(?!a/b/c/imported/)")));
    QCOMPARE(outside, before);
    // Nothing of a refused archive stays.
    QCOMPARE(treeOf(destination), QStringList());
    QVERIFY(treeOf(dir.path()).filter(QStringLiteral("passwd")).isEmpty());
    QVERIFY(treeOf(dir.path()).filter(QStringLiteral("evil")).isEmpty());
}

// An archive naming our codec that fails once extraction began is not read a
// second time: the import says why and leaves nothing.
void TestProjectArchives::ourArchiveIsReadOnce()
{
    ScopedHome home;
    QTemporaryDir dir;
    const QString archive = dir.path() + QStringLiteral("/hostile.trvo");
    QVERIFY(makeTestArchive(QStringLiteral("lying_size"), archive));
    const QString destination = dir.path() + QStringLiteral("/imported/");
    QString error;
    // The capture has to exist before the import runs, or a second reading would go unrecorded and
    // the count of 0 below would mean nothing.
    LogCapture log;
    // The archive is refused for a size found wrong during extraction, not for its codec. An empty
    // name means that the job failed.
    QCOMPARE(importArchive(archive, destination, QStringLiteral("Site"), &error), QString());
    QVERIFY2(error.contains(QLatin1String("can't extract big.txt")), qPrintable(error));
    QCOMPARE(log.count(LogRecord::Trace, QStringLiteral("read again without UTF-8")), 0);
    QCOMPARE(ProjectImportExport::listSubfolderNames(destination), QStringList());
}

// Exported into its own folder, again and again: an archive holds neither
// itself nor the archives lying at the project's root, so that an import
// never brings them back. An archive further down is a file of the project.
void TestProjectArchives::exportIntoTheProjectsOwnFolder()
{
    ScopedHome home;
    QTemporaryDir dir;
    const QString folder = copyFixtureProject(dir.path());
    QVERIFY(
        FileUtils::writeFileContent(folder + QStringLiteral("downloads/site.trvo"), "offered for download"));
    // Listed before any archive is put at the root, while downloads/site.trvo is already there. It
    // is therefore the list each export must reproduce.
    const QStringList projectFiles = FileUtils::listFilesInFileSystem(folder, true);
    QVERIFY(projectFiles.contains(QStringLiteral("downloads/site.trvo")));
    // The suffix is in capitals, so leaving out archives at the root must not depend on the case
    // of the letters.
    QVERIFY(FileUtils::writeFileContent(folder + QStringLiteral("Older.TRVO"), "an archive of another day"));

    const QString first = folder + QStringLiteral("Site_1.trvo");
    const QString second = folder + QStringLiteral("Site_2.trvo");
    // The third run replaces Site_1.trvo while Site_2.trvo and Older.TRVO lie beside it, so the
    // archive's own older self and the others must all be left out.
    for (const QString &archive : {first, second, first}) {
        QString error;
        QVERIFY2(exportArchive(folder, archive, false, &error), qPrintable(error));
        // unzip -Z1 prints the entry names alone, one per line, without header or totals.
        QStringList entries =
            QString::fromUtf8(runTool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive}).out)
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        entries.sort();
        QCOMPARE(entries, projectFiles);
    }
}

void TestProjectArchives::aFullDiskIsNamedAsTheReason_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::newRow("an export refused as the archive grows") << true;
    QTest::newRow("an import refused as an entry is extracted") << false;
}

// The disk fills during the job: its message gives the system's reason, not
// the zip library's code, and nothing of the job stays.
void TestProjectArchives::aFullDiskIsNamedAsTheReason()
{
    QFETCH(bool, exporting);
    ScopedHome home;
    QTemporaryDir dir;
    const QString folder = copyFixtureProject(dir.path());
    const QString archive = dir.path() + QStringLiteral("/Site.trvo");
    const QString destination = dir.path() + QStringLiteral("/imported/");
    // The import needs a complete archive, which is made before the limit below applies.
    if (!exporting)
        QVERIFY(exportArchive(folder, archive, false));
    QVERIFY(QDir().mkpath(destination));
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QString error;
    bool done = true;
    {
        // A limit on file size plays the part of the full disk: a write beyond it fails with
        // EFBIG, the reason expected in the message. The block ends the limit before the checks.
        const FileSizeLimit full(1024);
        QVERIFY(full.isActive());
        // The import returns the created folder's name, so an empty one is turned into false and
        // both jobs can share the check below.
        done = exporting ? exportArchive(folder, archive, false, &error)
                         : !importArchive(archive, destination, QStringLiteral("Copy"), &error).isEmpty();
    }
    QVERIFY(!done);
    QVERIFY2(error.contains(qt_error_string(EFBIG)), qPrintable(error));
    QVERIFY2(!error.contains(QStringLiteral("API error")), qPrintable(error));
    // Hidden files are listed too, so a work file whose name starts with a dot would be noticed.
    // The list does not go into subfolders, which is why the destination is checked separately.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QVERIFY(ProjectImportExport::listSubfolderNames(destination).isEmpty());
}

APP_TEST_MAIN(TestProjectArchives)
#include "tst_projectarchives.moc"
