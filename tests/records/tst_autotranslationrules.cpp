/*
 * Builds a project's language list from short codes, then asks the automatic translation settings
 * for the reference language and the targets. One data-driven test does it all: a row gives the
 * languages, the configured reference code and the expected outcome, and an empty expected
 * reference means that none is found.
 */
#include "AppTestMain.h"
#include "AutoTranslator/ZqAutoTrProjectSettings.h"
#include "Project/Languages/ProjectLangSettings.h"

#include <QtTest>

// Which project languages are the reference and the targets of automatic
// translation.
class TestAutoTranslationRules : public QObject
{
    Q_OBJECT

private slots:
    void referenceAndTargets_data();
    void referenceAndTargets();
};

namespace {

// Keeps the order of the entries, since the order of the targets is part of what is tested.
QStringList codes(const QList<ProjectLangSettingsEntry> &entries)
{
    QStringList list;
    for (const ProjectLangSettingsEntry &entry : entries)
        list << entry.code();
    return list;
}

} // namespace

void TestAutoTranslationRules::referenceAndTargets_data()
{
    // Languages by code, a "*" marking automatic translation enabled.
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("expectedReference");
    QTest::addColumn<QStringList>("expectedTargets");

    // The reference is still found here; only the targets are empty, although en and de are
    // flagged.
    QTest::newRow("single language: no target whatever the flags")
        << false << QStringList{"fr", "en*", "de*"} << "fr"
        << "fr" << QStringList();
    QTest::newRow("reference in upper case matches the language") << true << QStringList{"fr", "en*"} << "FR"
                                                                  << "fr" << QStringList{"en"};
    // The configured code is more specific than the project's, and the entry returned has the
    // project's code, pt.
    QTest::newRow("pt matched by pt_br") << true << QStringList{"pt", "en*"} << "pt_br"
                                         << "pt" << QStringList{"en"};
    // Two reasons for not being a target: fr is flagged but is the reference, de is simply not
    // flagged.
    QTest::newRow("flagged reference is no target") << true << QStringList{"fr*", "en*", "de"} << "fr"
                                                    << "fr" << QStringList{"en"};
    // ga is in the project, flagged and configured as reference, yet it is neither returned nor
    // listed as a target.
    QTest::newRow("language the service lacks is neither")
        << true << QStringList{"ga*", "fr*", "en*"} << "ga" << QString() << QStringList{"fr", "en"};
    // No other language steps in for the missing reference, so fr and en both remain targets.
    QTest::newRow("removed reference: none, flagged languages stay targets")
        << true << QStringList{"fr*", "en*"} << "de" << QString() << QStringList{"fr", "en"};
    QTest::newRow("targets in the project's order") << true << QStringList{"en", "it*", "de*", "es*"} << "en"
                                                    << "en" << QStringList{"it", "de", "es"};
}

void TestAutoTranslationRules::referenceAndTargets()
{
    QFETCH(bool, multilingual);
    QFETCH(QStringList, languages);
    QFETCH(QString, reference);
    QFETCH(QString, expectedReference);
    QFETCH(QStringList, expectedTargets);

    ProjectLangSettings settings;
    settings.setMultilangEnabled(multilingual);
    // The code is copied because the marker is stripped from it; the flag has to be read before
    // that.
    for (QString code : languages) {
        const bool flagged = code.endsWith(QLatin1Char('*'));
        code.remove(QLatin1Char('*'));
        ProjectLangSettingsEntry entry(code);
        entry.setIsoCode(ProjectLangSettingsEntry(code).isoCode());
        entry.setAutoTrEnabled(flagged);
        QString error;
        QVERIFY2(settings.addEntry(entry, &error), qPrintable(error));
    }
    // Automatic translation is enabled in every row, so the results depend only on the languages,
    // the reference code and the multilingual switch.
    ZqAutoTrProjectSettings autoTr;
    autoTr.setEnabled(true);
    autoTr.setLangReference(reference);

    const ProjectLangSettingsEntry found = autoTr.referenceEntry(settings);
    // Without a reference the returned entry has no code, which is how a caller can tell.
    QCOMPARE(found.hasCode(), !expectedReference.isEmpty());
    QCOMPARE(found.code(), expectedReference);
    QCOMPARE(codes(autoTr.targetEntries(settings)), expectedTargets);
}

APP_TEST_MAIN(TestAutoTranslationRules)
#include "tst_autotranslationrules.moc"
