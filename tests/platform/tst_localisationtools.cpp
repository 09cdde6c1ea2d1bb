/*
 * Checks the standard texts that LocalisationTools gives by number, and the languages it finds
 * from the names of the catalogue files in a folder.
 */
#include "LocalisationTools.h"
#include "LogCapture.h"
#include "LogRecord.h"
#include "TestMain.h"

#include <QTemporaryDir>

class TestLocalisationTools : public QObject
{
    Q_OBJECT

private slots:
    void standardTextsUsedByTheMenus()
    {
        for (int n : {0, 9, 10, 11, 12, 13, 15, 22, 24, 26, 27})
            QVERIFY2(!LocalisationTools::trQtMessages(n).isEmpty(), qPrintable(QString::number(n)));
        // One text is compared in full: a table shifted by one entry would still pass the check
        // for empty texts.
        QCOMPARE(LocalisationTools::trQtMessages(9), QStringLiteral("Delete"));
    }

    void removalQuestionNamesTheFile()
    {
        // Text 25 needs a place marker, or arg would have nowhere to put the name.
        const QString question = LocalisationTools::trQtMessages(25).arg(QStringLiteral("report.pdf"));
        QVERIFY2(question.contains(QStringLiteral("report.pdf")), qPrintable(question));
    }

    void unknownNumberIsReported()
    {
        // The capture has to exist before the call to see its record.
        LogCapture capture;
        QVERIFY(LocalisationTools::trQtMessages(1000).isEmpty());
        QCOMPARE(capture.count(LogRecord::Invariant, QStringLiteral("1000")), 1);
    }

    void languagesOfTheCatalogues()
    {
        QTemporaryDir dir;
        // Only names matter, so the files stay empty. "app_.qm" names no language and "app_de.ts"
        // has another suffix: neither may be listed.
        for (const char *name : {"app_fr.qm", "app_pt_BR.qm", "app_.qm", "web_message_de.qm", "app_de.ts"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(LocalisationTools::findLanguagesFromTranslationMask(dir.path(), QStringLiteral("app_")),
                 (QStringList{"fr", "pt_BR"}));
        QCOMPARE(
            LocalisationTools::findLanguagesFromTranslationMask(dir.path(), QStringLiteral("web_message_")),
            QStringList{"de"});
        QVERIFY(LocalisationTools::findLanguagesFromTranslationMask(dir.filePath(QStringLiteral("none")),
                                                                    QStringLiteral("app_"))
                    .isEmpty());
    }
};

PLATFORM_TEST_MAIN(TestLocalisationTools)

#include "tst_localisationtools.moc"
