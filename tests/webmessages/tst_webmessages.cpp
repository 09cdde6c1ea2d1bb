/*
 * Checks where the site's fixed texts come from: the installed catalogues, the fallbacks when a
 * catalogue or a text is missing, and the texts stored in projects. TrVoWebMessagesMgr keeps its
 * loaded catalogues between calls, so a test that needs a fresh read unloads them first, directly
 * or through CatalogueFolder. That class points TRVO_DATA_DIR to a temporary folder with chosen
 * catalogues, and its destructor puts the variable back. The remaining tests cover the keys, the
 * message maps and the reading of an older project format.
 */
#include "AppTestMain.h"
#include "ApplicationUtils.h"
#include "LogCapture.h"
#include "OpenTestProject.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Languages/ProjectLangSettingsEntry.h"
#include "Project/ProjectData.h"
#include "WebMessages/TrVoWebMessagesMgr.h"

#include <QDir>
#include <QFile>
#include <QTranslator>

namespace {

// An installation data folder whose languages folder holds the given test
// site-message catalogues ("web_message_<code>.qm"; a code without a test
// catalogue gets a file that is no catalogue), made the program's data
// folder and the messages reloaded from it while it lives. For what the
// installed catalogues cannot show: a missing English catalogue, a missing
// translation, a broken file.
class CatalogueFolder
{
public:
    // The data folder's list of its files names the catalogues of the listed
    // codes, when given.
    explicit CatalogueFolder(const QStringList &messageCodes, const QStringList &listedCodes = {})
        : mFormer(qgetenv("TRVO_DATA_DIR"))
    {
        const QString languages = mDir.filePath(QStringLiteral("languages/"));
        QDir().mkpath(languages);
        // Without listed codes no list file is written at all, which is the case of the tests that
        // look only at texts.
        if (!listedCodes.isEmpty()) {
            QFile manifest(mDir.filePath(ApplicationUtils::dataManifestName()));
            // Failures add up in this flag because a constructor has no result to return, and
            // QVERIFY belongs in the test function. The file closes at the end of this block, so
            // its lines are on disk before the messages are read.
            copied &= manifest.open(QIODevice::WriteOnly);
            for (const QString &code : listedCodes)
                manifest.write(("languages/web_message_" + code + ".qm\n").toUtf8());
        }
        const QString catalogues = QStringLiteral(TEST_WEB_MESSAGES_DIR "/");
        for (const QString &code : messageCodes) {
            const QString name = "web_message_" + code + ".qm";
            if (QFile::exists(catalogues + name)) {
                copied &= QFile::copy(catalogues + name, languages + name);
            } else {
                // The file must exist and hold some bytes: a code such as "it" then stands for a
                // catalogue that is there but cannot be loaded, which differs from one that is
                // absent.
                QFile broken(languages + name);
                copied &= broken.open(QIODevice::WriteOnly) && broken.write("not a catalogue") > 0;
            }
        }
        // The variable is changed once the files are in place, and the unload follows it, so that
        // the next request reads this folder and not catalogues kept from an earlier test.
        qputenv("TRVO_DATA_DIR", mDir.path().toUtf8());
        TrVoWebMessagesMgr::unload();
    }
    // The body runs before the members are destroyed, so the variable no longer names the
    // temporary folder when that folder is removed. The unload keeps the test texts from reaching
    // the next test.
    ~CatalogueFolder()
    {
        qputenv("TRVO_DATA_DIR", mFormer);
        TrVoWebMessagesMgr::unload();
    }
    CatalogueFolder(const CatalogueFolder &) = delete;
    CatalogueFolder &operator=(const CatalogueFolder &) = delete;

    // To be checked by the test right after construction; otherwise a failed copy would look like
    // a fault in the fallbacks.
    bool copied = true;

private:
    QTemporaryDir mDir;
    // Value of TRVO_DATA_DIR before this object changed it, read in the initializer list ahead of
    // the constructor's body.
    QByteArray mFormer;
};

} // namespace

// The site's fixed texts and their catalogues.
class TestWebMessages : public QObject
{
    Q_OBJECT

private slots:
    void installedCatalogues_data();
    void installedCatalogues();
    void everyInstalledCatalogueTranslatesEveryMessage();
    void fallbacks_data();
    void fallbacks();
    void brokenCatalogueIsLoggedAndSkipped();
    void missingCataloguesOfTheSiteLanguages_data();
    void missingCataloguesOfTheSiteLanguages();
    void emptyCodeMeansTheEditorLanguage();
    void messageMaps();
    void keysAndGroups_data();
    void keysAndGroups();
    void olderProjectTextsMoveToLocalizedMessages();
};

// The catalogues the build installs in the data folder (TRVO_DATA_DIR), the
// expected texts being theirs.
void TestWebMessages::installedCatalogues_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("upper-case code") << 15 << "FR"
                                     << "Aucun résultat trouvé !";
    QTest::newRow("German") << 15 << "de"
                            << "Kein Ergebnis gefunden!";
    QTest::newRow("Italian") << 13 << "it"
                             << "Chiudi";
    QTest::newRow("Dutch") << 15 << "nl"
                           << "Geen resultaat gevonden!";
    QTest::newRow("Polish") << 15 << "pl"
                            << "Nie znaleziono wyników!";
    QTest::newRow("language without region finds a region") << 15 << "pt"
                                                            << "Nenhum resultado encontrado!";
    QTest::newRow("another region of the language") << 15 << "PT_PT"
                                                    << "Nenhum resultado encontrado!";
    // The catalogue's text has no space before the "!", while the default text in the key is "No
    // result found !". The difference shows that the English catalogue was read, here and in the
    // next row.
    QTest::newRow("English") << 15 << "en"
                             << "No result found!";
    QTest::newRow("unknown language falls back to English") << 15 << "zz"
                                                            << "No result found!";
    QTest::newRow("a form's answer in French")
        << 24 << "fr"
        << "Le formulaire n'a pas pu être envoyé. Veuillez réessayer plus tard.";
    QTest::newRow("a form's answer in Polish") << 21 << "pl"
                                               << "Wypełnij wymagane pola.";
    // An id without a message gives an empty text, not an English one.
    QTest::newRow("unknown message") << 99 << "fr"
                                     << "";
}

void TestWebMessages::installedCatalogues()
{
    QFETCH(int, id);
    QFETCH(QString, code);
    QFETCH(QString, expected);
    // The interface is English only (its one catalogue gives the texts of
    // its keys); the site's languages do not depend on interface catalogues.
    const QDir languages(ApplicationUtils::pathLanguages());
    // Checked first so that a wrong data folder is reported with its path, instead of as a wrong
    // text.
    QVERIFY2(languages.exists(QStringLiteral("web_message_fr.qm")), qPrintable(languages.path()));
    QCOMPARE(languages.entryList({QStringLiteral("app_*.qm")}), QStringList({QStringLiteral("app_en.qm")}));
    TrVoWebMessagesMgr::unload();
    QCOMPARE(TrVoWebMessagesMgr::text(id, code), expected);
}

// A site in any installed language shows every fixed text in it.
void TestWebMessages::everyInstalledCatalogueTranslatesEveryMessage()
{
    const QDir languages(ApplicationUtils::pathLanguages());
    const QStringList catalogues = languages.entryList({QStringLiteral("web_message_*.qm")});
    // The exact count also stops an empty folder from passing, since the loop below would then
    // check nothing. It has to follow the number of installed catalogues.
    QCOMPARE(catalogues.size(), 7);
    QStringList missing;
    for (const QString &name : catalogues) {
        QTranslator catalogue;
        QVERIFY2(catalogue.load(name, languages.path()), qPrintable(name));
        // Ids have gaps, so the whole range is probed and those whose key has no text are skipped.
        // A message numbered 100 or more would need a higher limit.
        for (int id = 0; id < 100; ++id) {
            const QString key = TrVoWebMessagesMgr::messageKey(id);
            // Finds the second colon, which parts the context from the source text. In
            // "WebMessage:Search:Please fill criterias" it is at 17: the first 17 characters are
            // the context, and the source starts at 18.
            const int colon = key.indexOf(QLatin1Char(':'), key.indexOf(QLatin1Char(':')) + 1);
            const QString source = key.mid(colon + 1);
            if (source.isEmpty())
                continue;
            // The catalogue is asked directly because TrVoWebMessagesMgr::text would hide a gap
            // behind its default text.
            if (catalogue.translate(qPrintable(key.left(colon)), qPrintable(source)).isEmpty())
                missing << name + QLatin1Char(' ') + key;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void TestWebMessages::fallbacks_data()
{
    QTest::addColumn<QStringList>("catalogues");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    const QStringList all{"en", "fr", "pt_BR"};
    // The default text is the last part of the message's key, as keysAndGroups_data shows for id
    // 16.
    QTest::newRow("a text the catalogue lacks is the default text") << all << 16 << "fr"
                                                                    << "Please fill criterias";
    // The French catalogue is there but does not stand in for an unknown language.
    QTest::newRow("no catalogue for the language nor for English: the default text")
        << QStringList{"fr"} << 15 << "zz"
        << "No result found !";
    QTest::newRow("no catalogue at all: the default text") << QStringList() << 17 << "fr"
                                                           << "Untitled page";
    const QStringList regions{"en", "pt_PT", "pt_BR"};
    QTest::newRow("a region's code takes its own region's catalogue") << regions << 15 << "pt_PT"
                                                                      << "Nenhum resultado (pt_PT)";
    QTest::newRow("a region's code in another letter case takes it too") << regions << 15 << "PT_pt"
                                                                         << "Nenhum resultado (pt_PT)";
    // pt_BR is taken although pt_PT comes first in the list: the choice does not follow the order
    // in which the codes are given.
    QTest::newRow("a region without catalogue takes the language's first region")
        << regions << 15 << "pt_AO"
        << "Nenhum resultado (pt_BR)";
}

void TestWebMessages::fallbacks()
{
    QFETCH(QStringList, catalogues);
    QFETCH(int, id);
    QFETCH(QString, code);
    QFETCH(QString, expected);
    // Must be a named object: a temporary would be destroyed at the end of its statement and the
    // text would be read from the former folder.
    CatalogueFolder folder(catalogues);
    QVERIFY(folder.copied);
    QCOMPARE(TrVoWebMessagesMgr::text(id, code), expected);
}

void TestWebMessages::brokenCatalogueIsLoggedAndSkipped()
{
    // No readable Italian catalogue exists among the test ones, so "it" gets the file that is no
    // catalogue.
    CatalogueFolder folder({"en", "it"});
    QVERIFY(folder.copied);
    LogCapture log;
    // Loading is explicit here so that the message falls within the capture, which has to exist
    // before it.
    TrVoWebMessagesMgr::load();
    QCOMPARE(log.count(1, "cant load web_message_it.qm !"), 1);
    // The "(en)" in the test catalogue's text tells that the English catalogue answered, not the
    // default text.
    QCOMPARE(TrVoWebMessagesMgr::text(15, "it"), QStringLiteral("Nothing found (en)"));
    // Loaded once: a second load reads nothing.
    log.clear();
    TrVoWebMessagesMgr::load();
    QCOMPARE(log.count(1), 0);
}

void TestWebMessages::missingCataloguesOfTheSiteLanguages_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("missing");
    const QStringList all{"en", "fr", "pt_BR"};
    // "pt" counts as served by the pt_BR catalogue.
    QTest::newRow("every catalogue there: none")
        << all << all << QStringList{"fr", "en", "pt"} << QStringList();
    QTest::newRow("the French one missing: named")
        << QStringList{"en", "pt_BR"} << all << QStringList{"fr", "en"}
        << QStringList{"languages/web_message_fr.qm"};
    // The pt_BR catalogue is absent as well but goes unnamed, because no code asks for it. The
    // name returned has the letter case of the list, not of the code.
    QTest::newRow("a code in capitals")
        << QStringList{"en"} << all << QStringList{"FR"} << QStringList{"languages/web_message_fr.qm"};
    QTest::newRow("the catalogue of the language's region")
        << QStringList{"en", "fr"} << all << QStringList{"pt"}
        << QStringList{"languages/web_message_pt_BR.qm"};
    // Both files exist, so this row shows that being present is not enough: a catalogue has to
    // load.
    QTest::newRow("a catalogue that cannot be read")
        << QStringList{"en", "it"} << QStringList{"en", "it"} << QStringList{"it", "en"}
        << QStringList{"languages/web_message_it.qm"};
    // The data folder lists the regions out of alphabetical order.
    const QStringList regions{"en", "pt_PT", "pt_BR"};
    QTest::newRow("a region's code, its catalogue there: none")
        << QStringList{"en", "pt_BR"} << regions << QStringList{"pt_BR"} << QStringList();
    // Another region's catalogue does not make up for the listed one: pt_BR is there, and pt_PT is
    // still named.
    QTest::newRow("a region's code, its own catalogue missing: named")
        << QStringList{"en", "pt_BR"} << regions << QStringList{"pt_PT"}
        << QStringList{"languages/web_message_pt_PT.qm"};
    // pt_PT is listed first and absent, yet nothing is reported, since "pt" takes its texts from
    // pt_BR, as in the fallbacks.
    QTest::newRow("a language without region: the catalogue its texts come from")
        << QStringList{"en", "pt_BR"} << regions << QStringList{"pt"} << QStringList();
    // Missing means listed but not usable. No catalogue for "eu" is listed, so there is none to
    // report.
    QTest::newRow("a language the installation has no catalogue for: the English texts")
        << all << all << QStringList{"eu"} << QStringList();
}

void TestWebMessages::missingCataloguesOfTheSiteLanguages()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, missing);
    CatalogueFolder folder(present, listed);
    QVERIFY(folder.copied);
    QCOMPARE(TrVoWebMessagesMgr::missingCatalogues(codes), missing);
}

void TestWebMessages::emptyCodeMeansTheEditorLanguage()
{
    TrVoWebMessagesMgr::unload();
    OpenTestProject open;
    // The project is given French before the switch to it; the check of currentIsoCode below then
    // separates a failed switch from a wrong text.
    open.data().langSettings().addEntry(ProjectLangSettingsEntry(QStringLiteral("fr")));
    LanguageManager::instance()->changeLanguage(QStringLiteral("fr"));
    QCOMPARE(LanguageManager::instance()->currentIsoCode(), QStringLiteral("fr"));
    QCOMPARE(TrVoWebMessagesMgr::text(0, QString()), QStringLiteral("Formulaire envoyé avec succès !"));
}

void TestWebMessages::messageMaps()
{
    TrVoWebMessagesMgr::unload();
    QVariantMap map;
    TrVoWebMessagesMgr::fillMessages(map, QStringLiteral("fr"));
    // One entry for each message; adding a message changes this number here and after setMessage.
    QCOMPARE(map.size(), 22);
    // Map keys are the message keys in lower case, so the lookups here differ from the mixed-case
    // keys that messageKey gives.
    QCOMPARE(map.value("webmessage:formulary:form successfully sent !").toString(),
             QStringLiteral("Formulaire envoyé avec succès !"));
    QCOMPARE(map.value("webmessage:search:no result found !").toString(),
             QStringLiteral("Aucun résultat trouvé !"));
    QCOMPARE(map.value("webmessage:restrictarea:password placeholder").toString(),
             QStringLiteral("Mot de passe"));
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        QCOMPARE(it.key(), it.key().toLower());

    // The size stays at 22 because setMessage replaces the entry of id 6. A key written in another
    // letter case would add a 23rd entry and leave the old text in place.
    TrVoWebMessagesMgr::setMessage(map, 6, QStringLiteral("Code secret"));
    QCOMPARE(map.size(), 22);
    QCOMPARE(map.value("webmessage:restrictarea:password placeholder").toString(),
             QStringLiteral("Code secret"));
}

void TestWebMessages::keysAndGroups_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("key");
    QTest::newRow("form") << 0 << "WebMessage:Formulary:form successfully sent !";
    QTest::newRow("cookie banner")
        << 1
        << "WebMessage:CookieBanner:this website use cookie to ensure good experience "
           "on our website";
    QTest::newRow("restricted area, case kept") << 6 << "WebMessage:RestrictArea:Password placeholder";
    QTest::newRow("restricted area, last") << 9 << "WebMessage:RestrictArea:feature not avalaible";
    QTest::newRow("dialog") << 13 << "WebMessage:Dialog:Close";
    QTest::newRow("search") << 16 << "WebMessage:Search:Please fill criterias";
    QTest::newRow("page") << 17 << "WebMessage:Page:Untitled page";
    // The form's group is not one unbroken run of ids: 0 belongs to it, and so does 24, beyond the
    // page's 17.
    QTest::newRow("a form's answer after the page's")
        << 24 << "WebMessage:Formulary:form could not be sent, please try again later";
    // An unknown id still gets a context, but with nothing after the second colon. The loop over
    // the installed catalogues relies on that empty part to skip such ids.
    QTest::newRow("an id between the groups is unknown") << 10 << "WebMessage:Formulary:";
}

void TestWebMessages::keysAndGroups()
{
    QFETCH(int, id);
    QFETCH(QString, key);
    QCOMPARE(TrVoWebMessagesMgr::messageKey(id), key);
    // Does not depend on the row: a number that is no group gives an empty context.
    QVERIFY(TrVoWebMessagesMgr::groupContext(42).isEmpty());
}

void TestWebMessages::olderProjectTextsMoveToLocalizedMessages()
{
    ProjectData written;
    QString xml = written.toString();
    // Seven French texts, and a German entry with the main warning alone, to show that an
    // incomplete language is accepted.
    const QString legacy = QStringLiteral(
        "<lng><objects type=\"Map[QString]=ProjectMultilingualData\">"
        "<ITEM><KEY>fr</KEY><VAL><key>fr</key>"
        "<CookieBanner><MainWarning>Cookies !</MainWarning><LabelButton>OK</LabelButton>"
        "<mReadMore>Plus</mReadMore></CookieBanner>"
        "<RestrictedArea><MessageWelcome>Bienvenue</MessageWelcome><login>Identifiant</login>"
        "<password>Mot de passe</password><error_authentication>Refus</error_authentication></RestrictedArea>"
        "</VAL></ITEM>"
        "<ITEM><KEY>de</KEY><VAL><key>de</key><CookieBanner><MainWarning>Kekse</MainWarning></CookieBanner></"
        "VAL></ITEM>"
        "</objects></lng>");
    // The last "</" opens the closing tag of the root element, so the old block goes in as the
    // root's last child and the XML stays well formed.
    const int end = xml.lastIndexOf(QStringLiteral("</"));
    xml.insert(end, legacy);
    ProjectData read;
    QVERIFY(read.fromString(xml));

    QStringList french;
    for (SmtMultiLangTextItem *item : read.localizedMessages().items())
        french << item->toPlainText(QStringLiteral("fr"));
    // Seven items in the order of the old elements. The German warning adds no eighth one: it
    // joins the item of the French warning, as the next check shows.
    QCOMPARE(french,
             (QStringList{"Cookies !", "OK", "Plus", "Bienvenue", "Identifiant", "Mot de passe", "Refus"}));
    QCOMPARE(read.localizedMessages().labelMainWarning().toPlainText(QStringLiteral("de")),
             QStringLiteral("Kekse"));
    // Once read, the texts are written in the new form alone, so a saved project does not carry
    // the old block to be converted again.
    QVERIFY(!read.toString().contains(QStringLiteral("<lng>")));
}

APP_TEST_MAIN(TestWebMessages)
#include "tst_webmessages.moc"
