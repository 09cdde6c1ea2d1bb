/*
 * Checks how the DeepL plug-in translates between the application's language codes and those of
 * the service, and how the factory finds a plug-in by its key. langCode() goes from an ISO code to
 * the service's code, and normalizeIsoCode() goes the other way. One test chains the two over the
 * plug-in's whole list to show that they agree.
 */
#include "FactoryModuleApiTranslate.h"
#include "TestMain.h"
#include "TrApi_Deepl.h"

#include <QtTest>

// The translation plug-ins and the languages their services know.
class TestTranslationPlugins : public QObject
{
    Q_OBJECT

private slots:
    void deeplServiceCodes_data();
    void deeplServiceCodes();
    void normalizedIsoCodes_data();
    void normalizedIsoCodes();
    void everyPublishedLanguageIsKnown();
    void pluginFoundByItsKey();
};

void TestTranslationPlugins::deeplServiceCodes_data()
{
    QTest::addColumn<QString>("isoCode");
    QTest::addColumn<QString>("serviceCode");
    QTest::newRow("language") << "fr"
                              << "FR";
    QTest::newRow("case ignored") << "FR"
                                  << "FR";
    QTest::newRow("regional form the service names") << "pt_br"
                                                     << "PT-BR";
    QTest::newRow("regional form in mixed case") << "en_GB"
                                                 << "EN-GB";
    // The service has no form for this region, so the part before the underscore decides: fr_ca is
    // read as fr.
    QTest::newRow("regional form read as its language") << "fr_ca"
                                                        << "FR";
    // An empty string is the answer for an unknown language, and also for an empty code.
    QTest::newRow("language the service lacks") << "ga"
                                                << "";
    QTest::newRow("no language") << ""
                                 << "";
}

void TestTranslationPlugins::deeplServiceCodes()
{
    QFETCH(QString, isoCode);
    QFETCH(QString, serviceCode);
    const TrApi_Deepl deepl;
    QCOMPARE(deepl.langCode(isoCode), serviceCode);
    // Both answers must agree: a language is compliant exactly when it has a service code.
    QCOMPARE(deepl.compliantWithAPI(isoCode), !serviceCode.isEmpty());
}

void TestTranslationPlugins::normalizedIsoCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("isoCode");
    QTest::newRow("service code with region") << "PT-BR"
                                              << "pt_BR";
    QTest::newRow("service code alone") << "EN"
                                        << "en";
    QTest::newRow("iso code kept") << "pt_BR"
                                   << "pt_BR";
}

void TestTranslationPlugins::normalizedIsoCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, isoCode);
    // The language part ends up in lower case, the region in upper case, with an underscore
    // between them.
    QCOMPARE(TrApiModule_Base::normalizeIsoCode(code), isoCode);
}

void TestTranslationPlugins::everyPublishedLanguageIsKnown()
{
    const TrApi_Deepl deepl;
    const QStringList codes = deepl.supportedLangCodes();
    // An empty list would let the loop below pass without checking anything.
    QVERIFY(codes.contains(QStringLiteral("PT-BR")));
    // PT-BR becomes pt_BR and must return as PT-BR. A regional code missing from the lookup would
    // fall back to its language, come back shorter and fail here.
    for (const QString &code : codes)
        QCOMPARE(deepl.langCode(TrApiModule_Base::normalizeIsoCode(code)), code);
}

void TestTranslationPlugins::pluginFoundByItsKey()
{
    const TrApiModule_Base *plugin = FactoryModuleApiTranslate::getPlugin(TrApi_Deepl::KEY_PLUGIN);
    QVERIFY(plugin);
    QCOMPARE(plugin->pluginKey(), TrApi_Deepl::KEY_PLUGIN);
    // An unknown key gives a null pointer, so callers have to test the result.
    QVERIFY(!FactoryModuleApiTranslate::getPlugin(QStringLiteral("other")));
    QVERIFY(FactoryModuleApiTranslate::autotranslationAvalableInApp());
}

PLATFORM_TEST_MAIN(TestTranslationPlugins)

#include "tst_translationplugins.moc"
