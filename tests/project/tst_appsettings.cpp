/*
 * Drives the settings singleton and checks it against the file it writes. Each test starts without
 * a settings file and ends with the instance deleted, so the next call of instance() builds an
 * object that has to read its values again. The storage tests use this: they save, delete the
 * instance, ask for a new one and compare what it gives. Where the form of the file matters, the
 * test looks at the XML itself, as a document or as plain text.
 */
#include "AppTestMain.h"
#include "ApplicationUtils.h"
#include "CoreApplicationUtils.h"
#include "Project/AppSettings.h"
#include "ProjectTestHelpers.h"
#include "ScopedPasswordStore.h"

#include <QDomDocument>

namespace {

// The stored settings document.
QDomDocument storedSettings()
{
    // A file that can't be opened gives an empty document, whose root element is null: the
    // caller's comparisons then fail, not this helper.
    QFile file(UserApplicationSettings::settingsFilePath());
    QDomDocument document;
    if (file.open(QIODevice::ReadOnly))
        document.setContent(&file);
    return document;
}

// Walks the direct children in document order, since the order of the keys is part of what is
// checked. With withText an entry reads "tag=text", otherwise just "tag".
QStringList childTexts(const QDomElement &element, bool withText)
{
    QStringList texts;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        texts << (withText ? child.tagName() + "=" + child.text() : child.tagName());
    return texts;
}

} // namespace

// The application's user settings: defaults, storage, and the image parameters.
class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    // Runs before any instance of the test exists; the result is ignored because there may be no
    // file to remove.
    void init() { QFile::remove(UserApplicationSettings::settingsFilePath()); }
    // Without this the next test would get this test's object, with its values, instead of one
    // built from its own file.
    void cleanup() { delete AppSettings::instance(); }
    void defaultsWithoutStoredSettings();
    void storedValuesReadOverTheDefaults_data();
    void storedValuesReadOverTheDefaults();
    void keysWrittenInOrder();
    void aSecretInTheFileMovesToTheStore_data();
    void aSecretInTheFileMovesToTheStore();
    void imageParameterGetters_data();
    void imageParameterGetters();
    void instanceIsNullForAnotherSettingsClass();
    void defaultProjectsFolderEndsWithASlash();
};

void TestAppSettings::defaultsWithoutStoredSettings()
{
    AppSettings *settings = AppSettings::instance();
    QVERIFY(settings);
    // Both ways to the settings, through this class and through its base class, must lead to one
    // object, or a change made by one would be lost to the other.
    QCOMPARE(AppSettings::instance(), settings);
    QCOMPARE(UserApplicationSettings::settings(), settings);
    // As a child of the application object the settings are destroyed with it when nobody deletes
    // them earlier.
    QCOMPARE(settings->parent(), QCoreApplication::instance());
    QVERIFY(settings->openProjectsDialog());
    QVERIFY(settings->displayWarningMessage());
    QVERIFY(!settings->exportKeepsPublicationSettings());
    QVERIFY(settings->importLastFolder().isEmpty());
    QVERIFY(settings->exportLastFolder().isEmpty());
    QVERIFY(settings->newProjectFolder().isEmpty());
    const ImageParametersAppSettings &images = settings->imageParameters();
    // -1 means "not set". The raw getter is used for the generation quality because
    // jpegCompressionGeneration() replaces -1 by a recommended value, see imageParameterGetters().
    QCOMPARE(images.jpegCompressionImport(), -1);
    QCOMPARE(images.imageImportFormat(), -1);
    QCOMPARE(images.rawJpegCompressionGeneration(), -1);
    QCOMPARE(images.galleryMaxSize(), -1);
    // With false the entry is only looked up, so a service never configured gives null; with true
    // it is created, as the storage test below does.
    QVERIFY(!settings->autoTranslationSettings().getDatasPlugin("deepl", false));
}

void TestAppSettings::storedValuesReadOverTheDefaults_data()
{
    // Both values are needed: two of the flags default to true and one to false, so a single row
    // would agree with a default somewhere and prove nothing for that flag.
    QTest::addColumn<bool>("flag");
    QTest::newRow("flags stored false") << false;
    QTest::newRow("flags stored true") << true;
}

void TestAppSettings::storedValuesReadOverTheDefaults()
{
    QFETCH(bool, flag);
    {
        AppSettings *settings = AppSettings::instance();
        settings->setOpenProjectsDialog(flag);
        settings->setDisplayWarningMessage(flag);
        settings->setExportKeepsPublicationSettings(flag);
        settings->setExportLastFolder("/exports/");
        settings->setNewProjectFolder("/sites/");
        // Written under this name and read back below by imageImportMaxSize(): both work on the
        // same stored number.
        settings->imageParameters().setImageImportFormat(1200);
        settings->translationMessageToolSettings().setTargetLanguage("de");
        QVERIFY(
            settings->autoTranslationSettings().getDatasPlugin("deepl", true)->storeApiKey("deepl", "key"));
        // Called before the save, so that the path of the last opened project is in the file too.
        settings->openProject("/sites/Bakery/");
        QVERIFY(settings->saveSettings());
        // Ends the singleton, so the values compared below come from storage and not from this
        // object.
        delete settings;
    }
    AppSettings *settings = AppSettings::instance();
    QCOMPARE(settings->openProjectsDialog(), flag);
    QCOMPARE(settings->displayWarningMessage(), flag);
    QCOMPARE(settings->exportKeepsPublicationSettings(), flag);
    QCOMPARE(settings->exportLastFolder(), QStringLiteral("/exports/"));
    QCOMPARE(settings->newProjectFolder(), QStringLiteral("/sites/"));
    QCOMPARE(settings->imageParameters().imageImportMaxSize(), 1200);
    QCOMPARE(settings->translationMessageToolSettings().targetLanguage(), QStringLiteral("de"));
    QVERIFY(settings->autoTranslationSettings().getDatasPlugin("deepl", false));
    QString key;
    // The key is read by the name of its service, without the settings object: it is held by the
    // password store, and the file has no api_key element at all.
    QVERIFY(TrApiAppSettingsEntry::readApiKey("deepl", &key));
    QCOMPARE(key, QStringLiteral("key"));
    QVERIFY(!fileContent(UserApplicationSettings::settingsFilePath()).contains("api_key"));
    QCOMPARE(settings->lastOpenedProject(), QStringLiteral("/sites/Bakery/"));
}

void TestAppSettings::keysWrittenInOrder()
{
    // Nothing was changed before, so the file holds the defaults, written out as explicit values.
    QVERIFY(AppSettings::instance()->saveSettings());
    const QDomDocument document = storedSettings();
    const QDomElement root = document.documentElement();
    const QStringList keys = childTexts(root, false);
    // The order is part of the check: moving a key in the writing code makes this list fail.
    const QStringList own = {
        "open_projects_dialog",           "import_last_folder",         "export_last_folder",
        "export_flag_save_pubsettings",   "folder_new_project",         "DisplayWarningMessage",
        "TranslationMessageToolSettings", "AutoTranslationAppSettings", "ImageParameters"};
    // Keys written in front of these nine are left out of the comparison: with 12 children it
    // would start at index 3.
    QCOMPARE(keys.mid(keys.size() - own.size()), own);
    QCOMPARE(root.firstChildElement("export_flag_save_pubsettings").text(), QStringLiteral("0"));
    QCOMPARE(
        childTexts(root.firstChildElement("ImageParameters"), true),
        (QStringList{"global_default_jpeg_compression_import=-1", "global_default_image_import_format=-1",
                     "global_default_jpeg_compression_generation=-1", "global_gallery_max_size=-1"}));
}

void TestAppSettings::aSecretInTheFileMovesToTheStore_data()
{
    // walletEntry chooses which kind of secret is tested, a wallet password or a service key;
    // persistent chooses whether the store keeps it beyond this session.
    QTest::addColumn<bool>("walletEntry");
    QTest::addColumn<bool>("persistent");
    QTest::newRow("a service key, a key store answers: it leaves the file") << false << true;
    QTest::newRow("a service key, no key store: it stays in the file") << false << false;
    QTest::newRow("a wallet entry's password, a key store answers: it leaves the file") << true << true;
    QTest::newRow("a wallet entry's password, no key store: it stays in the file") << true << false;
}

// A settings file of an older version holds a secret in clear: read, it goes
// to the store; the file is written again at once without it, or keeps it
// while only this session holds it.
void TestAppSettings::aSecretInTheFileMovesToTheStore()
{
    QFETCH(bool, walletEntry);
    QFETCH(bool, persistent);
    // Both stores are declared before the scoped one, so they are destroyed after it and outlive
    // their use. The cast gives the two branches of the conditional one common type.
    PersistentMemoryPasswordStore persistentStore;
    MemoryPasswordStore sessionStore;
    ScopedPasswordStore store(persistent ? static_cast<PasswordStore *>(&persistentStore) : &sessionStore);
    ServerSettings entry;
    entry.setHost("ftp.example.org");
    entry.setUser("publisher");
    const QString secret = QStringLiteral("secret-in-clear");
    QString before;
    QString after;
    // An entry without a secret is saved first, then the secret is spliced into the text next to a
    // known element: the password behind the user, the key in front of the rate. The rate's tag is
    // left open, so it matches whether the element is empty or not.
    if (walletEntry) {
        AppSettings::instance()->connexionWallet().connexions().append(entry);
        before = "<user>publisher</user>";
        after = before + "<pwd>" + secret + "</pwd>";
    } else {
        // Called only to create the entry, so that the file has a place for the key.
        AppSettings::instance()->autoTranslationSettings().getDatasPlugin("deepl", true);
        before = "<rate_per_million";
        after = "<api_key>" + secret + "</api_key>" + before;
    }
    QVERIFY(AppSettings::instance()->saveSettings());
    delete AppSettings::instance();
    const QString path = UserApplicationSettings::settingsFilePath();
    QString text = QString::fromUtf8(fileContent(path));
    // replace() changes every match, so there must be exactly one; a count of 0 would leave the
    // file without the secret and the test without a subject.
    QCOMPARE(text.count(before), 1);
    QVERIFY(writeFile(path, text.replace(before, after).toUtf8()));

    // Building the object reads the changed file and moves the secret; nothing has been saved
    // explicitly when the file is checked below.
    AppSettings *settings = AppSettings::instance();
    QString stored;
    if (walletEntry) {
        QCOMPARE(settings->connexionWallet().connexions().size(), 1);
        QVERIFY(settings->connexionWallet().connexions().first().readPassword(&stored));
    } else {
        QVERIFY(TrApiAppSettingsEntry::readApiKey("deepl", &stored));
    }
    QCOMPARE(stored, secret);
    // With a key store the secret is gone, so !contains is true and equals persistent; with a
    // session store it is still there and both are false.
    QCOMPARE(!fileContent(path).contains(secret.toUtf8()), persistent);
    QVERIFY(settings->saveSettings());
    // A later save must neither bring the secret back into the file nor drop the only lasting
    // copy.
    QCOMPARE(!fileContent(path).contains(secret.toUtf8()), persistent);
}

void TestAppSettings::imageParameterGetters_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("importMaxSize");
    QTest::addColumn<int>("generationQuality");
    // One stored number feeds both getters: -1 gives 4000 for the size and 85 for the quality,
    // while 1200 comes back unchanged from both.
    QTest::newRow("unset: recommended values") << -1 << 4000 << 85;
    QTest::newRow("set: the stored values") << 1200 << 1200 << 1200;
}

void TestAppSettings::imageParameterGetters()
{
    QFETCH(int, stored);
    QFETCH(int, importMaxSize);
    QFETCH(int, generationQuality);
    ImageParametersAppSettings parameters;
    parameters.setImageImportFormat(stored);
    parameters.setJpegCompressionGeneration(stored);
    QCOMPARE(parameters.imageImportMaxSize(), importMaxSize);
    QCOMPARE(parameters.jpegCompressionGeneration(), generationQuality);
}

void TestAppSettings::instanceIsNullForAnotherSettingsClass()
{
    // Puts itself in the base class's shared pointer, as a program with its own settings class
    // would. instance() must then answer null, not a wrongly cast object, and must not replace it.
    class OtherSettings : public UserApplicationSettings
    {
    public:
        OtherSettings() { mSettings = this; }
    };
    {
        // The block ends the other object's life before the last check, where instance() has to be
        // able to build an AppSettings again.
        OtherSettings other;
        QVERIFY(!AppSettings::instance());
    }
    QVERIFY(AppSettings::instance());
}

void TestAppSettings::defaultProjectsFolderEndsWithASlash()
{
    // The name stays set for the rest of the run; this test is declared last and so runs after the
    // others. It contains spaces, and the folder is expected to use the short name derived from
    // it.
    CoreApplicationUtils::setApplicationName("My Site Maker");
    QCOMPARE(AppSettings::defaultProjectsFolder(),
             ApplicationUtils::pathDocuments() + CoreApplicationUtils::applicationShortName() + "/");
    QVERIFY(AppSettings::defaultProjectsFolder().endsWith("/"));
}

APP_TEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
