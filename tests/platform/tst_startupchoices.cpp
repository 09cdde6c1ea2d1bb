/*
 * Checks the two choices made when the program starts: the folder for projects and the language of
 * the interface. Each test gets a temporary folder holding its settings and its default project
 * folder, so the user's own are left alone. The language dialog is replaced by a hook that records
 * the languages offered and answers for the user. The folder helper and the language dialog keep
 * static state, so cleanup() has to put back what init() and the tests changed.
 */
#include "AppLanguageInitializerDialog.h"
#include "ScriptedMessageBoxes.h"
#include "TestSettings.h"
#include "WidgetTestMain.h"
#include "WorkingProjectFolderHelper.h"

#include <QComboBox>
#include <QTemporaryDir>

class TestStartupChoices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultWorkingFolderWhenNoneChosen();
    void chosenWorkingFolderIsReadAgain();
    void unwritableWorkingFolderFallsBackToDefault();
    void noUsableWorkingFolder();
    void languagesFoundInTheFolder();
    void singleLanguageIsNotAsked();
    void refusingTheLanguageChangesNothing();
    void chosenLanguageIsStoredAndInstalled();
    void catalogueOfTheDataFolderIsInstalled();
    void storedLanguageIsAppliedWithoutAsking();
    void englishShowsTextsForTheInterfaceKeys();
    void vanishedStoredLanguageIsAskedAgain();
    void dialogOffersTheLanguages();

private:
    QString blockedFolder() const;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<TestSettings> mSettings;
    // The languages last offered to the hook; empty means that nobody was asked.
    QStringList mAsked;
    QString mFormerDefaultFolder;
};

void TestStartupChoices::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mSettings = std::make_unique<TestSettings>(mDir->filePath("config"));
    mFormerDefaultFolder = WorkingProjectFolderHelper::defaultFolder();
    WorkingProjectFolderHelper::setDefaultFolder(mDir->filePath("Documents/Trevandi/"));
    // Reads the folder from the fresh settings, so that one chosen in an earlier test is
    // forgotten.
    WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
    AppLanguageInitializerDialog::setLanguagesFolder(QStringLiteral(TEST_LANGUAGES_DIR));
    mAsked.clear();
    // An empty answer stands for a user who refuses the choice. Tests that need a language install
    // a hook of their own.
    AppLanguageInitializerDialog::setChoiceHook([this](const QStringList &languages, const QString &) {
        mAsked = languages;
        return QString();
    });
}

void TestStartupChoices::cleanup()
{
    // A folder without catalogues leaves English as the only language, so the next call applies it
    // without asking.
    AppLanguageInitializerDialog::setLanguagesFolder(mDir->filePath("none"));
    AppLanguageInitializerDialog::displayLanguageDialog(nullptr); // back to English
    // The hook from init() captures this object, so it must not stay installed.
    AppLanguageInitializerDialog::setChoiceHook({});
    AppLanguageInitializerDialog::setLanguagesFolder(QString());
    WorkingProjectFolderHelper::setDefaultFolder(mFormerDefaultFolder);
    // The settings go before the temporary folder in which they live.
    mSettings.reset();
    mDir.reset();
}

QString TestStartupChoices::blockedFolder() const
{
    // A folder below a file cannot be made, whoever runs the test.
    QFile file(mDir->filePath("file"));
    // Opening for writing creates the file, which then stands where a folder "file" would be
    // needed.
    file.open(QIODevice::WriteOnly);
    return mDir->filePath("file/Sites/");
}

void TestStartupChoices::defaultWorkingFolderWhenNoneChosen()
{
    // The argument decides about the closing slash: true gives "Documents/Trevandi/", false the
    // same without it.
    QCOMPARE(WorkingProjectFolderHelper::getCustomFolder(true), mDir->filePath("Documents/Trevandi/"));
    QCOMPARE(WorkingProjectFolderHelper::getCustomFolder(false), mDir->filePath("Documents/Trevandi"));
    ScriptedMessageBoxes boxes;
    QVERIFY(WorkingProjectFolderHelper::checkWorkingFolderAndChangeIfNoAccess(nullptr));
    QVERIFY(QFileInfo(mDir->filePath("Documents/Trevandi")).isDir());
    QVERIFY(boxes.requests.isEmpty());
    // Checking that the folder can be written to must leave no file behind.
    QCOMPARE(QDir(mDir->filePath("Documents/Trevandi")).entryList(QDir::Files), QStringList());
}

void TestStartupChoices::chosenWorkingFolderIsReadAgain()
{
    mSettings->setWorkingFolder(mDir->filePath("Sites"));
    // Storing the setting is not enough: the helper keeps its former folder until it is told to
    // read the settings again.
    QCOMPARE(WorkingProjectFolderHelper::getCustomFolder(), mDir->filePath("Documents/Trevandi/"));
    WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
    QCOMPARE(WorkingProjectFolderHelper::getCustomFolder(), mDir->filePath("Sites/"));
}

void TestStartupChoices::unwritableWorkingFolderFallsBackToDefault()
{
    WorkingProjectFolderHelper::setCustomFolder(blockedFolder());
    ScriptedMessageBoxes boxes;
    QVERIFY(WorkingProjectFolderHelper::checkWorkingFolderAndChangeIfNoAccess(nullptr));
    QCOMPARE(WorkingProjectFolderHelper::getCustomFolder(), mDir->filePath("Documents/Trevandi/"));
    // The unusable folder is also taken out of the settings, so that the next start does not meet
    // it again.
    QCOMPARE(mSettings->workingFolder(), QString());
    QCOMPARE(boxes.requests.size(), 1);
    // The one message names the folder that failed, written with the platform's separators.
    QVERIFY(boxes.requests.first().text.contains(QDir::toNativeSeparators(mDir->filePath("file/Sites/"))));
}

void TestStartupChoices::noUsableWorkingFolder()
{
    WorkingProjectFolderHelper::setDefaultFolder(blockedFolder());
    // An empty choice means the default folder, which is blocked too, so there is nothing left to
    // fall back to.
    WorkingProjectFolderHelper::setCustomFolder(QString());
    ScriptedMessageBoxes boxes;
    QVERIFY(!WorkingProjectFolderHelper::checkWorkingFolderAndChangeIfNoAccess(nullptr));
    QCOMPARE(boxes.requests.size(), 1);
}

void TestStartupChoices::languagesFoundInTheFolder()
{
    // English comes first, before the others in order. It needs no catalogue in the folder, as the
    // next check shows.
    QCOMPARE(AppLanguageInitializerDialog::availableLanguages(), QStringList({"en", "de", "fr"}));
    AppLanguageInitializerDialog::setLanguagesFolder(mDir->filePath("none"));
    QCOMPARE(AppLanguageInitializerDialog::availableLanguages(), QStringList({"en"}));
}

void TestStartupChoices::singleLanguageIsNotAsked()
{
    AppLanguageInitializerDialog::setLanguagesFolder(mDir->filePath("none"));
    QVERIFY(AppLanguageInitializerDialog::displayLanguageDialog(nullptr));
    QVERIFY(mAsked.isEmpty());
    QCOMPARE(AppLanguageInitializerDialog::currentLanguage(), QStringLiteral("en"));
}

void TestStartupChoices::refusingTheLanguageChangesNothing()
{
    QVERIFY(!AppLanguageInitializerDialog::displayLanguageDialog(nullptr));
    // The hook was asked with all three languages and its empty answer taken as a refusal.
    QCOMPARE(mAsked, QStringList({"en", "de", "fr"}));
    QCOMPARE(mSettings->interfaceLanguage(), QString());
    // Not even an empty settings file may be created by a refused choice.
    QVERIFY(!QFileInfo::exists(UserApplicationSettings::settingsFilePath()));
}

void TestStartupChoices::chosenLanguageIsStoredAndInstalled()
{
    AppLanguageInitializerDialog::setChoiceHook([](const QStringList &, const QString &) { return "fr"; });
    QVERIFY(AppLanguageInitializerDialog::displayLanguageDialog(nullptr));
    QCOMPARE(AppLanguageInitializerDialog::currentLanguage(), QStringLiteral("fr"));
    // The test catalogues translate this text, so the result proves that the catalogue is
    // installed and not only that its name is noted.
    QCOMPARE(QCoreApplication::translate("LanguageTest", "Hello"), QStringLiteral("Bonjour"));
    // A second object over the same folder reads the choice anew, which shows that it was saved
    // and not just held by the first.
    TestSettings reread(mDir->filePath("config"));
    QCOMPARE(reread.interfaceLanguage(), QStringLiteral("fr"));
}

void TestStartupChoices::catalogueOfTheDataFolderIsInstalled()
{
    // Without a folder of its own, the dialog finds and loads the catalogues
    // in the data folder's languages folder.
    const QString languages = mDir->filePath("data/languages");
    QVERIFY(QDir().mkpath(languages));
    QVERIFY(QFile::copy(QStringLiteral(TEST_LANGUAGES_DIR "/app_fr.qm"), languages + "/app_fr.qm"));
    // Kept to be put back before the checks, because a failing one would leave the function with
    // the variable still changed.
    const QByteArray formerDataDir = qgetenv("TRVO_DATA_DIR");
    qputenv("TRVO_DATA_DIR", QFile::encodeName(mDir->filePath("data")));
    // An empty folder name returns the dialog to its own search, here through the data folder set
    // above.
    AppLanguageInitializerDialog::setLanguagesFolder(QString());
    AppLanguageInitializerDialog::setChoiceHook([](const QStringList &, const QString &) { return "fr"; });
    const bool shown = AppLanguageInitializerDialog::displayLanguageDialog(nullptr);
    const QString hello = QCoreApplication::translate("LanguageTest", "Hello");
    qputenv("TRVO_DATA_DIR", formerDataDir);
    QVERIFY(shown);
    QCOMPARE(AppLanguageInitializerDialog::currentLanguage(), QStringLiteral("fr"));
    QCOMPARE(hello, QStringLiteral("Bonjour"));
}

void TestStartupChoices::storedLanguageIsAppliedWithoutAsking()
{
    mSettings->setInterfaceLanguage(QStringLiteral("de"));
    QVERIFY(AppLanguageInitializerDialog::displayLanguageDialog(nullptr));
    QVERIFY(mAsked.isEmpty());
    QCOMPARE(QCoreApplication::translate("LanguageTest", "Hello"), QStringLiteral("Hallo"));
    // Going back to English has to take the German catalogue out again, or "Hallo" would remain.
    mSettings->setInterfaceLanguage(QStringLiteral("en"));
    QVERIFY(AppLanguageInitializerDialog::displayLanguageDialog(nullptr));
    QCOMPARE(QCoreApplication::translate("LanguageTest", "Hello"), QStringLiteral("Hello"));
}

void TestStartupChoices::englishShowsTextsForTheInterfaceKeys()
{
    // The shipped English catalogue turns the interface's keys into texts;
    // without it the keys themselves would show.
    AppLanguageInitializerDialog::setLanguagesFolder(QString());
    QVERIFY(AppLanguageInitializerDialog::displayLanguageDialog(nullptr));
    QCOMPARE(AppLanguageInitializerDialog::currentLanguage(), QStringLiteral("en"));
    // The source text is a key here, "Preview label", and only the English catalogue turns it into
    // the word shown.
    QCOMPARE(QCoreApplication::translate("QuorMainToolbar", "Preview label"), QStringLiteral("Preview"));
    QCOMPARE(QCoreApplication::translate("SheetGeometry", "Geometry tab label"), QStringLiteral("Geometry"));
    QCOMPARE(QCoreApplication::translate("QuorMainToolbar", "Preview"), QStringLiteral("Preview"));
}

void TestStartupChoices::vanishedStoredLanguageIsAskedAgain()
{
    // No catalogue for "it" is in the test folder, so the stored choice cannot be applied. The
    // hook is asked with the three languages there are and refuses, hence the false below.
    mSettings->setInterfaceLanguage(QStringLiteral("it"));
    QVERIFY(!AppLanguageInitializerDialog::displayLanguageDialog(nullptr));
    QCOMPARE(mAsked.size(), 3);
}

void TestStartupChoices::dialogOffersTheLanguages()
{
    AppLanguageInitializerDialog dialog({"en", "de", "fr", "pt_BR"}, QStringLiteral("fr"));
    auto *combo = dialog.findChild<QComboBox *>();
    QVERIFY(combo);
    QCOMPARE(combo->count(), 4);
    // The entries keep the order of the list given, and each language is shown under its own name.
    QCOMPARE(combo->itemText(2), QStringLiteral("Français"));
    QCOMPARE(dialog.selectedLanguage(), QStringLiteral("fr"));
    combo->setCurrentIndex(3);
    // The dialog answers with the language code, not with the name shown in the list.
    QCOMPARE(dialog.selectedLanguage(), QStringLiteral("pt_BR"));
    // Only the start is compared, so the text after it, such as a region, is left open.
    QVERIFY(combo->itemText(3).startsWith(QStringLiteral("Português")));
}

WIDGET_TEST_MAIN(TestStartupChoices)
#include "tst_startupchoices.moc"
