#include "EditorTestMain.h"
#include "FileUtils.h"
#include "LineEdit.h"
#include "NextModalDialog.h"
#include "PasswordStore.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "ScriptedMessageBoxes.h"
#include "SettingsProject/PublicationSettingsProjectSheet.h"
#include "SettingsProject/SettingsProjectDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

namespace {

QString projectFileText(const Project *project)
{
    return QString::fromUtf8(fileContent(project->folderPath() + Project::projectFileName()));
}

// Chooses the publication type as the user does in the sheet's combo box.
void chooseType(SettingsProjectDialog *dialog, int type)
{
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("combo_type_publication"));
    QVERIFY(combo);
    const int index = combo->findData(type);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void type(SettingsProjectDialog *dialog, const char *name, const QString &text)
{
    auto *edit = dialog->findChild<LineEdit *>(QString::fromLatin1(name));
    QVERIFY2(edit, name);
    edit->setText(text);
}

} // namespace

// The project settings dialog on its publication sheet, run as the tool bar
// and the menus run it (SettingsProjectDialog::execOnSheet) over the open
// project.
class TestSettingsProjectDialog : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mProjectDir;

    static Project *project() { return ProjectProxyGlobal::currentProject(); }
    // A file in the generated preview, gone when the generated sites are emptied.
    static QString generatedMark() { return project()->generationFolderPath(1) + "mark.html"; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init()
    {
        QVERIFY(QDir().mkpath(project()->generationFolderPath(1)));
        QVERIFY(writeFile(generatedMark(), "generated"));
    }
    void theKeyChoosesTheSheet_data();
    void theKeyChoosesTheSheet();
    void okWritesTheServerAndKeepsThePasswordOutOfTheProject();
    void cancelLeavesTheProjectAsItWas();
    void aRemoteFolderLeavingItsFolderIsRefusedAsTyped_data();
    void aRemoteFolderLeavingItsFolderIsRefusedAsTyped();
    void okWithoutChangeEmptiesNothing();
    void anOlderProjectPasswordLeavesTheProjectFolderOnLoad();
};

void TestSettingsProjectDialog::initTestCase()
{
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir.path()));
    QString error;
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(mProjectDir), &error),
             qPrintable(error));
    QVERIFY(project());
}

void TestSettingsProjectDialog::cleanupTestCase()
{
    ProjectProxyGlobal::instance()->closeProject();
}

void TestSettingsProjectDialog::theKeyChoosesTheSheet_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("known");
    QTest::newRow("the publication key") << PublicationSettingsProjectSheet::shortcut() << true;
    QTest::newRow("no key: the first sheet") << QString() << false;
    QTest::newRow("an unknown key: the first sheet") << QStringLiteral("sheet_none") << false;
}

void TestSettingsProjectDialog::theKeyChoosesTheSheet()
{
    QFETCH(QString, key);
    QFETCH(bool, known);
    QCOMPARE(PublicationSettingsProjectSheet::shortcut(), QStringLiteral("pub_settings"));
    QString title;
    QString sheet;
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        title = dialog->windowTitle();
        sheet = dialog->currentSheet()->metaObject()->className();
        dialog->reject();
    });
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, key), int(QDialog::Rejected));
    QCOMPARE(title, QStringLiteral("Global website settings"));
    QCOMPARE(sheet, QStringLiteral("PublicationSettingsProjectSheet"));
    SettingsProjectDialog dialog(nullptr, project());
    QCOMPARE(dialog.setCurrentSheetShortcut(key), known);
}

void TestSettingsProjectDialog::okWritesTheServerAndKeepsThePasswordOutOfTheProject()
{
    onNextModalDialog<SettingsProjectDialog>([](SettingsProjectDialog *dialog) {
        chooseType(dialog, 1);
        type(dialog, "edit_host", QStringLiteral("ftp.example.org"));
        type(dialog, "edit_user", QStringLiteral("site"));
        type(dialog, "edit_password", QStringLiteral("never in the project"));
        type(dialog, "edit_remote_folder", QStringLiteral("www"));
        type(dialog, "edit_public_address", QStringLiteral("example.org"));
        dialog->findChild<QSpinBox *>(QStringLiteral("spin_port"))->setValue(2121);
        dialog->accept();
    });
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, PublicationSettingsProjectSheet::shortcut()),
             int(QDialog::Accepted));
    const ProjectPublicationSettings &publication = project()->projectData().publicationSettings();
    QCOMPARE(publication.typePublication(), 1);
    const ServerSettings &server = publication.serverSettings();
    QCOMPARE(server.host(), QStringLiteral("ftp.example.org"));
    QCOMPARE(server.port(), 2121);
    QCOMPARE(server.user(), QStringLiteral("site"));
    QCOMPARE(server.remoteFolder(), QStringLiteral("www"));
    QCOMPARE(server.publicFullAdress(), QStringLiteral("https://example.org/"));
    QString password;
    QVERIFY(PasswordStore::current()->readPassword(server.passwordKey(), &password));
    QCOMPARE(password, QStringLiteral("never in the project"));
    // The new target: the generated sites were emptied, the project written.
    QVERIFY(!QFileInfo::exists(generatedMark()));
    const QString written = projectFileText(project());
    QVERIFY(written.contains(QLatin1String("<host>ftp.example.org</host>")));
    QVERIFY(!written.contains(QLatin1String("never in the project")));
}

void TestSettingsProjectDialog::cancelLeavesTheProjectAsItWas()
{
    const QString before = project()->projectData().publicationSettings().toString();
    onNextModalDialog<SettingsProjectDialog>([](SettingsProjectDialog *dialog) {
        chooseType(dialog, 2);
        type(dialog, "edit_host", QStringLiteral("elsewhere.example.org"));
        dialog->reject();
    });
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, PublicationSettingsProjectSheet::shortcut()),
             int(QDialog::Rejected));
    QCOMPARE(project()->projectData().publicationSettings().toString(), before);
    QVERIFY(QFileInfo::exists(generatedMark()));
}

void TestSettingsProjectDialog::aRemoteFolderLeavingItsFolderIsRefusedAsTyped_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a parent folder") << "../esc" << true;
    QTest::newRow("a parent folder further in") << "www/../../esc" << true;
    QTest::newRow("a backslash") << "www\\esc" << true;
    QTest::newRow("a folder with slashes at its ends") << "/www/site/" << false;
    QTest::newRow("no folder") << "" << false;
}

// Publication would refuse the folder: the sheet says so while it is
// typed, and OK keeps the dialog open without writing it.
void TestSettingsProjectDialog::aRemoteFolderLeavingItsFolderIsRefusedAsTyped()
{
    QFETCH(QString, folder);
    QFETCH(bool, refused);
    const QString before = project()->projectData().publicationSettings().serverSettings().remoteFolder();
    ScriptedMessageBoxes boxes;
    bool shown = false;
    QString said;
    bool stayedOpen = false;
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        chooseType(dialog, 1);
        type(dialog, "edit_remote_folder", folder);
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_remote_folder_error"));
        QVERIFY(label);
        shown = label->isVisibleTo(dialog);
        said = label->text();
        dialog->accept();
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            dialog->reject();
    });
    const int result =
        SettingsProjectDialog::execOnSheet(nullptr, PublicationSettingsProjectSheet::shortcut());
    QCOMPARE(shown, refused);
    QCOMPARE(stayedOpen, refused);
    const QString written = project()->projectData().publicationSettings().serverSettings().remoteFolder();
    if (refused) {
        QVERIFY2(said.contains(QLatin1String("remote folder")), qPrintable(said));
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.first().text, said);
        QCOMPARE(written, before);
    } else {
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(written, folder.trimmed());
    }
}

void TestSettingsProjectDialog::okWithoutChangeEmptiesNothing()
{
    onNextModalDialog<SettingsProjectDialog>([](SettingsProjectDialog *dialog) { dialog->accept(); });
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, QString()), int(QDialog::Accepted));
    QVERIFY(QFileInfo::exists(generatedMark()));
}

void TestSettingsProjectDialog::anOlderProjectPasswordLeavesTheProjectFolderOnLoad()
{
    QTemporaryDir folder;
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), folder.path()));
    const QString file = projectFolder(folder) + Project::projectFileName();
    QString text = QString::fromUtf8(fileContent(file));
    const QString anchor = QStringLiteral("</local_settings>");
    QVERIFY(text.contains(anchor));
    text.replace(anchor, anchor + "\n  <server_settings><host>old.example.org</host><user>me</user>"
                                  "<pwd>older clear text</pwd></server_settings>");
    QVERIFY(writeFile(file, text.toUtf8()));

    std::unique_ptr<Project> older = loadProject(projectFolder(folder));
    QVERIFY(older);
    const ServerSettings &server = older->projectData().publicationSettings().serverSettings();
    QCOMPARE(server.host(), QStringLiteral("old.example.org"));
    QString password;
    QVERIFY(server.readPassword(&password));
    QCOMPARE(password, QStringLiteral("older clear text"));
    const QString rewritten = QString::fromUtf8(fileContent(file));
    QVERIFY(rewritten.contains(QLatin1String("<host>old.example.org</host>")));
    QVERIFY2(!rewritten.contains(QLatin1String("older clear text")), qPrintable(rewritten));
    older->close();
}

EDITOR_TEST_MAIN(TestSettingsProjectDialog)
#include "tst_settingsprojectdialog.moc"
