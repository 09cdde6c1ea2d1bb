/*
 * Checks how site addresses are built for the language of the interface. Addresses are registered
 * as templates with a {{lang}} mark, together with the languages the site offers; the best of
 * these for the current language takes the place of the mark. Templates and current language are
 * static state, so emptyUntilSet() has to stay ahead of the slot that registers them: QtTest runs
 * slots in their order of declaration.
 */
#include "CoreAppUrlUtils.h"
#include "TestMain.h"

class TestCoreAppUrlUtils : public QObject
{
    Q_OBJECT

    const QStringList mSiteLanguages{"fr", "en", "de", "it", "pt_BR", "pl", "nl"};

private slots:
    void emptyUntilSet()
    {
        QVERIFY(CoreAppUrlUtils::urlApplicationWebSite().isEmpty());
        QVERIFY(CoreAppUrlUtils::urlDocumentation(QStringLiteral("doc_rst/setup/index.html")).isEmpty());
        QVERIFY(CoreAppUrlUtils::urlContactUs().isEmpty());
    }

    void bestLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("same code") << "de"
                                   << "de";
        QTest::newRow("region dropped") << "fr_FR"
                                        << "fr";
        QTest::newRow("region kept when offered") << "pt_BR"
                                                  << "pt_BR";
        // Neither pt nor pt_PT is offered, so the offered region of the same language wins over
        // English.
        QTest::newRow("another region of an offered language") << "pt_PT"
                                                               << "pt_BR";
        QTest::newRow("case ignored") << "NL"
                                      << "nl";
        QTest::newRow("unknown falls back to English") << "ja_JP"
                                                       << "en";
        QTest::newRow("C locale") << "C"
                                  << "en";
    }

    void bestLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(CoreAppUrlUtils::bestLanguage(code, mSiteLanguages), expected);
    }

    void bestLanguageWithoutEnglishTakesTheFirst()
    {
        // Without English in the list its first entry is taken; with an empty list the requested
        // code itself comes back.
        QCOMPARE(CoreAppUrlUtils::bestLanguage(QStringLiteral("ja"), {"fr", "de"}), QStringLiteral("fr"));
        QCOMPARE(CoreAppUrlUtils::bestLanguage(QStringLiteral("ja"), {}), QStringLiteral("ja"));
    }

    void addressesFollowTheInterfaceLanguage()
    {
        const QString site = QStringLiteral("https://example.org/{{lang}}/");
        CoreAppUrlUtils::initApplicationWebSite(site, mSiteLanguages);
        CoreAppUrlUtils::initDocumentation(site + QStringLiteral("DOCUMENTATION/TRVO/"), mSiteLanguages);
        CoreAppUrlUtils::initContactUs(site + QStringLiteral("contact.html"), mSiteLanguages);

        // The language is set after the addresses, and changed again below without registering
        // them anew, so a change must reach addresses already registered. fr_CA resolves to fr,
        // and es, which the site does not offer, to en.
        CoreAppUrlUtils::setCurrentLanguage(QStringLiteral("fr_CA"));
        QCOMPARE(CoreAppUrlUtils::urlApplicationWebSite(), QStringLiteral("https://example.org/fr/"));
        QCOMPARE(CoreAppUrlUtils::urlDocumentation(QStringLiteral("doc_rst/setup/index.html")),
                 QStringLiteral("https://example.org/fr/DOCUMENTATION/TRVO/doc_rst/setup/index.html"));
        QCOMPARE(CoreAppUrlUtils::urlContactUs(), QStringLiteral("https://example.org/fr/contact.html"));

        CoreAppUrlUtils::setCurrentLanguage(QStringLiteral("es"));
        // Without an argument the root of the documentation is returned.
        QCOMPARE(CoreAppUrlUtils::urlDocumentation(),
                 QStringLiteral("https://example.org/en/DOCUMENTATION/TRVO/"));
    }
};

PLATFORM_TEST_MAIN(TestCoreAppUrlUtils)

#include "tst_coreappurlutils.moc"
