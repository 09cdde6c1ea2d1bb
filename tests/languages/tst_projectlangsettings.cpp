/*
 * Checks a project's language settings: how codes turn into iso codes, message codes and folder
 * names, which languages are active, and how entries are read, saved, added, updated, moved and
 * found. Small helpers build entries, settings and XML from bare codes, and table rows hold the
 * expected results. Entry order carries meaning: the first entry is the reference language and,
 * with multilang off, the sole active one. Codes are matched without regard to case, and those
 * holding path parts are refused both on reading and on adding.
 */
#include "AppTestMain.h"
#include "LogCapture.h"
#include "LogRecord.h"
#include "Project/Languages/LangVisibilityState.h"
#include "Project/Languages/ProjectLangSettings.h"

namespace {

// An empty iso or messages code means "not given": the entry then derives the iso code from its
// code, and the messages code from the iso code.
ProjectLangSettingsEntry entryOf(const QString &code, const QString &iso = QString(),
                                 const QString &messages = QString())
{
    ProjectLangSettingsEntry entry(code);
    entry.setIsoCode(iso);
    entry.setLangMessages(messages);
    return entry;
}

QStringList codesOf(const ProjectLangSettings &settings)
{
    QStringList codes;
    for (const ProjectLangSettingsEntry &entry : settings.entries())
        codes.append(entry.code());
    return codes;
}

// Appends straight to the list, so the checks of addEntry do not apply, and leaves the other
// settings at their defaults, with multilang off.
ProjectLangSettings settingsOf(const QStringList &codes)
{
    ProjectLangSettings settings;
    for (const QString &code : codes)
        settings.entries().append(ProjectLangSettingsEntry(code));
    return settings;
}

// The code goes into the XML unescaped, so it must hold no markup characters.
QString entryXml(const QString &code)
{
    return QStringLiteral("<ITEM><code>%1</code></ITEM>").arg(code);
}

} // namespace

class TestProjectLangSettings : public QObject
{
    Q_OBJECT

private slots:
    void isoCodesAndFolders_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("expectedIso");
        QTest::addColumn<QString>("expectedMessages");
        QTest::addColumn<QString>("folder");
        QTest::newRow("code lower-cased") << "FR"
                                          << ""
                                          << ""
                                          << "fr"
                                          << "fr"
                                          << "fr/";
        // The iso code and the folder differ here: PT is lower-cased to pt and extended to pt_br,
        // while the folder stays pt/.
        QTest::newRow("portuguese reads pt_br, folder pt") << "PT"
                                                           << ""
                                                           << ""
                                                           << "pt_br"
                                                           << "pt_br"
                                                           << "pt/";
        // A given iso code keeps its case, unlike one derived from the code, and it names the
        // folder as well: en_US/.
        QTest::newRow("explicit iso kept as written") << "en"
                                                      << "en_US"
                                                      << ""
                                                      << "en_US"
                                                      << "en_US"
                                                      << "en_US/";
        // The messages code has no effect on the other two: the iso code stays de and the folder
        // de/.
        QTest::newRow("explicit messages code") << "de"
                                                << ""
                                                << "de_ch"
                                                << "de"
                                                << "de_ch"
                                                << "de/";
        // The pt rule looks at the iso code, not at the language's own code: br with iso pt still
        // gives pt_br and the folder pt/.
        QTest::newRow("explicit pt iso") << "br"
                                         << "pt"
                                         << ""
                                         << "pt_br"
                                         << "pt_br"
                                         << "pt/";
    }
    void isoCodesAndFolders()
    {
        QFETCH(QString, code);
        QFETCH(QString, iso);
        QFETCH(QString, messages);
        QFETCH(QString, expectedIso);
        QFETCH(QString, expectedMessages);
        QFETCH(QString, folder);
        const ProjectLangSettingsEntry entry = entryOf(code, iso, messages);
        QCOMPARE(entry.isoCode(), expectedIso);
        QCOMPARE(entry.langMessagesCode(), expectedMessages);
        // The folder depends on the settings that hold the entry. Under the default layout even a
        // sole first entry gets its own folder, so FR gives fr/ and not the root.
        ProjectLangSettings settings;
        settings.entries().append(entry);
        QCOMPARE(entry.publicationFolder(settings), folder);
    }

    // The reference language (the first active one, known by its code
    // whatever its iso code) may lie at the site's root.
    void folderLayouts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("multilang");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("isoCodes");
        QTest::addColumn<QStringList>("folders");
        const QStringList frEn{"fr", "en"};
        const QStringList noIso{"", ""};
        QTest::newRow("type 0: every language in its folder")
            << 0 << true << frEn << noIso << QStringList{"fr/", "en/"};
        QTest::newRow("type 1: reference language at the root")
            << 1 << true << frEn << noIso << QStringList{"", "en/"};
        QTest::newRow("type 2: every language at the root")
            << 2 << true << frEn << noIso << QStringList{"", ""};
        // The folder follows from the entry's place in the list and not from whether the language
        // is active: en still gets en/ with multilang off.
        QTest::newRow("type 1 single language") << 1 << false << frEn << noIso << QStringList{"", "en/"};
        QTest::newRow("type 1: first language pt with iso code pt_BR at the root")
            << 1 << true << QStringList{"pt", "en"} << QStringList{"pt_BR", ""} << QStringList{"", "en/"};
        // The second entry's iso code, de, equals the first entry's code. Matching iso codes
        // against the reference code would put both languages at the root, where their pages would
        // collide; matching code against code gives "" for de and de/ for xx.
        QTest::newRow("type 1: a language whose iso code is the first one's code keeps its folder")
            << 1 << true << QStringList{"de", "xx"} << QStringList{"de_CH", "de"} << QStringList{"", "de/"};
    }
    void folderLayouts()
    {
        QFETCH(int, type);
        QFETCH(bool, multilang);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, isoCodes);
        QFETCH(QStringList, folders);
        ProjectLangSettings settings;
        // Codes and iso codes are paired by index, so a row needs one iso code, possibly empty,
        // for each code.
        for (int i = 0; i < codes.size(); ++i)
            settings.entries() << entryOf(codes.at(i), isoCodes.at(i));
        settings.setTypeMultilangFolders(type);
        settings.setMultilangEnabled(multilang);
        QStringList actual;
        for (const ProjectLangSettingsEntry &entry : settings.entries())
            actual.append(entry.publicationFolder(settings));
        QCOMPARE(actual, folders);
    }

    void activeLanguages()
    {
        ProjectLangSettings settings = settingsOf({"fr", "PT"});
        // Multilang is off until it is switched on, so PT is stored but not active.
        QCOMPARE(settings.activeLanguageCodes(), QStringList{"fr"});
        settings.setMultilangEnabled(true);
        QCOMPARE(settings.activeLanguageCodes(), (QStringList{"fr", "PT"}));
        // The active codes keep the case they were written in, while the derived iso codes are
        // normalised: PT is listed as PT and as pt_br.
        QCOMPARE(settings.activeIsoCodes(), (QStringList{"fr", "pt_br"}));
        // A newly built object has no entries; the default languages come from reading XML, not
        // from the constructor. Code that takes the first active entry must allow for an empty
        // list.
        QVERIFY(ProjectLangSettings().activeEntries().isEmpty());
    }

    void readingDefaultsAndOrder_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("dropped");
        // Reading that ends with no entry fills in fr and en, whether the element is missing or
        // empty. Nothing was dropped in these two cases, so no failure is logged.
        QTest::newRow("no entries member") << "<ProjectLangSettings/>" << QStringList{"fr", "en"} << 0;
        QTest::newRow("empty entries")
            << "<ProjectLangSettings><entries/></ProjectLangSettings>" << QStringList{"fr", "en"} << 0;
        QTest::newRow("entries kept in order") << "<ProjectLangSettings><entries>" + entryXml("de") +
                                                      entryXml("it") + "</entries></ProjectLangSettings>"
                                               << QStringList{"de", "it"} << 0;
        // Codes become folder names of the generated site.
        QTest::newRow("code climbing out of the site dropped")
            << "<ProjectLangSettings><entries>" + entryXml("de") + entryXml("../../etc") +
                   "</entries></ProjectLangSettings>"
            << QStringList{"de"} << 1;
        // Dropping a/b leaves the list empty, so the defaults step in after the check; the dropped
        // entry is still logged once.
        QTest::newRow("only unsafe codes: defaults")
            << "<ProjectLangSettings><entries>" + entryXml("a/b") + "</entries></ProjectLangSettings>"
            << QStringList{"fr", "en"} << 1;
        // The code en is valid by itself, but a given iso code also names a folder, so an unsafe
        // one costs the whole entry and not just the iso code.
        QTest::newRow("unsafe iso code dropped")
            << "<ProjectLangSettings><entries>" + entryXml("de") +
                   "<ITEM><code>en</code><iso_code>en/..</iso_code></ITEM></entries></ProjectLangSettings>"
            << QStringList{"de"} << 1;
    }
    void readingDefaultsAndOrder()
    {
        QFETCH(QString, xml);
        QFETCH(QStringList, codes);
        QFETCH(int, dropped);
        // The capture must exist before fromString runs, since reading is what logs the dropped
        // entries.
        LogCapture capture;
        ProjectLangSettings settings;
        // Dropped entries do not make the read fail: fromString returns true in every row, and the
        // loss shows in the log and in the resulting list.
        QVERIFY(settings.fromString(xml));
        QCOMPARE(codesOf(settings), codes);
        QCOMPARE(capture.count(LogRecord::Failure, "Language left out"), dropped);
    }

    void roundTrip()
    {
        ProjectLangSettings settings = settingsOf({"fr"});
        ProjectLangSettingsEntry english = entryOf("en", "en_US", "en_gb");
        english.setAutoTrEnabled(true);
        settings.entries().append(english);
        settings.setMultilangEnabled(true);
        settings.setTypeMultilangFolders(1);
        settings.setAutoLangRedirect(false);
        const QString text = settings.toString();
        // The members are saved in this order, and the loop compares each key's position with the
        // one before. The keys stop before the closing bracket, so they match a tag whether it is
        // empty, has attributes or has content.
        const QStringList keys = {"<entries", "<multilang_enabled", "<type_multilang_folders",
                                  "<AutoLangRedirect"};
        for (int i = 1; i < keys.size(); ++i)
            QVERIFY(text.indexOf(keys.at(i - 1)) < text.indexOf(keys.at(i)));
        // Reading into a fresh object and saving again must give the same text. This also covers
        // values with no check of their own below, such as the folder type 1 and the messages code
        // en_gb.
        ProjectLangSettings read;
        QVERIFY(read.fromString(text));
        QCOMPARE(read.toString(), text);
        QCOMPARE(read.entry("EN").isoCode(), QStringLiteral("en_US"));
        QVERIFY(read.entry("en").isAutoTrEnabled());
        QVERIFY(!read.isAutoLangRedirect());
    }

    void addEntry_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<bool>("added");
        QTest::newRow("new language") << "de"
                                      << "" << true;
        QTest::newRow("same code other case") << "FR"
                                              << "" << false;
        // The code de is new, but its iso code fr equals the one derived for the first entry, and
        // both languages would then publish into fr/.
        QTest::newRow("same iso code as another entry") << "de"
                                                        << "fr" << false;
        // A valid iso code does not stand in for a missing code.
        QTest::newRow("empty code") << ""
                                    << "de" << false;
        QTest::newRow("path in the code") << "../x"
                                          << "" << false;
        QTest::newRow("path in the iso code") << "de"
                                              << "de/x" << false;
        QTest::newRow("space in the code") << "d e"
                                           << "" << false;
        QTest::newRow("one character") << "d"
                                       << "" << false;
        // A region part is accepted with a hyphen in the code and with an underscore in the iso
        // code.
        QTest::newRow("regional code") << "pt-BR"
                                       << "pt_BR" << true;
    }
    void addEntry()
    {
        QFETCH(QString, code);
        QFETCH(QString, iso);
        QFETCH(bool, added);
        ProjectLangSettings settings = settingsOf({"fr", "en"});
        QString error;
        // Result, message and list must agree: success leaves the message empty and gives three
        // entries, while a refusal sets a message and leaves the two entries as they were.
        QCOMPARE(settings.addEntry(entryOf(code, iso), &error), added);
        QCOMPARE(error.isEmpty(), added);
        QCOMPARE(settings.entries().size(), added ? 3 : 2);
    }

    void updateEntry_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<bool>("updated");
        QTest::newRow("existing entry, other case") << "EN"
                                                    << "en_GB" << true;
        // An update never adds: a code that matches no entry is refused with a message.
        QTest::newRow("unknown code") << "de"
                                      << "de" << false;
        QTest::newRow("empty code") << ""
                                    << "" << false;
        QTest::newRow("unsafe iso code") << "en"
                                         << "../en" << false;
    }
    void updateEntry()
    {
        QFETCH(QString, code);
        QFETCH(QString, iso);
        QFETCH(bool, updated);
        ProjectLangSettings settings = settingsOf({"fr", "en"});
        QString error;
        QCOMPARE(settings.updateEntry(entryOf(code, iso), &error), updated);
        QCOMPARE(error.isEmpty(), updated);
        // Both checks read the second entry, en, the one the rows aim at. After a refusal it must
        // still derive its iso code en from its code, which shows that no part of the new entry
        // was stored.
        QCOMPARE(settings.entries().at(1).isoCode(), updated ? iso : QStringLiteral("en"));
        // A successful update replaces the code's spelling too: EN is found as en without regard
        // to case, and the entry then reads EN.
        QCOMPARE(settings.entries().at(1).code(), updated ? code : QStringLiteral("en"));
    }

    void moves_data()
    {
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("down");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("first entry up") << "fr"
                                        << "" << QStringList{"fr", "en", "de"};
        QTest::newRow("last entry down") << ""
                                         << "DE" << QStringList{"fr", "en", "de"};
        QTest::newRow("middle entry up") << "en"
                                         << "" << QStringList{"en", "fr", "de"};
        QTest::newRow("middle entry down") << ""
                                           << "en" << QStringList{"fr", "de", "en"};
        // Neither call moves anything for a code that is not in the list; both are made in this
        // row.
        QTest::newRow("unknown code") << "it"
                                      << "it" << QStringList{"fr", "en", "de"};
    }
    void moves()
    {
        QFETCH(QString, up);
        QFETCH(QString, down);
        QFETCH(QStringList, codes);
        ProjectLangSettings settings = settingsOf({"fr", "en", "de"});
        // An empty cell means that the call is not made. The calls return true even where the
        // order stays the same, at either end of the list or for an unknown code, so true does not
        // tell that an entry moved.
        if (!up.isEmpty())
            QVERIFY(settings.moveUp(up));
        if (!down.isEmpty())
            QVERIFY(settings.moveDown(down));
        QCOMPARE(codesOf(settings), codes);
    }

    void lookUpsIgnoreCase()
    {
        ProjectLangSettings settings = settingsOf({"fr", "en"});
        QCOMPARE(settings.indexOf("EN"), 1);
        QCOMPARE(settings.indexOf("de"), -1);
        // A search for an unknown code yields an entry without a code instead of failing, so
        // callers must ask hasCode before using the result.
        QVERIFY(settings.entry("Fr").hasCode());
        QVERIFY(!settings.entry("de").hasCode());
        settings.removeEntry("FR");
        // Removing a code that is not in the list changes nothing.
        settings.removeEntry("de");
        QCOMPARE(codesOf(settings), QStringList{"en"});
    }

    void labelNamesTheLanguage()
    {
        QCOMPARE(entryOf("fr").label(), QStringLiteral("French"));
        // A code with no known language name is shown as it stands.
        QCOMPARE(entryOf("xx").label(), QStringLiteral("xx"));
    }

    void visibilityStateRecord()
    {
        const LangVisibilityState none;
        QVERIFY(none.uid.isEmpty() && none.langCode.isEmpty());
        QVERIFY(!none.visibleBefore && !none.visibleAfter);
        // The two flags are the visibility before and after, in that order. Both are plain
        // booleans, so swapping them would compile and turn a hide into a show.
        const LangVisibilityState hide("u1", true, false, "fr");
        QVERIFY(hide.visibleBefore && !hide.visibleAfter);
        QCOMPARE(hide.langCode, QStringLiteral("fr"));
    }
};

APP_TEST_MAIN(TestProjectLangSettings)
#include "tst_projectlangsettings.moc"
