/*
 * Checks the stored form of a custom code record and the code it hands out. One filed record
 * serves as the source for reading, re-reading and copying; the context test builds its record by
 * hand and combines the enabled switch, the project's debug mode and the choice between shared and
 * per-language code. Records are mostly compared through the text they write, which also covers
 * members that have no check of their own.
 */
#include "AppTestMain.h"
#include "ComponentItems/HtmlCode/HtmlCode.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"

#include <QTemporaryDir>

namespace {

// A record as a project file holds it: two files and code for two languages.
const QString FILED_RECORD =
    QStringLiteral("<HtmlCode><enabled>1</enabled><code_html>shared</code_html>"
                   "<files type=\"List[WebFileSource]\"><ITEM><uuid_res>file-one</uuid_res></ITEM>"
                   "<ITEM><uuid_res>file-two</uuid_res></ITEM></files>"
                   "<syntax>5</syntax><IsLangDependant>1</IsLangDependant>"
                   "<HtmlCodeByLang type=\"Map[QString]=QString\">"
                   "<ITEM><KEY>en</KEY><VAL>&lt;b&gt;en&lt;/b&gt;</VAL></ITEM>"
                   "<ITEM><KEY>fr</KEY><VAL>&lt;?php echo 'fr'; ?&gt;</VAL></ITEM>"
                   "</HtmlCodeByLang></HtmlCode>");

} // namespace

// The custom code record: what a project file gives back, and the code the
// writers of generated files get from it.
class TestHtmlCode : public QObject
{
    Q_OBJECT

private slots:
    void aFileRecordReadsAndWritesBackUnchanged();
    void readingIntoAFilledRecordKeepsOnlyTheFilesEntries();
    void codeForContext_data();
    void codeForContext();
    void aCopyCarriesEveryMember();
};

void TestHtmlCode::aFileRecordReadsAndWritesBackUnchanged()
{
    HtmlCode code;
    QString error;
    QVERIFY2(code.fromString(FILED_RECORD, &error), qPrintable(error));
    QCOMPARE(code.code(QStringLiteral("en")), QStringLiteral("<b>en</b>"));
    QCOMPARE(code.code(QStringLiteral("fr")), QStringLiteral("<?php echo 'fr'; ?>"));
    // A language without code gives an empty string; the shared code does not stand in for it.
    QCOMPARE(code.code(QStringLiteral("de")), QString());
    QCOMPARE(code.sharedCode(), QStringLiteral("shared"));
    QCOMPARE(code.syntax(), 5);
    const QString written = code.toString();
    QCOMPARE(written.count(QStringLiteral("<uuid_res>")), 2);
    // The written text is compared with a second write and not with FILED_RECORD, so the layout
    // may differ from the filed one as long as it is stable.
    HtmlCode again;
    QVERIFY(again.fromString(written));
    QCOMPARE(again.toString(), written);
}

// Reading must replace the file list and the language map, not add to them. The record first holds
// file-three and code under de, neither of which is in FILED_RECORD, so leftovers would show.
void TestHtmlCode::readingIntoAFilledRecordKeepsOnlyTheFilesEntries()
{
    HtmlCode filled;
    QVERIFY(
        filled.fromString(QString(FILED_RECORD)
                              .replace(QStringLiteral("file-one"), QStringLiteral("file-three"))
                              .replace(QStringLiteral("<KEY>en</KEY>"), QStringLiteral("<KEY>de</KEY>"))));
    QCOMPARE(filled.code(QStringLiteral("de")), QStringLiteral("<b>en</b>"));
    QVERIFY(filled.fromString(FILED_RECORD));
    HtmlCode fresh;
    QVERIFY(fresh.fromString(FILED_RECORD));
    QCOMPARE(filled.toString(), fresh.toString());
    QCOMPARE(filled.code(QStringLiteral("de")), QString());
    QVERIFY(!filled.toString().contains(QLatin1String("file-three")));
}

// Code comes out only if the record is enabled and the project, when there is one, is not in debug
// mode.
void TestHtmlCode::codeForContext_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("expected");
    QTest::newRow("enabled, project not in debug") << true << true << false << "code";
    QTest::newRow("disabled") << false << true << false << "";
    QTest::newRow("project in debug") << true << true << true << "";
    // The project has debug mode on but is not passed, so it has no effect.
    QTest::newRow("no project: only the switch") << true << false << true << "code";
    QTest::newRow("no project, disabled") << false << false << false << "";
}

void TestHtmlCode::codeForContext()
{
    QFETCH(bool, enabled);
    QFETCH(bool, withProject);
    QFETCH(bool, debug);
    QFETCH(QString, expected);
    // Declared before the project, so the folder is removed only after the project is destroyed.
    QTemporaryDir folder;
    Project project(nullptr, folder.path() + QLatin1Char('/'));
    project.projectData().debugSettings().setEnabled(debug);
    HtmlCode code;
    // The record is not yet language dependent, so this sets the code that every language gets.
    code.setCode(QString(), QStringLiteral("code"));
    code.setEnabled(enabled);
    QCOMPARE(code.codeForContext(QStringLiteral("fr"), withProject ? &project : nullptr), expected);
    // Debug mode hides the code from the site, not from the editor.
    QCOMPARE(code.hasCode(QStringLiteral("fr")), enabled);

    // Once language dependent, fr has no code of its own and gets nothing, even in the rows where
    // the shared code was returned before.
    code.setLangDependant(true);
    code.setCode(QStringLiteral("en"), QStringLiteral("english"));
    QCOMPARE(code.codeForContext(QStringLiteral("fr"), withProject ? &project : nullptr), QString());
    // Switching back and forth loses neither kind of code: the shared one returns here and the
    // English one below. The last check also holds in the disabled rows, as code() ignores the
    // switch.
    code.setLangDependant(false);
    QCOMPARE(code.codeForContext(QStringLiteral("fr"), withProject ? &project : nullptr), expected);
    code.setLangDependant(true);
    QCOMPARE(code.code(QStringLiteral("en")), QStringLiteral("english"));
}

void TestHtmlCode::aCopyCarriesEveryMember()
{
    HtmlCode code(false);
    QVERIFY(code.fromString(FILED_RECORD));
    // The filed record is enabled, so switching it off afterwards makes sure the copies take the
    // current state and not the filed one.
    code.setEnabled(false);
    HtmlCode assigned;
    assigned = code;
    const HtmlCode constructed(code);
    // The cast gives both list items the same pointer type, without which the type of the list
    // could not be deduced.
    for (const HtmlCode *copy : {static_cast<const HtmlCode *>(&assigned), &constructed}) {
        QVERIFY(!copy->isEnabled());
        QVERIFY(copy->isLangDependant());
        QCOMPARE(copy->syntax(), 5);
        QCOMPARE(copy->sharedCode(), QStringLiteral("shared"));
        QCOMPARE(copy->code(QStringLiteral("fr")), QStringLiteral("<?php echo 'fr'; ?>"));
        // Comparing the whole text also covers the file list and the English code.
        QCOMPARE(const_cast<HtmlCode *>(copy)->toString(), code.toString());
    }
}

APP_TEST_MAIN(TestHtmlCode)
#include "tst_htmlcode.moc"
