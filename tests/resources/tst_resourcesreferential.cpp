/*
 * Imports files and pictures through a project's resources handler and through the import job,
 * then checks the index in memory, its XML file and the stored copies. A successful add() puts an
 * entry in the index and a copy named by its uid in the resources folder; save() writes the index
 * file, and reload() or a new loadProject() reads it back. Between these steps the tests alter
 * sources, copies or XML to see what is refused, restored or left as it was. Closing a project
 * purges unused resources, so the order of save, close and load matters.
 */
#include "AppTestMain.h"
#include "FolderFingerprint.h"
#include "LogCapture.h"
#include "Project/AppSettings.h"
#include "Project/ImageParametersAppSettings.h"
#include "ResourceFixture.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourceHandlers/ReferentielFiles/ResourceImportJob.h"
#include "ThreadWorker.h"

#include <QImage>
#include <QXmlStreamReader>

namespace {

// Plain ints, because the data tables stream them into int columns, where QtTest demands exactly
// the type of the column.
const int TYPE_IMAGE = RefResourceFileEntry::TYPE_IMAGE;
const int TYPE_FILE = RefResourceFileEntry::TYPE_FILE;

// maxSize bounds the size of an imported picture; without an argument the default maximum applies.
// Tests pass a number when the picture has to exceed the limit or when the limit itself must
// differ.
ImageParametersAppSettings importParameters(int maxSize = ImageParametersAppSettings::UNSET)
{
    ImageParametersAppSettings parameters;
    parameters.setImageImportFormat(maxSize);
    return parameters;
}

// The element paths of an XML text, each with its attributes.
QStringList elementPaths(const QByteArray &xml)
{
    QStringList paths;
    // The elements open at the moment, from the root to the current one. Joined with slashes they
    // give the path: files, ITEM and KEY become files/ITEM/KEY.
    QStringList stack;
    QXmlStreamReader reader(xml);
    // atEnd() also turns true on a parse error, so broken XML ends the loop and yields the paths
    // read up to there.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            stack << reader.name().toString();
            QString path = stack.join(QLatin1Char('/'));
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                // A uid is left out, since a value that differs between elements would give each
                // of them its own path and defeat the folding of repeats below.
                if (attribute.name() != QLatin1String("uid"))
                    path += QStringLiteral(" @%1=%2").arg(attribute.name(), attribute.value());
            }
            // A path is kept once, where it first appears. Two ITEM elements therefore give the
            // same list as one, and the result describes the shape of the file and not its length.
            if (!paths.contains(path))
                paths << path;
        } else if (reader.isEndElement()) {
            stack.removeLast();
        }
    }
    return paths;
}

} // namespace

// The project's referential of imported resources and the import job.
class TestResourcesReferential : public QObject
{
    Q_OBJECT

private slots:
    void sameContentIsImportedOnce_data();
    void sameContentIsImportedOnce();
    void publicationNamesStayUnique_data();
    void publicationNamesStayUnique();
    void publicationPathWithoutUnicode_data();
    void publicationPathWithoutUnicode();
    void indexFileShapeAndReadBack();
    void craftedIndexCannotLeaveTheResourcesFolder();
    void failedImports_data();
    void failedImports();
    void failedCopyLeavesNoEntryAndALaterImportStoresTheFile();
    void missingStoredCopyIsRestoredOnReimport();
    void missingOrBrokenIndex();
    void anIndexThatCannotBeTrustedIsNeitherReadNorWritten_data();
    void anIndexThatCannotBeTrustedIsNeitherReadNorWritten();
    void purgeOnClose();
    void purgeWritesNothingWhenEverythingIsUsed();
    void faviconUsage_data();
    void faviconUsage();
    void importJobResults_data();
    void importJobResults();
    void importJobStopsBetweenFilesOnCancel();
};

void TestResourcesReferential::sameContentIsImportedOnce_data()
{
    QTest::addColumn<int>("secondType");
    QTest::addColumn<int>("secondMax");
    QTest::addColumn<bool>("sameUid");
    QTest::newRow("the same picture from another folder under another name") << TYPE_IMAGE << -1 << true;
    QTest::newRow("the same picture as a file is another resource") << TYPE_FILE << -1 << false;
    // A maximum of 20 lies below the 40 x 30 of the fixture's picture, so the limit matters for
    // what is stored and the two imports cannot share one copy.
    QTest::newRow("the same picture under another maximum size is another resource")
        << TYPE_IMAGE << 20 << false;
}

void TestResourcesReferential::sameContentIsImportedOnce()
{
    QFETCH(int, secondType);
    QFETCH(int, secondMax);
    QFETCH(bool, sameUid);
    ResourceFixture f;
    QVERIFY(f.project);
    const QString first = f.picture(QStringLiteral("a/photo.png"));
    const QString second = f.sources.filePath(QStringLiteral("b/other.png"));
    // A copy of the file and not a second drawing, so both sources surely have the same bytes. The
    // folder is made first because QFile::copy() creates none.
    QVERIFY(QDir().mkpath(QFileInfo(second).path()) && QFile::copy(first, second));

    const ResourceAddedStatus a = f.handler()->add(TYPE_IMAGE, first, importParameters());
    const ResourceAddedStatus b = f.handler()->add(secondType, second, importParameters(secondMax));
    QVERIFY2(a.isSuccess(), qPrintable(a.errorMessage()));
    QVERIFY2(b.isSuccess(), qPrintable(b.errorMessage()));
    QCOMPARE(a.sourcePath(), first);
    QCOMPARE(b.sourcePath(), second);
    // Content, type and maximum size decide whether two imports are one resource; the folder and
    // the name of the source do not. The comparison also fails when the uids agree although the
    // row says they must differ.
    QCOMPARE(a.uid() == b.uid(), sameUid);
    QCOMPARE(f.handler()->index().uids().size(), sameUid ? 1 : 2);
    QVERIFY(QFileInfo::exists(f.storedPath(a.uid())));
    QVERIFY(QFileInfo::exists(f.storedPath(b.uid())));
    // The entry keeps the path of its first import, even when the second import ended at the same
    // entry. Each status, by contrast, reports the path it was called with.
    QCOMPARE(f.handler()->findFile(a.uid())->lastLocalFilePath(), first);
}

void TestResourcesReferential::publicationNamesStayUnique_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("names differing in letter case only")
        << QStringList{"Photo.jpg", "photo.jpg"} << QStringList{"Photo.jpg", "photo1.jpg"};
    // The search for a free name ignores case: PHOTO.JPG finds photo.jpg and photo1.jpg taken and
    // so gets the number 2, but keeps its own spelling.
    QTest::newRow("the first free number wins") << QStringList{"photo.jpg", "photo.jpg", "PHOTO.JPG"}
                                                << QStringList{"photo.jpg", "photo1.jpg", "PHOTO2.JPG"};
    // The second file was given the name readme1, so the third, which really is called that, finds
    // it taken and has a 1 appended to its whole name: readme11.
    QTest::newRow("a name without a dot gets no trailing dot")
        << QStringList{"readme", "readme", "readme1"} << QStringList{"readme", "readme1", "readme11"};
    // The number goes before the last dot only: site.tar, then 1, then .gz.
    QTest::newRow("only the last suffix moves")
        << QStringList{"site.tar.gz", "site.tar.gz"} << QStringList{"site.tar.gz", "site.tar1.gz"};
}

void TestResourcesReferential::publicationNamesStayUnique()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    ResourceFixture f;
    QVERIFY(f.project);
    QStringList published;
    for (int i = 0; i < names.size(); ++i) {
        // The index serves twice: as a folder it lets equal names lie side by side, and as content
        // it keeps the files from being taken for one resource. With i = 1 the source is
        // 1/photo.jpg holding "1".
        const QString path = f.source(QStringLiteral("%1/%2").arg(i).arg(names.at(i)), QByteArray::number(i));
        const ResourceAddedStatus status = f.handler()->add(TYPE_FILE, path, importParameters());
        QVERIFY2(status.isSuccess(), qPrintable(status.errorMessage()));
        published << f.handler()->findFile(status.uid())->publicationName();
        // Asked in capitals, because the lookup by name has to ignore case as the numbering does.
        // If two entries shared a name but for case, one of them would get the uid of the other
        // here.
        QCOMPARE(f.handler()->index().uidOfPublicationName(published.last().toUpper()), status.uid());
    }
    QCOMPARE(published, expected);
}

void TestResourcesReferential::publicationPathWithoutUnicode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("encoded");
    // An escape is the byte in hexadecimal behind an underscore. The blank becomes _20, the
    // underscore is doubled, and é, the UTF-8 bytes C3 A9, becomes _C3_A9; the doubled underscore
    // and the first escape make three underscores in a row.
    QTest::newRow("blank, underscore and accent") << "my file_é.jpg"
                                                  << "my_20file___C3_A9.jpg";
    QTest::newRow("plain ASCII name unchanged") << "photo-1.png"
                                                << "photo-1.png";
    // An underscore introduces an escape, so one that belongs to the name is doubled to keep the
    // two apart.
    QTest::newRow("underscore doubled") << "a_b.png"
                                        << "a__b.png";
    // The percent sign is byte 25 in hexadecimal.
    QTest::newRow("percent sign escaped") << "100%.txt"
                                          << "100_25.txt";
}

void TestResourcesReferential::publicationPathWithoutUnicode()
{
    QFETCH(QString, name);
    QFETCH(QString, encoded);
    ResourceFixture f;
    QVERIFY(f.project);
    const ResourceAddedStatus status = f.handler()->add(TYPE_FILE, f.source(name, "x"), importParameters());
    QVERIFY2(status.isSuccess(), qPrintable(status.errorMessage()));
    const RefResourceFileEntry *entry = f.handler()->findFile(status.uid());
    QCOMPARE(entry->publicationPath(f.project.get()), name);
    // The same entry is asked again after the switch: the name is encoded when the path is
    // requested, from the project's option, so a change of the option needs no new import.
    f.project->projectData().publicationSettings().options().setPublishNoUnicode(true);
    QCOMPARE(entry->publicationPath(f.project.get()), encoded);
}

void TestResourcesReferential::indexFileShapeAndReadBack()
{
    ResourceFixture f;
    QVERIFY(f.project);
    const ResourceAddedStatus picture =
        f.handler()->add(TYPE_IMAGE, f.picture(QStringLiteral("Photo.png")), importParameters());
    // Differs from the picture's name in case only, hence the publication name photo1.png expected
    // further down. The picture has been imported by now, so its source file is no longer needed.
    const ResourceAddedStatus file =
        f.handler()->add(TYPE_FILE, f.source(QStringLiteral("photo.png"), "text"), importParameters());
    QVERIFY(picture.isSuccess() && file.isSuccess());
    QVERIFY(f.handler()->save());

    const QString xmlPath = f.handler()->resourcesXmlPath();
    QCOMPARE(xmlPath, projectFolder(f.dir) + "resources/resources.xml");
    const QStringList paths = elementPaths(fileContent(xmlPath));
    // Two entries were written, yet ITEM appears once, as elementPaths() folds repeats. The order
    // of first appearance counts, so moving a field within the written XML fails here as well.
    QCOMPARE(paths, (QStringList{"ReferentielProjectResources",
                                 "ReferentielProjectResources/files @type=Map[QString]=RefResourceFileEntry",
                                 "ReferentielProjectResources/files/ITEM",
                                 "ReferentielProjectResources/files/ITEM/KEY",
                                 "ReferentielProjectResources/files/ITEM/VAL",
                                 "ReferentielProjectResources/files/ITEM/VAL/type",
                                 "ReferentielProjectResources/files/ITEM/VAL/last_loc_fp",
                                 "ReferentielProjectResources/files/ITEM/VAL/signature",
                                 "ReferentielProjectResources/files/ITEM/VAL/signature/sha1",
                                 "ReferentielProjectResources/files/ITEM/VAL/pub_name",
                                 "ReferentielProjectResources/files/ITEM/VAL/uuid_update"}));
    // A copy of the entry and not a pointer to it: the reload below reads the index anew, and a
    // pointer into the former one could not be relied on.
    const RefResourceFileEntry before = *f.handler()->findFile(file.uid());
    QVERIFY(!before.updateKey().isEmpty());
    QVERIFY(f.handler()->findFile(picture.uid())->updateKey().isEmpty());

    f.reload();
    QCOMPARE(f.handler()->index().uids().size(), 2);
    const RefResourceFileEntry *after = f.handler()->findFile(file.uid());
    QVERIFY(after);
    QCOMPARE(after->getUID(), file.uid());
    QCOMPARE(after->publicationName(), QStringLiteral("photo1.png"));
    QCOMPARE(after->signature(), before.signature());
    QCOMPARE(after->updateKey(), before.updateKey());
    QCOMPARE(after->publicationSubFolder(), QStringLiteral("trvo_res/Files/"));
    QCOMPARE(f.handler()->findFile(picture.uid())->publicationSubFolder(),
             QStringLiteral("trvo_res/Images/"));
    // The index of names is rebuilt: a third photo.png is numbered after both.
    QCOMPARE(f.handler()->index().uidOfPublicationName("PHOTO.PNG"), picture.uid());
    const ResourceAddedStatus third =
        f.handler()->add(TYPE_FILE, f.source(QStringLiteral("c/photo.png"), "other"), importParameters());
    QCOMPARE(f.handler()->findFile(third.uid())->publicationName(), QStringLiteral("photo2.png"));
    // fileUids() returns the TYPE_FILE entries in ascending order, without the picture. The uids
    // are not known in advance, so the expected list is sorted the same way.
    QStringList files{file.uid(), third.uid()};
    files.sort();
    QCOMPARE(f.handler()->fileUids(), files);
}

// The index is edited in two stages. While its key climbs out of the resources folder, the entry
// is dropped on reading, so neither removeFiles() nor the purge on closing reaches the file it
// points to. With the key restored the entry is read, and its publication name is reduced to a
// single file name.
void TestResourcesReferential::craftedIndexCannotLeaveTheResourcesFolder()
{
    ResourceFixture f;
    QVERIFY(f.project);
    const ResourceAddedStatus status =
        f.handler()->add(TYPE_FILE, f.source(QStringLiteral("a.txt"), "a"), importParameters());
    QVERIFY(f.handler()->save());
    // The entry is still found at the end of the test, as reading the index does not depend on the
    // stored copy being there.
    QVERIFY(QFile::remove(f.storedPath(status.uid())));
    // An index from elsewhere names a file beside the project by
    // its uid and publishes another under a path.
    QByteArray xml = fileContent(f.handler()->resourcesXmlPath());
    xml.replace(("<KEY>" + status.uid() + "</KEY>").toUtf8(), "<KEY>../victim</KEY>");
    xml.replace("<pub_name>a.txt</pub_name>", "<pub_name>../../evil.php</pub_name>");
    QVERIFY(writeFile(f.handler()->resourcesXmlPath(), xml));
    // Seen from the resources folder, ../victim is this file, one level up in the project folder
    // itself.
    const QString victim = projectFolder(f.dir) + "victim";
    QVERIFY(writeFile(victim, "keep me"));

    LogCapture log;
    f.reload();
    QVERIFY(f.handler()->index().uids().isEmpty());
    QCOMPARE(log.count(2, "../victim"), 1);
    f.handler()->removeFiles({QStringLiteral("../victim")});
    QVERIFY(QFileInfo::exists(victim));
    // Closing purges unused resources, a second way by which the file could be deleted; hence the
    // repeated check.
    QVERIFY(f.project->close());
    QVERIFY(QFileInfo::exists(victim));

    // A crafted publication name stays one file name.
    xml.replace("<KEY>../victim</KEY>", ("<KEY>" + status.uid() + "</KEY>").toUtf8());
    QVERIFY(writeFile(f.handler()->resourcesXmlPath(), xml));
    // The project was closed above, so it is loaded anew instead of calling reload(), and loaded()
    // is emitted by hand as the fixture's constructor does.
    f.project = loadProject(projectFolder(f.dir));
    QVERIFY(f.project);
    emit f.project->loaded();
    const RefResourceFileEntry *entry = f.handler()->findFile(status.uid());
    QVERIFY(entry);
    // Each slash becomes an underscore while the dots stay: from ../../evil.php the parts "..",
    // ".." and "evil.php" are joined by underscores.
    QCOMPARE(entry->publicationName(), QStringLiteral(".._.._evil.php"));
    // Two dots contain nothing to replace and would still name a folder, so they give way to a
    // fixed name.
    QCOMPARE(RefResourceFileEntry::safePublicationName(".."), QStringLiteral("file"));
    // A line break and a backslash are replaced just as the slash is.
    QCOMPARE(RefResourceFileEntry::safePublicationName(QStringLiteral("a\nb\\c")), QStringLiteral("a_b_c"));
}

void TestResourcesReferential::failedImports_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    // A keyword that failedImports() turns into bytes: "text", "truncated" or "damaged". In the
    // rows with a null string no file is written, and the path leads nowhere.
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("messageStart");
    QTest::newRow("a picture that is no picture") << TYPE_IMAGE << "notes.png"
                                                  << "text"
                                                  << "Image is invalid ! (";
    QTest::newRow("a missing picture") << TYPE_IMAGE << "gone.png" << QString() << "Image is invalid ! (";
    QTest::newRow("a missing file") << TYPE_FILE << "gone.pdf" << QString() << "Cant read res file !";
    QTest::newRow("a picture whose pixels cannot be read") << TYPE_IMAGE << "broken.png"
                                                           << "truncated"
                                                           << "These files could not be read as pictures";
    QTest::newRow("a JPEG with a sound header and a damaged body, small enough to be copied")
        << TYPE_IMAGE << "damaged.jpg"
        << "damaged"
        << "These files could not be read as pictures";
}

void TestResourcesReferential::failedImports()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(QString, messageStart);
    ResourceFixture f;
    QVERIFY(f.project);
    QString path = f.sources.filePath(name);
    if (content == QLatin1String("text")) {
        path = f.source(name, "not a picture");
    } else if (content == QLatin1String("truncated")) {
        // A valid header announcing a picture larger than the
        // maximum, whose pixels are missing: only the processing
        // finds out.
        path = f.picture(name, QSize(400, 300));
        QByteArray bytes = fileContent(path);
        // Keeps the four letters of the chunk name and the four bytes after them. The part before
        // it, which announces 400 x 300, stays whole, so the header can still be read.
        bytes.truncate(bytes.indexOf("IDAT") + 8);
        QVERIFY(writeFile(path, bytes));
    } else if (content == QLatin1String("damaged")) {
        path = f.source(name, fileContent(QFINDTESTDATA("../data/pictures/damaged-body.jpg")));
    }
    // The damaged JPEG fits the default maximum: the processor would copy it as it is.
    const ResourceAddedStatus status = f.handler()->add(
        type, path, content == QLatin1String("damaged") ? importParameters() : importParameters(100));
    QVERIFY(status.isError());
    QVERIFY(!status.isSuccess());
    QVERIFY(status.uid().isEmpty());
    QVERIFY2(status.errorMessage().startsWith(messageStart), qPrintable(status.errorMessage()));
    // The file is named: the gallery editors' message for an unreadable
    // picture, else the reader's error followed by the path.
    if (type == TYPE_IMAGE)
        QVERIFY2(status.errorMessage().endsWith((messageStart.startsWith(QLatin1String("These"))
                                                     ? QStringLiteral(":\n")
                                                     : QStringLiteral(") ")) +
                                                QDir::toNativeSeparators(path)),
                 qPrintable(status.errorMessage()));
    // A failed import leaves no trace, neither an entry nor a file in the folder; a copy left
    // behind would belong to no entry.
    QVERIFY(f.handler()->index().uids().isEmpty());
    QVERIFY(QDir(f.project->subFolderPath(Project::FOLDER_RESOURCES)).entryList(QDir::Files).isEmpty());
}

void TestResourcesReferential::failedCopyLeavesNoEntryAndALaterImportStoresTheFile()
{
    ResourceFixture f;
    QVERIFY(f.project);
    const QString source = f.source(QStringLiteral("a.pdf"), "pdf");
    const QString resources = f.project->subFolderPath(Project::FOLDER_RESOURCES);
    // A plain file is put in the place of the folder. Copying into it then fails without any need
    // to change permissions.
    QDir(resources).removeRecursively();
    // cleanPath() drops the trailing slash, with which the path could only name a folder.
    QVERIFY(writeFile(QDir::cleanPath(resources), "a file where the folder should be"));

    const ResourceAddedStatus failed = f.handler()->add(TYPE_FILE, source, importParameters());
    QVERIFY(failed.isError());
    QCOMPARE(failed.errorMessage(), QStringLiteral("cant copy file in folder referential !"));
    QVERIFY(f.handler()->index().uids().isEmpty());

    // With the obstacle gone the same import has to succeed and bring the folder back. The name
    // a.pdf must still be free: had the failed attempt reserved it, the file would now be
    // published as a1.pdf.
    QVERIFY(QFile::remove(QDir::cleanPath(resources)));
    const ResourceAddedStatus later = f.handler()->add(TYPE_FILE, source, importParameters());
    QVERIFY2(later.isSuccess(), qPrintable(later.errorMessage()));
    QCOMPARE(fileContent(f.storedPath(later.uid())), QByteArray("pdf"));
    QCOMPARE(f.handler()->findFile(later.uid())->publicationName(), QStringLiteral("a.pdf"));
}

void TestResourcesReferential::missingStoredCopyIsRestoredOnReimport()
{
    ResourceFixture f;
    QVERIFY(f.project);
    const QString source = f.picture(QStringLiteral("p.png"));
    const ResourceAddedStatus first = f.handler()->add(TYPE_IMAGE, source, importParameters());
    QVERIFY(first.isSuccess());
    QVERIFY(QFile::remove(f.storedPath(first.uid())));
    // The entry is still in the index, so the content counts as known and the uid stays the same.
    // The import must nevertheless notice that the copy is gone and store it again, or the entry
    // would point to nothing.
    const ResourceAddedStatus again = f.handler()->add(TYPE_IMAGE, source, importParameters());
    QCOMPARE(again.uid(), first.uid());
    QVERIFY(QFileInfo::exists(f.storedPath(first.uid())));
    QCOMPARE(f.handler()->resourceRef(first.uid()).localFilePath(), f.storedPath(first.uid()));
    QCOMPARE(f.handler()->resourceRef(first.uid()).lastLocalFilePath(), source);
    // An unknown uid gives a null reference with an empty path, so a caller can ask it without
    // looking the uid up first.
    QVERIFY(f.handler()->resourceRef(QStringLiteral("unknown")).isNull());
    QVERIFY(f.handler()->resourceRef(QStringLiteral("unknown")).localFilePath().isEmpty());
}

void TestResourcesReferential::missingOrBrokenIndex()
{
    ResourceFixture f;
    QVERIFY(f.project);
    // A project without an index file is no error; it starts with an empty index.
    QVERIFY(!QFileInfo::exists(f.handler()->resourcesXmlPath()));
    QVERIFY(f.handler()->index().uids().isEmpty());

    const ResourceAddedStatus kept =
        f.handler()->add(TYPE_FILE, f.source(QStringLiteral("a.txt"), "a"), importParameters());
    QVERIFY(f.handler()->save());
    // The text breaks off inside a start tag, so the XML reader fails on it, whereas a complete
    // document with an empty list would be read.
    QVERIFY(writeFile(f.handler()->resourcesXmlPath(), "<ReferentielProjectResources><files"));
    LogCapture log;
    f.reload();
    QCOMPARE(log.count(2, "cant read image referential !"), 1);
    // The failed read also drops the entries that were in memory before it; they are not kept
    // beside a file that could not be read.
    QVERIFY(!f.handler()->findFile(kept.uid()));
    // The broken index is not replaced by an empty one when nothing
    // changed.
    QVERIFY(f.project->close());
    QCOMPARE(fileContent(f.handler()->resourcesXmlPath()), QByteArray("<ReferentielProjectResources><files"));
}

void TestResourcesReferential::anIndexThatCannotBeTrustedIsNeitherReadNorWritten_data()
{
    // What "resources/" holds: nothing at all, an empty folder, the copy of
    // a picture nothing uses, the copy of the project's website icon.
    QTest::addColumn<QString>("copies");
    // The index file; none when null.
    QTest::addColumn<QByteArray>("index");
    // What the reason of an index that cannot be trusted says; empty when
    // it is read.
    QTest::addColumn<QString>("distrust");
    QTest::newRow("a new project has neither the folder nor the index")
        << "none" << QByteArray() << QString();
    QTest::newRow("no index beside an empty folder") << "empty" << QByteArray() << QString();
    QTest::newRow("no index beside a copy nothing uses, left by an import cut short")
        << "unused" << QByteArray() << QString();
    // Only a copy in use shows that an index must once have existed. An unused one may come from
    // an import that ended before its save, so the row above counts as a fresh start.
    QTest::newRow("no index beside a copy the project uses") << "used" << QByteArray() << "is missing, while";
    QTest::newRow("a document of another kind") << "used" << QByteArray("<Other/>") << "another kind";
    // The root element is of the right kind, so the empty list is taken at its word, although the
    // project uses the copy.
    QTest::newRow("an index listing none of the copies is read, lacking them")
        << "used" << QByteArray("<ReferentielProjectResources/>") << QString();
}

// The project is opened again as the application opens it. An index that
// cannot be trusted is named at the opening, refuses imports, and stays as
// it is (a missing one missing) with every stored copy.
void TestResourcesReferential::anIndexThatCannotBeTrustedIsNeitherReadNorWritten()
{
    QFETCH(QString, copies);
    QFETCH(QByteArray, index);
    QFETCH(QString, distrust);
    ResourceFixture f;
    QVERIFY(f.project);
    const QString folder = projectFolder(f.dir);
    const QString resources = f.project->subFolderPath(Project::FOLDER_RESOURCES);
    const QString indexPath = f.handler()->resourcesXmlPath();
    // Stays empty in the rows without a stored copy, and the check with lacks() expects that an
    // empty uid is not reported as lacking.
    QString uid;
    if (copies == QLatin1String("none")) {
        QVERIFY(!QFileInfo::exists(resources) || QDir(resources).removeRecursively());
    } else if (copies == QLatin1String("empty")) {
        QVERIFY(QDir().mkpath(resources));
    } else {
        // The handler is not saved after this, so the copy lies on disk with no index file beside
        // it, the state that an interrupted import leaves.
        const ResourceAddedStatus added =
            f.handler()->add(TYPE_IMAGE, f.picture("photo.png"), importParameters());
        QVERIFY2(added.isSuccess(), qPrintable(added.errorMessage()));
        uid = added.uid();
    }
    if (copies == QLatin1String("used")) {
        // The website icon is the reference that makes the copy a used one. It has to reach the
        // disk, because the project is loaded from there again below.
        f.project->projectData().favicon().favicon().setUuidRes(uid);
        f.project->setMarkedAsModified();
        QVERIFY(f.project->save());
    }
    // Null and not merely empty decides whether a file is written. Coming after the project's
    // save, this is the last change to the folder before its fingerprint is taken.
    QVERIFY(index.isNull() || writeFile(indexPath, index));
    // Covers the copies and the index file together; the last check compares the whole folder
    // against it.
    const QMap<QString, QString> stored = folderFingerprint(resources);
    // An ordinary close() purges unused resources and could take away the copy under test, so the
    // project is let go without that.
    f.project->closeWithoutSaving();
    f.project = loadProject(folder);
    QVERIFY(f.project);

    const bool trusted = distrust.isEmpty();
    const QString reason = f.handler()->unreadIndexReason();
    // A reason has to name the index file as well as the cause, so whoever reads the message knows
    // which file to look at.
    QVERIFY2(trusted ? reason.isEmpty() : reason.contains(indexPath) && reason.contains(distrust),
             qPrintable(reason));
    QCOMPARE(f.project->unreadFiles().contains(indexPath), !trusted);
    // The copy was never listed.
    QCOMPARE(f.handler()->lacks(uid), !uid.isEmpty());

    const ResourceAddedStatus imported =
        f.handler()->add(TYPE_IMAGE, f.picture("new.png", QSize(20, 10), Qt::blue), importParameters());
    // Import and save are refused together. An import accepted here would live in memory only, as
    // the index could not be written afterwards.
    QCOMPARE(imported.isSuccess(), trusted);
    QCOMPARE(f.handler()->save(), trusted);
    // With a trusted index the save above has written the file, whatever was there before.
    // Otherwise it exists only where the test put it, so a missing index stays missing.
    QCOMPARE(QFileInfo::exists(indexPath), trusted || !index.isNull());
    QVERIFY(f.project->close());
    // Compared after close(), so the purge is covered too: without an index that can be trusted,
    // no copy may be deleted as unused.
    if (!trusted)
        QCOMPARE(folderFingerprint(resources), stored);
}

void TestResourcesReferential::purgeOnClose()
{
    ResourceFixture f;
    QVERIFY(f.project);
    const ResourceAddedStatus used = f.handler()->add(TYPE_IMAGE, f.picture("used.png"), importParameters());
    // Size and colour differ from the first picture; with the same content both imports would end
    // in one entry, and there would be nothing unused to purge.
    const ResourceAddedStatus unused =
        f.handler()->add(TYPE_IMAGE, f.picture("unused.png", QSize(10, 10), Qt::blue), importParameters());
    QVERIFY(f.handler()->save());
    f.project->projectData().favicon().favicon().setUuidRes(used.uid());
    // The icon was set directly in the data, so the change is announced to the project by hand.
    f.project->setMarkedAsModified();

    QVERIFY(f.project->close());
    // Loaded again from disk, so the checks below see what closing left there and not what the old
    // project had in memory.
    f.project = loadProject(projectFolder(f.dir));
    QVERIFY(f.project);
    f.reload();
    QVERIFY(f.handler()->findFile(used.uid()));
    QVERIFY(!f.handler()->findFile(unused.uid()));
    QVERIFY(QFileInfo::exists(f.storedPath(used.uid())));
    QVERIFY(!QFileInfo::exists(f.storedPath(unused.uid())));
}

void TestResourcesReferential::purgeWritesNothingWhenEverythingIsUsed()
{
    ResourceFixture f;
    QVERIFY(f.project);
    const ResourceAddedStatus used = f.handler()->add(TYPE_IMAGE, f.picture("used.png"), importParameters());
    f.project->projectData().favicon().favicon().setUuidRes(used.uid());
    // add() alone writes no index file. That makes a needless write visible: the file would appear
    // after one of the two calls below.
    QVERIFY(!QFileInfo::exists(f.handler()->resourcesXmlPath()));
    f.handler()->removeUnusedResources();
    QVERIFY(!QFileInfo::exists(f.handler()->resourcesXmlPath()));
    // An empty list is the same case reached by the other method: nothing is removed, so nothing
    // is written.
    f.handler()->removeFiles({});
    QVERIFY(!QFileInfo::exists(f.handler()->resourcesXmlPath()));
    QVERIFY(f.handler()->findFile(used.uid()));
}

void TestResourcesReferential::faviconUsage_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("removed");
    // "uid" stands for the uid of the import, which is not known when the rows are built; other
    // text is compared as it is.
    QTest::addColumn<QString>("src");
    QTest::addColumn<QSize>("size");
    // The source drawn by faviconUsage() measures 16 x 16, so the size expected here is not that
    // of the picture.
    QTest::newRow("a small picture is published at 180 x 180")
        << "icon.png" << false << "uid" << QSize(180, 180);
    QTest::newRow("an SVG picture keeps no size") << "icon.svg" << false << "uid" << QSize();
    QTest::newRow("a picture the referential no longer lists keeps the usage it had")
        << "icon.png" << true << "stale" << QSize();
}

void TestResourcesReferential::faviconUsage()
{
    QFETCH(QString, picture);
    QFETCH(bool, removed);
    QFETCH(QString, src);
    QFETCH(QSize, size);
    ResourceFixture f;
    QVERIFY(f.project);
    const QString path = picture.endsWith(".svg")
                             ? f.source(picture, "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                                 "width=\"64\" "
                                                 "height=\"32\"><rect width=\"64\" "
                                                 "height=\"32\"/></svg>")
                             : f.picture(picture, QSize(16, 16));
    const ResourceAddedStatus status = f.handler()->add(TYPE_IMAGE, path, importParameters());
    QVERIFY2(status.isSuccess(), qPrintable(status.errorMessage()));
    // Done before the icon is set and its usage prepared, so the setting holds a uid that the
    // index does not list.
    if (removed)
        f.handler()->removeFiles({status.uid()});
    ProjectFavIconSettings &favicon = f.project->projectData().favicon();
    // Planted beforehand, so a src that was left alone can be told from one that was written.
    // Without it the row with the removed picture could not show that the former usage is kept.
    favicon.faviconUsage().setSrc(QStringLiteral("stale"));
    favicon.favicon().setUuidRes(status.uid());
    favicon.prepareUsage(f.project.get());
    QCOMPARE(favicon.faviconUsage().src(), src == QLatin1String("uid") ? status.uid() : src);
    QCOMPARE(favicon.faviconUsage().size(), size);

    // An empty uid is another case than an unlisted one: no icon is chosen at all, so the former
    // usage is cleared and not kept.
    favicon.favicon().setUuidRes(QString());
    favicon.prepareUsage(f.project.get());
    QVERIFY(favicon.faviconUsage().src().isEmpty());
}

void TestResourcesReferential::importJobResults_data()
{
    QTest::addColumn<QStringList>("names");
    // The statuses are compared as ints: in these rows 1 goes with a file that could be imported
    // and 2 with the one that is missing.
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<int>("entries");
    QTest::newRow("no file still writes the index") << QStringList() << QList<int>() << 0;
    QTest::newRow("the same file twice gives one entry")
        << QStringList{"a.txt", "a.txt"} << QList<int>{1, 1} << 1;
    QTest::newRow("a failure does not stop the others, order kept")
        << QStringList{"b.txt", "missing.txt", "a.txt"} << QList<int>{1, 2, 1} << 2;
}

void TestResourcesReferential::importJobResults()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, statuses);
    QFETCH(int, entries);
    ResourceFixture f;
    QVERIFY(f.project);
    QStringList sources;
    for (const QString &name : names) {
        // A name starting with "missing" gives a path at which no file is written. The others hold
        // their own name, so different names mean different content.
        sources << (name.startsWith("missing") ? f.sources.filePath(name) : f.source(name, name.toUtf8()));
    }
    // The map is both input and output of the job, which puts its list under "result". Project and
    // settings travel as void pointers, so nothing checks their type on the way, and both objects
    // have to outlive the job.
    QVariantMap map{{"filtering", TYPE_FILE},
                    {"project", QVariant::fromValue<void *>(f.project.get())},
                    {"settings", QVariant::fromValue<void *>(AppSettings::instance())},
                    {"sources", sources}};
    // Called directly and without a ThreadWorker, so the job runs in the test's own thread and is
    // finished on return.
    ResourceImportJob::resourceImporterWorker(map, nullptr);

    const QVariantList results = map.value("result").toList();
    QCOMPARE(results.size(), sources.size());
    for (int i = 0; i < results.size(); ++i) {
        const auto status = results.at(i).value<ResourceAddedStatus>();
        QCOMPARE(status.sourcePath(), sources.at(i));
        QCOMPARE(int(status.status()), statuses.at(i));
    }
    // Only the row that names the same file twice has two names. Its second import adds no entry
    // but still reports success with the uid of the first.
    if (names.size() == 2)
        QCOMPARE(results.at(0).value<ResourceAddedStatus>().uid(),
                 results.at(1).value<ResourceAddedStatus>().uid());
    QVERIFY(QFileInfo::exists(f.handler()->resourcesXmlPath()));
    // Replaces the index in memory by the one the job wrote, so the count below speaks for the
    // file on disk.
    f.reload();
    QCOMPARE(f.handler()->index().uids().size(), entries);
}

void TestResourcesReferential::importJobStopsBetweenFilesOnCancel()
{
    ResourceFixture f;
    QVERIFY(f.project);
    const QStringList sources{f.source("a.txt", "a"), f.source("b.txt", "b"), f.source("c.txt", "c")};
    QVariantMap map{{"filtering", TYPE_FILE},
                    {"project", QVariant::fromValue<void *>(f.project.get())},
                    {"settings", QVariant::fromValue<void *>(AppSettings::instance())},
                    {"sources", sources}};
    // The worker gets the address of the map, not a copy. The map must therefore outlive the
    // thread, and its result may be read only after wait() has returned true.
    ThreadWorker worker(&map, &ResourceImportJob::resourceImporterWorker);
    // The user cancels while the first file is being imported.
    connect(
        &worker, &ThreadWorker::workingProgressChanged, &worker,
        [&worker](int done, int) {
            // The direct connection runs this in the thread that emits the signal. A queued call
            // would go to the thread the worker object belongs to, the test's own, which is
            // blocked in wait(), and the request would come too late.
            if (done == 1)
                worker.requestInterruption();
        },
        Qt::DirectConnection);
    worker.start();
    QVERIFY(worker.wait(TEST_WAIT_MS));

    const QVariantList results = map.value("result").toList();
    // The sources passed over after the cancel are reported as errors and not left out, so results
    // and sources still match by position.
    QCOMPARE(results.size(), 3);
    QVERIFY(results.at(0).value<ResourceAddedStatus>().isSuccess());
    QVERIFY(results.at(1).value<ResourceAddedStatus>().isError());
    QVERIFY(results.at(2).value<ResourceAddedStatus>().isError());
    // The import finished before the cancel is kept, and the index file is written in spite of the
    // interruption.
    QCOMPARE(f.handler()->index().uids().size(), 1);
    QVERIFY(QFileInfo::exists(f.handler()->resourcesXmlPath()));
}

APP_TEST_MAIN(TestResourcesReferential)
#include "tst_resourcesreferential.moc"
