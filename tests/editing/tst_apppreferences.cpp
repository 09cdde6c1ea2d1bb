/*
 * Drives the preferences dialog as a modal dialog and checks its effects at the far end: the texts
 * the widgets show, the elements written to the user's XML settings file, and the size of a
 * picture imported afterwards. The tests share the AppSettings singleton and its file, so init()
 * discards both before each one. runPreferences() arms a handler for the next modal dialog and
 * then opens it; the handler reads or changes widgets and closes the dialog. storedValue() then
 * parses the file itself instead of asking AppSettings, so the comparison is with what reached the
 * disk.
 */
#include "BaseSettingsSheet.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "LocalisationTools.h"
#include "NextModalDialog.h"
#include "Project/AppSettings.h"
#include "Project/Project.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourceHandlers/ReferentielFiles/ResourceImportJob.h"
#include "SettingsProject/TrVoAppPreferencesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>

namespace {

using Act = std::function<void(TrVoAppPreferencesDialog *)>;

// Opens the preferences on the sheet as the menus do, lets the test act in
// them, and returns the dialog's result.
int runPreferences(const QString &sheet, const Act &act)
{
    // Registered before the dialog opens, because execOnSheet does not return until the dialog is
    // closed. The act has to end with accept() or reject() for the same reason.
    onNextModalDialog<TrVoAppPreferencesDialog>(act);
    return TrVoAppPreferencesDialog::execOnSheet(nullptr, sheet);
}

// Searches the whole child tree by object name, so the name must be the one set in the dialog;
// findChild gives null when nothing matches.
QComboBox *combo(QWidget *dialog, const QString &name)
{
    return dialog->findChild<QComboBox *>(name);
}

// The texts of the combo box's items after the recommended one.
QStringList offeredTexts(QComboBox *box)
{
    QStringList texts;
    // Starts at 1 because item 0 is the recommended entry, whose data theOfferedValues checks on
    // its own.
    for (int i = 1; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// The element of the stored settings file under the key, read back.
QString storedValue(const QString &path)
{
    // A missing file, a file that is not well-formed XML and a missing element give a text in
    // brackets instead of an empty string. A failed comparison then says what was absent, and a
    // test can expect the absence, as the Cancel row of theStartupOption does.
    QFile file(UserApplicationSettings::settingsFilePath());
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return QStringLiteral("(no settings file)");
    // The path is relative to the document element: "ImageParameters/global_gallery_max_size" goes
    // down two levels from it. A step that finds nothing gives a null element, whose own children
    // are null too, so the loop needs no check inside.
    QDomElement element = document.documentElement();
    for (const QString &key : path.split(QLatin1Char('/')))
        element = element.firstChildElement(key);
    return element.isNull() ? QStringLiteral("(no %1)").arg(path) : element.text();
}

// The order is fixed, since the expected lists rely on it: import quality, import size, generation
// quality, gallery size. {"95", "-1", "-1", "-1"} therefore means that the import quality alone
// was chosen.
QStringList storedImageParameters()
{
    QStringList values;
    for (const char *key : {"global_default_jpeg_compression_import", "global_default_image_import_format",
                            "global_default_jpeg_compression_generation", "global_gallery_max_size"})
        values << storedValue(QStringLiteral("ImageParameters/") + QLatin1String(key));
    return values;
}

// Builds the combo box texts from numbers: 20 gives "20%". The last percent sign is literal, as no
// digit follows it.
QStringList percents(const QList<int> &values)
{
    QStringList texts;
    for (int value : values)
        texts << QStringLiteral("%1%").arg(value);
    return texts;
}

// arg() replaces both %1 markers with the same number, so 1024 gives "1024 x 1024".
QStringList squares(const QList<int> &values)
{
    QStringList texts;
    for (int value : values)
        texts << QStringLiteral("%1 x %1").arg(value);
    return texts;
}

// What ImageMagick's identify says of the picture in the format.
QString identify(const QString &format, const QString &path)
{
    // Needs ImageMagick's identify on the path. waitForFinished is false both when the program
    // cannot start and when it runs longer than 60 seconds; the text returned then differs from
    // any expected size and carries the error output into the test's message.
    QProcess process;
    process.start(QStringLiteral("identify"), {QStringLiteral("-format"), format, path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("(identify failed: %1)").arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// The application's preferences, opened as the menus and the project
// manager open them, over the real user settings file of the test run: the
// image parameters sheet, the start-up option and the about sheet; and what
// the image parameters change in imported pictures.
class TestAppPreferences : public QObject
{
    Q_OBJECT

    QTemporaryDir mNativeSettings;

private slots:
    // Runs once, before any QSettings object is made here, because setPath does not affect objects
    // that already exist. It keeps the developer_mode values written by the tests in a temporary
    // folder.
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mNativeSettings.path());
    }
    // Every test starts as a first start: no settings file, no developer machine.
    void init()
    {
        // Undoes the developer rows of theOfferedValues, which leave the mode switched on.
        QSettings().setValue(QStringLiteral("developer_mode"), false);
        // The order matters: the old instance goes first, then its file, and only then is a new
        // instance made, so it finds no values from the test before.
        delete AppSettings::instance();
        QFile::remove(UserApplicationSettings::settingsFilePath());
        QVERIFY(AppSettings::instance());
    }

    void freshSettingsRecommendAndStoreUnsetValues();
    void theOfferedValues_data();
    void theOfferedValues();
    void theChoiceIsStored_data();
    void theChoiceIsStored();
    void theAboutSheet();
    void theStartupOption_data();
    void theStartupOption();
    void theImportSizeLimitsImportedPictures_data();
    void theImportSizeLimitsImportedPictures();
};

// An untouched dialog shows the numbers in force but stores -1 for each of them, so "recommended"
// is kept as a marker and not frozen as a number.
void TestAppPreferences::freshSettingsRecommendAndStoreUnsetValues()
{
    // The texts are collected in the handler and compared after the dialog has closed. A failing
    // QCOMPARE returns from the function it stands in, so inside the handler it would skip
    // accept() and leave the dialog open.
    QStringList shown;
    QCOMPARE(runPreferences(ApplicationSettingsDialog::SHEET_PREFERENCE,
                            [&](TrVoAppPreferencesDialog *dialog) {
                                for (const char *name :
                                     {"cb_jpeg_compression", "cb_format_img_import",
                                      "cb_jpeg_compression_generation", "cb_fullscreen_size_max"})
                                    shown << combo(dialog, QLatin1String(name))->currentText();
                                dialog->accept();
                            }),
             int(QDialog::Accepted));
    QCOMPARE(shown, QStringList({"Recommended ( 95% )", "Recommended ( 4000 x 4000 )", "Recommended ( 85% )",
                                 "Recommended ( 3000 x 3000 )"}));
    // The box showed "Recommended ( 95% )", yet -1 is stored, not 95.
    QCOMPARE(storedImageParameters(), QStringList({"-1", "-1", "-1", "-1"}));
}

// The offered lists leave out the recommended item. The developer rows put their extra values in
// front of the usual ones: import quality then reads 0%, 10%, 20% and so on up to 100%, 16 items
// instead of 14.
void TestAppPreferences::theOfferedValues_data()
{
    QTest::addColumn<bool>("developer");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("offered");
    const QList<int> qualities{20, 30, 40, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100};
    const QList<int> importSizes{1024, 1240, 1600, 1800, 2000, 2500, 3000, 3500,
                                 4000, 4500, 5000, 5500, 6000, 8000, 9000, 10000};
    const QList<int> gallerySizes{1024, 1600, 2000, 3000, 4000, 5000, 6000, 8000};
    QTest::newRow("import quality: 20% to 100%") << false << "cb_jpeg_compression" << percents(qualities);
    QTest::newRow("generation quality: 20% to 100%")
        << false << "cb_jpeg_compression_generation" << percents(qualities);
    QTest::newRow("import size: 1024 to 10000") << false << "cb_format_img_import" << squares(importSizes);
    QTest::newRow("gallery size: 1024 to 8000") << false << "cb_fullscreen_size_max" << squares(gallerySizes);
    QTest::newRow("developer machine: 0% and 10% first")
        << true << "cb_jpeg_compression" << percents(QList<int>{0, 10} + qualities);
    QTest::newRow("developer machine: import sizes 50 and 100 first")
        << true << "cb_format_img_import" << squares(QList<int>{50, 100} + importSizes);
    QTest::newRow("developer machine: gallery sizes 50, 200 and 400 first")
        << true << "cb_fullscreen_size_max" << squares(QList<int>{50, 200, 400} + gallerySizes);
}

void TestAppPreferences::theOfferedValues()
{
    QFETCH(bool, developer);
    QFETCH(QString, box);
    QFETCH(QStringList, offered);
    // Written before the dialog is built: the dialog is not run here, so the items compared are
    // those it has once constructed.
    QSettings().setValue(QStringLiteral("developer_mode"), developer);
    TrVoAppPreferencesDialog dialog(nullptr, ApplicationSettingsDialog::SHEET_PREFERENCE);
    QComboBox *shown = combo(&dialog, box);
    QVERIFY(shown);
    QCOMPARE(offeredTexts(shown), offered);
    // The recommended item carries -1, the same value that the file holds for an unset parameter.
    QCOMPARE(shown->itemData(0).toInt(), -1);
}

// An empty "chosen" leaves the box as it opened. 77 is not among the offered qualities, so the box
// falls back to the recommended item and OK replaces 77 by -1; 60 is offered, so it is selected
// and stored again.
void TestAppPreferences::theChoiceIsStored_data()
{
    QTest::addColumn<int>("storedBefore");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shownBefore");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("95% for the import is stored as 95, not as unset")
        << -1 << "95%"
        << "Recommended ( 95% )" << QStringList({"95", "-1", "-1", "-1"});
    QTest::newRow("a stored 77 shows the recommended item and OK stores unset")
        << 77 << ""
        << "Recommended ( 95% )" << QStringList({"-1", "-1", "-1", "-1"});
    QTest::newRow("a stored 60 shows 60% and is kept") << 60 << ""
                                                       << "60%" << QStringList({"60", "-1", "-1", "-1"});
}

void TestAppPreferences::theChoiceIsStored()
{
    QFETCH(int, storedBefore);
    QFETCH(QString, chosen);
    QFETCH(QString, shownBefore);
    QFETCH(QStringList, stored);
    // Prepares the file as an earlier session would have left it. The instance is deleted after
    // saving so that the dialog works from settings read back from the file, not from the object
    // changed here.
    AppSettings::instance()->imageParameters().setJpegCompressionImport(storedBefore);
    QVERIFY(AppSettings::instance()->saveSettings());
    delete AppSettings::instance();
    QString shown;
    QCOMPARE(runPreferences(ApplicationSettingsDialog::SHEET_PREFERENCE,
                            [&](TrVoAppPreferencesDialog *dialog) {
                                QComboBox *box = combo(dialog, QStringLiteral("cb_jpeg_compression"));
                                // Read before the choice is made, as this is the state the stored
                                // value led to.
                                shown = box->currentText();
                                if (!chosen.isEmpty())
                                    box->setCurrentText(chosen);
                                dialog->accept();
                            }),
             int(QDialog::Accepted));
    QCOMPARE(shown, shownBefore);
    QCOMPARE(storedImageParameters(), stored);
}

// Opens the dialog directly on a sheet that is not the first one and leaves it with Cancel.
void TestAppPreferences::theAboutSheet()
{
    // The spy must exist before the dialog opens, since it counts only signals emitted after its
    // construction; one opening has to announce itself exactly once.
    QSignalSpy raising(GuiEditorSignalConnector::instance(),
                       &GuiEditorSignalConnector::importantDialogAboutToRaise);
    QString current;
    QStringList titles;
    QString windowTitle;
    QCOMPARE(runPreferences(ApplicationSettingsDialog::SHEET_ABOUT,
                            [&](TrVoAppPreferencesDialog *dialog) {
                                current = dialog->currentSheet()->title();
                                for (BaseSettingsSheet *sheet : dialog->sheets())
                                    titles << sheet->title();
                                windowTitle = dialog->windowTitle();
                                dialog->reject();
                            }),
             int(QDialog::Rejected));
    QCOMPARE(current, QStringLiteral("About"));
    // The sheets keep their order whichever one is asked for: "About" is current here although it
    // stands second.
    QCOMPARE(titles, QStringList({"Preferences", "About", "Image quality"}));
    QCOMPARE(windowTitle, LocalisationTools::trQtMessages(0));
    QCOMPARE(raising.count(), 1);
}

// A false option is written as "0". The Cancel row expects no file at all, which also shows that
// neither creating AppSettings nor opening the dialog writes one.
void TestAppPreferences::theStartupOption_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    QTest::newRow("box off, OK: stored false") << true << "0";
    QTest::newRow("box off, Cancel: nothing stored") << false << "(no settings file)";
}

void TestAppPreferences::theStartupOption()
{
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    bool shownOn = false;
    runPreferences(ApplicationSettingsDialog::SHEET_PREFERENCE, [&](TrVoAppPreferencesDialog *dialog) {
        auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("check_open_projects_dialog"));
        // Joins the default state and the label in one flag, checked once the dialog has closed.
        shownOn = box->isChecked() && box->text() == QStringLiteral("Open project dialog at startup");
        box->setChecked(false);
        if (accepted)
            dialog->accept();
        else
            dialog->reject();
    });
    QVERIFY(shownOn);
    QCOMPARE(storedValue(QStringLiteral("open_projects_dialog")), stored);
    // The option starts switched on, so it is off after OK and still on after Cancel, which is the
    // negation of accepted.
    QCOMPARE(AppSettings::instance()->openProjectsDialog(), !accepted);
}

// The picture is scaled to fit the square with its proportions kept: 1024 / 4000 = 0.256, and 3000
// x 0.256 = 768. The recommended limit is 4000 x 4000, which a 4000 x 3000 picture just fits, so
// it keeps its size.
void TestAppPreferences::theImportSizeLimitsImportedPictures_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("imported");
    QTest::newRow("1024 x 1024: a 4000 x 3000 picture comes in at 1024 x 768") << "1024 x 1024"
                                                                               << "1024x768";
    QTest::newRow("recommended: a 4000 x 3000 picture is kept as it is") << ""
                                                                         << "4000x3000";
}

// The preference is set through the dialog first and the import runs afterwards, so the test
// covers the way from the combo box to the imported file.
void TestAppPreferences::theImportSizeLimitsImportedPictures()
{
    QFETCH(QString, size);
    QFETCH(QString, imported);
    runPreferences(ApplicationSettingsDialog::SHEET_PREFERENCE, [&](TrVoAppPreferencesDialog *dialog) {
        if (!size.isEmpty())
            combo(dialog, QStringLiteral("cb_format_img_import"))->setCurrentText(size);
        dialog->accept();
    });
    QTemporaryDir scratch;
    const QString picture = scratch.filePath(QStringLiteral("large.jpg"));
    QImage large(4000, 3000, QImage::Format_RGB32);
    large.fill(QColor(40, 120, 200));
    QVERIFY(large.save(picture, "JPG"));
    QTemporaryDir projectDir;
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), projectDir.path()));
    std::unique_ptr<Project> project = loadProject(projectFolder(projectDir));
    QVERIFY(project);
    // The worker is called directly instead of through a job queue, and it leaves its results in
    // the same map, so they can be read as soon as it returns.
    QVariantMap job = ResourceImportJob::jobMap(project.get(), 1, {picture});
    ResourceImportJob::resourceImporterWorker(job, nullptr);
    const QList<ResourceAddedStatus> results = ResourceImportJob::results(job);
    QCOMPARE(results.size(), 1);
    QVERIFY2(results.first().isSuccess(), qPrintable(results.first().errorMessage()));
    // Measures the project's own copy, found by the uid the import gave it, and not the source
    // picture, which stays at 4000 x 3000.
    const QString stored =
        project->resourcesHandler()->findFile(results.first().uid())->localFilePath(project.get());
    QCOMPARE(identify(QStringLiteral("%wx%h"), stored), imported);
}

EDITOR_TEST_MAIN(TestAppPreferences)
#include "tst_apppreferences.moc"
