/*
 * Runs the organizer's picture job in a worker dialog, against a temporary collection folder, and
 * compares what the job reports with what is on disk. A test fills a record with the folder, the
 * pictures to add by uid and the names to remove, and passes it in a QVariantMap. The job's
 * outcome comes back in that same map: the lists under "results", and entries for success,
 * interruption and the error text. The last test goes through the organizer's own dialog class
 * instead. Since the folder is made anew before each run, its whole listing can be compared.
 */
#include "EditorTestMain.h"
#include "ImageOrganizer/ImageOrganizerWorker.h"
#include "ImageOrganizer/ImageOrganizerWorkerDialogWorkerDialog.h"
#include "PictureTools.h"
#include "ThreadWorker.h"
#include "ThreadWorkerDialog.h"

#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>

using UidSources = QMap<QString, QString>;
// The alias keeps the comma of QMap<QString, QString> out of the macro, which would read it as a
// separator between two arguments.
Q_DECLARE_METATYPE(UidSources)

namespace {

// The job as the organizer's dialog runs it: a worker dialog with Cancel and
// a progress bar, the record under "infos".
QVariantMap runOrganizerJob(const InfoProcessingImageOrganizerWorkerDialog &infos)
{
    ThreadWorkerDialog dialog(nullptr, QString(),
                              ThreadWorkerDialog::CancelButton | ThreadWorkerDialog::ProgressBar);
    // The map goes in with the request and comes back with the outcome, so callers read their
    // results from the returned map, not from what exec returns.
    QVariantMap map{{"infos", QVariant::fromValue(infos)}};
    dialog.exec(map, &imageOrganizerWorker);
    return map;
}

// A missing "results" entry gives an empty map here, so a test that expects empty lists must also
// check that the keys exist.
QVariantMap resultsOf(const QVariantMap &map)
{
    return map.value("results").toMap();
}

// True only when all four bytes of "kept" were accepted; the file is closed when it goes out of
// scope.
bool writeText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("kept") == 4;
}

} // namespace

class TestImageOrganizerWorker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyRecordGivesEmptyLists();
    void removalReportsOnlyDeletedFiles();
    void additions_data();
    void additions();
    void aFailedReplacementKeepsTheCollectionPicture();
    void cancelAfterTheFirstPictureKeepsIt();
    void namesOutsideTheFolderAreRefused();
    void dialogReadsAddedUuids();

private:
    // Held by pointer so that init() can replace it; dropping the old object deletes its folder
    // with everything in it.
    std::unique_ptr<QTemporaryDir> mDir;
    // Ends with a slash, so appending a name gives the path of a file inside the folder.
    QString mFolder;
};

// Qt Test calls this before each test function and before each data row. If the folder can't be
// made, the test that follows is not run.
void TestImageOrganizerWorker::init()
{
    mDir.reset(new QTemporaryDir);
    // The collection lies one level down, so that "../x" still points inside the temporary folder
    // and is deleted along with it.
    mFolder = mDir->filePath(QStringLiteral("photos/collection/"));
    QVERIFY(QDir().mkpath(mFolder));
}

void TestImageOrganizerWorker::emptyRecordGivesEmptyLists()
{
    const QVariantMap map = runOrganizerJob(InfoProcessingImageOrganizerWorkerDialog());
    QCOMPARE(resultsOf(map).value("added_uuids").toStringList(), QStringList());
    QCOMPARE(resultsOf(map).value("removed_uuids").toStringList(), QStringList());
    // An absent key would also read as an empty list, so the two comparisons above can't tell it
    // from a list that was really written.
    QVERIFY(resultsOf(map).contains("added_uuids") && resultsOf(map).contains("removed_uuids"));
    QCOMPARE(map.value("success"), QVariant(true));
    QCOMPARE(map.value("is_interrupted"), QVariant(false));
}

void TestImageOrganizerWorker::removalReportsOnlyDeletedFiles()
{
    // Older collections name their pictures with uids in braces.
    const QString braced = QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}");
    QVERIFY(writeText(mFolder + "a"));
    QVERIFY(writeText(mFolder + braced));
    InfoProcessingImageOrganizerWorkerDialog infos;
    infos.folder = mFolder;
    // No file "b" exists. It is left out of the removed list, yet the job still counts as a
    // success; the other two are reported in the order asked for.
    infos.namesToRemove = QStringList{"a", "b", braced};
    const QVariantMap map = runOrganizerJob(infos);
    QCOMPARE(resultsOf(map).value("removed_uuids").toStringList(), (QStringList{"a", braced}));
    QVERIFY(!QFileInfo::exists(mFolder + "a"));
    QVERIFY(!QFileInfo::exists(mFolder + braced));
    QCOMPARE(map.value("success"), QVariant(true));
}

void TestImageOrganizerWorker::additions_data()
{
    QTest::addColumn<UidSources>("sources");
    // Serves twice: as the list the job must report and as the exact listing of the folder, so it
    // has to be in name order.
    QTest::addColumn<QStringList>("added");
    // uid -> "%wx%h %m" of the written file, or "same" for an unchanged copy.
    QTest::addColumn<UidSources>("written");
    // Compared with the keys of a QMap, so the uids must be in ascending order.
    QTest::addColumn<QStringList>("failed");

    // A QMap iterates by key, so "a1" comes before "b2" although it is inserted second.
    UidSources unordered;
    unordered.insert("b2", "square-900x900.jpg");
    unordered.insert("a1", "small-200x100.jpg");
    QTest::newRow("pictures are added in ascending uid order, copied when they fit")
        << unordered << QStringList{"a1", "b2"} << UidSources{{"a1", "same"}, {"b2", "same"}}
        << QStringList();
    // 6000 x 6000 is 36 million pixels, over the 25 million of 5000 x 5000, and is reduced. 6000 x
    // 1000 is 6 million and keeps its size, although one side is longer than 5000.
    QTest::newRow("the limit is 5000 x 5000 by area")
        << UidSources{{"huge", "huge-6000x6000.png"}, {"long", "long-6000x1000.png"}}
        << QStringList{"huge", "long"} << UidSources{{"huge", "5000x5000 PNG"}, {"long", "6000x1000 PNG"}}
        << QStringList();
    QTest::newRow("pictures are turned upright")
        << UidSources{{"turned", "oriented-5.jpg"}} << QStringList{"turned"}
        << UidSources{{"turned", "200x300 JPEG"}} << QStringList();
    // "bad" sorts before "good", so the row also shows that a failed picture doesn't stop the ones
    // after it.
    QTest::newRow("a source that is not a picture is reported, not added")
        << UidSources{{"bad", "x.jpg"}, {"good", "small-200x100.jpg"}} << QStringList{"good"}
        << UidSources{{"good", "same"}} << QStringList{"bad"};
}

void TestImageOrganizerWorker::additions()
{
    QFETCH(UidSources, sources);
    InfoProcessingImageOrganizerWorkerDialog infos;
    infos.folder = mFolder;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it)
        infos.filesToAdd.insert(it.key(), picturePath(it.value()));
    const QVariantMap map = runOrganizerJob(infos);

    QFETCH(QStringList, added);
    QCOMPARE(resultsOf(map).value("added_uuids").toStringList(), added);
    QFETCH(UidSources, written);
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        const QString file = mFolder + it.key();
        // "same" asks for a byte for byte copy of the source; other values are compared with the
        // size and format that identifyPicture reads from the written file.
        if (it.value() == "same")
            QVERIFY2(sameFileBytes(infos.filesToAdd.value(it.key()), file), qPrintable(it.key()));
        else
            QCOMPARE(identifyPicture(file, "%wx%h %m"), it.value());
    }
    // The listing must hold the added uids and nothing else, so a failed source may not leave a
    // file under its uid.
    QCOMPARE(QDir(mFolder).entryList(QDir::Files, QDir::Name), added);

    QFETCH(QStringList, failed);
    const QVariantMap failures = resultsOf(map).value("failed").toMap();
    QCOMPARE(failures.keys(), failed);
    // One failed uid is enough to turn success to false, even when other pictures were added.
    QCOMPARE(map.value("success").toBool(), failed.isEmpty());
    for (const QString &uid : failed) {
        const QVariantMap failure = failures.value(uid).toMap();
        QCOMPARE(failure.value("source").toString(), infos.filesToAdd.value(uid));
        QVERIFY(failure.value("reason").toString().startsWith("importImageFile format null "));
        QVERIFY(map.value("error_message").toString().contains(infos.filesToAdd.value(uid)));
    }
}

// A rotated picture is imported again over the collection's file: when that
// fails, the collection keeps the picture it had.
void TestImageOrganizerWorker::aFailedReplacementKeepsTheCollectionPicture()
{
    // Puts a good picture under the uid that the failing import is about to replace.
    QVERIFY(QFile::copy(picturePath("small-200x100.jpg"), mFolder + "pic"));
    InfoProcessingImageOrganizerWorkerDialog infos;
    infos.folder = mFolder;
    infos.filesToAdd.insert("pic", picturePath("x.jpg"));
    const QVariantMap map = runOrganizerJob(infos);
    QCOMPARE(resultsOf(map).value("failed").toMap().keys(), QStringList{"pic"});
    QVERIFY(sameFileBytes(picturePath("small-200x100.jpg"), mFolder + "pic"));
    // Hidden files are listed too, so a working file left beside the picture would be noticed.
    QCOMPARE(QDir(mFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"pic"});
}

// The job waits after each picture until the dialog has shown its progress;
// the test presses Cancel once the first picture is shown.
void TestImageOrganizerWorker::cancelAfterTheFirstPictureKeepsIt()
{
    InfoProcessingImageOrganizerWorkerDialog infos;
    infos.folder = mFolder;
    for (const char *uid : {"p1", "p2", "p3"})
        infos.filesToAdd.insert(uid, picturePath("small-200x100.jpg"));

    ThreadWorkerDialog dialog(nullptr, QString(),
                              ThreadWorkerDialog::CancelButton | ThreadWorkerDialog::ProgressBar);
    auto *bar = dialog.findChild<QProgressBar *>();
    auto *cancel = dialog.findChild<QPushButton *>();
    QVERIFY(bar && cancel);
    // Starts without permits, so the job blocks at its first progress report until the bar has
    // changed. It is declared before exec because both lambdas hold a reference to it.
    QSemaphore stepShown;
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
        // The click has to come before the release below: the job is then still waiting, and finds
        // the cancel request before it can start on "p2".
        if (value == 1)
            QTest::mouseClick(cancel, Qt::LeftButton);
        stepShown.release();
    });
    QVariantMap map{{"infos", QVariant::fromValue(infos)}};
    const int result = dialog.exec(map, [&stepShown](QVariantMap &m, ThreadWorker *worker) {
        // A direct connection runs the acquire inside the emit, in the job's own thread, and so
        // holds the job there. A queued one would let it run on to the next picture.
        connect(
            worker, &ThreadWorker::workingProgressChanged, worker,
            [&stepShown](int, int) { stepShown.acquire(); }, Qt::DirectConnection);
        imageOrganizerWorker(m, worker);
    });

    QCOMPARE(result, int(QDialog::Rejected));
    // Cancelling undoes nothing: the picture that was finished is reported and stays in the
    // folder.
    QCOMPARE(resultsOf(map).value("added_uuids").toStringList(), QStringList{"p1"});
    QCOMPARE(map.value("is_interrupted"), QVariant(true));
    QCOMPARE(QDir(mFolder).entryList(QDir::Files), QStringList{"p1"});
}

void TestImageOrganizerWorker::namesOutsideTheFolderAreRefused()
{
    // Seen from the collection folder this file is "../x", the name the job is asked to remove.
    const QString outside = mDir->filePath(QStringLiteral("photos/x"));
    QVERIFY(writeText(outside));
    InfoProcessingImageOrganizerWorkerDialog infos;
    infos.folder = mFolder;
    // The source is a good picture, so the name alone can be the reason for refusing it.
    infos.filesToAdd.insert("../y", picturePath("small-200x100.jpg"));
    infos.namesToRemove = QStringList{"../x"};
    const QVariantMap map = runOrganizerJob(infos);

    QVERIFY(QFileInfo::exists(outside));
    QVERIFY(!QFileInfo::exists(mDir->filePath(QStringLiteral("photos/y"))));
    QCOMPARE(resultsOf(map).value("added_uuids").toStringList(), QStringList());
    QCOMPARE(resultsOf(map).value("removed_uuids").toStringList(), QStringList());
    // Refused removals and refused additions share one map of failures, keyed by the name as it
    // was given.
    QCOMPARE(resultsOf(map).value("failed").toMap().keys(), (QStringList{"../x", "../y"}));
    QCOMPARE(map.value("success"), QVariant(false));
    QVERIFY(map.value("error_message").toString().contains("../x"));
}

void TestImageOrganizerWorker::dialogReadsAddedUuids()
{
    InfoProcessingImageOrganizerWorkerDialog infos;
    infos.folder = mFolder;
    infos.filesToAdd.insert("bad", picturePath("x.jpg"));
    infos.filesToAdd.insert("good", picturePath("alpha-100x80.png"));
    ImageOrganizerWorkerDialogWorkerDialog dialog;
    QCOMPARE(dialog.workerOptions(), ThreadWorkerDialog::CancelButton | ThreadWorkerDialog::ProgressBar);
    // The lookup is by name at run time and finds the type only once it has been registered.
    QVERIFY(QMetaType::type("InfoProcessingImageOrganizerWorkerDialog") != QMetaType::UnknownType);
    dialog.setInfos(infos);
    // A picture that fails doesn't reject the dialog. The caller learns of it from errorMessage(),
    // while addedUuids() lists what went in.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.addedUuids(), QStringList{"good"});
    QVERIFY(dialog.errorMessage().contains(picturePath("x.jpg")));
    QVERIFY(sameFileBytes(picturePath("alpha-100x80.png"), mFolder + "good"));
}

EDITOR_TEST_MAIN(TestImageOrganizerWorker)
#include "tst_imageorganizerworker.moc"
