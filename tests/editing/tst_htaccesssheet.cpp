/*
 * Tests the project settings sheet that edits the .htaccess file and the sitemap switch. Most
 * tests build the sheet alone over a ProjectData of their own, act on its widgets and read the
 * record back. Only theDialogHandsTheEditsToTheProject() uses the project that initTestCase()
 * opens once for the class, and it goes through the whole dialog. The widgets are found mainly by
 * the text they show, so a reworded label has to be changed here as well.
 */
#include "CodeEditor/CodingTextEdit.h"
#include "ComponentItems/HtmlCode/HtmlCodeWidget.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "Inspector/CheckBoxSwitchLangDependant.h"
#include "NextModalDialog.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "SettingsProject/HtaccessProjectSheet.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "SettingsSheetCheckInfos.h"
#include "SettingsSheetValidationStatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Compared character for character with the preview, so the empty last line counts, and each
// doubled backslash stands for a single one in the text.
const QString CLEAN_URL_BLOCK = QStringLiteral("# Url rewriting for ECWID and Trevandi\n"
                                               "RewriteEngine On\n"
                                               "RewriteCond %{REQUEST_URI} (.*)\\/store\\/(.*)$ [NC]\n"
                                               "RewriteRule ^ %1/.shop_content\n"
                                               "\n");

QCheckBox *checkBox(QWidget *sheet, const QString &text)
{
    // Takes the first box with exactly this text, hidden or disabled ones included, and gives null
    // when there is none.
    const QList<QCheckBox *> boxes = sheet->findChildren<QCheckBox *>();
    for (QCheckBox *box : boxes) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

QLabel *label(QWidget *sheet, const QString &text)
{
    const QList<QLabel *> labels = sheet->findChildren<QLabel *>();
    for (QLabel *candidate : labels) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// The block preview: the selectable label.
QLabel *blockPreview(QWidget *sheet)
{
    const QList<QLabel *> labels = sheet->findChildren<QLabel *>();
    for (QLabel *candidate : labels) {
        // The flag alone picks the preview out, so another selectable label found earlier in the
        // sheet would be returned instead.
        if (candidate->textInteractionFlags() & Qt::TextSelectableByMouse)
            return candidate;
    }
    return nullptr;
}

// The colour the editor gives the character at the offset of the line; invalid when none.
QColor colourAt(const QTextBlock &line, int offset)
{
    // Highlighting lives in the formats of the line's layout, not in the text's own character
    // formats. A range takes in its start but not its end: start 0 with length 13 covers the
    // offsets 0 to 12.
    for (const QTextLayout::FormatRange &range : line.layout()->formats()) {
        if (range.start <= offset && offset < range.start + range.length)
            return range.format.foreground().color();
    }
    return QColor();
}

} // namespace

// The .htaccess and sitemap sheet of the project settings dialog: which
// controls the user may use, what the summary says, when the .htaccess is
// written again, and the dialog handing the edits to the project.
class TestHtaccessSheet : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mProjectDir;

    static Project *project() { return ProjectProxyGlobal::currentProject(); }

private slots:
    void initTestCase();
    void cleanupTestCase() { ProjectProxyGlobal::instance()->closeProject(); }
    void controlsFollowTheSwitches_data();
    void controlsFollowTheSwitches();
    void summaryWhenTheFileHasDirectives_data();
    void summaryWhenTheFileHasDirectives();
    void anyChangeWritesTheFileAgain_data();
    void anyChangeWritesTheFileAgain();
    void theDialogHandsTheEditsToTheProject();
    void directivesAreColouredInTheCodeEditor();
    void theCodeEditorOffersNoSyntaxOrLanguageChoice();
};

void TestHtaccessSheet::initTestCase()
{
    // Works on a copy, because the dialog test saves the project and would otherwise change the
    // test data itself.
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir.path()));
    QString error;
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(mProjectDir), &error),
             qPrintable(error));
    QVERIFY(project());
}

void TestHtaccessSheet::controlsFollowTheSwitches_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("cleanUrls");
    QTest::newRow("off") << false << false;
    // The clean url switch keeps its value while the file is off; only its effect on the sheet is
    // hidden.
    QTest::newRow("off, clean urls kept") << false << true;
    QTest::newRow("on") << true << false;
    QTest::newRow("on with clean urls: the block is shown") << true << true;
}

void TestHtaccessSheet::controlsFollowTheSwitches()
{
    QFETCH(bool, enabled);
    QFETCH(bool, cleanUrls);
    ProjectData data;
    // Set before the sheet is built, so the sheet has to take this state from the record, while
    // the file switch is changed by hand further down.
    data.htaccess().setEcwidCleanUrlActivated(cleanUrls);
    HtaccessProjectSheet sheet(QStringLiteral("Htaccess file edition"), &data);
    // isVisible() is false for every child of a window that is not shown, so the checks below need
    // this.
    sheet.show();
    QCheckBox *file = checkBox(&sheet, "Htaccess file");
    QVERIFY(file);
    QCOMPARE(file->objectName(), QStringLiteral("label_title_htaccess"));
    file->setChecked(enabled);
    // The switch writes to the record at once, without validAndSave().
    QCOMPARE(data.htaccess().content().isEnabled(), enabled);
    QCheckBox *clean = checkBox(&sheet, "Activate clean Url for ECWID");
    QVERIFY(clean);
    auto *code = sheet.findChild<HtmlCodeWidget *>();
    QVERIFY(code);
    QCOMPARE(code->isEnabled(), enabled);
    QCOMPARE(clean->isEnabled(), enabled);
    QLabel *explanation = label(&sheet, "The code below will be automatically generated in htaccess");
    QVERIFY(explanation);
    QCOMPARE(explanation->isVisible(), enabled && cleanUrls);
    QLabel *preview = blockPreview(&sheet);
    QVERIFY(preview);
    QCOMPARE(preview->isVisible(), enabled && cleanUrls);
    // The text follows the clean url switch alone, while the visibility needs both switches. With
    // the file off and clean urls on, the label holds the block but stays hidden.
    QCOMPARE(preview->text(), cleanUrls ? CLEAN_URL_BLOCK : QString());
    QVERIFY(sheet.findChild<QLabel *>("label_title_sitemap"));
    QVERIFY(sheet.findChild<QLabel *>("label_description_sitemap")->wordWrap());
}

void TestHtaccessSheet::summaryWhenTheFileHasDirectives_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("shown");
    QTest::newRow("on with directives") << true << "Options -Indexes" << true;
    QTest::newRow("on without directives") << true << "" << false;
    QTest::newRow("off") << false << "Options -Indexes" << false;
}

void TestHtaccessSheet::summaryWhenTheFileHasDirectives()
{
    QFETCH(bool, enabled);
    QFETCH(QString, code);
    QFETCH(bool, shown);
    ProjectData data;
    data.htaccess().content().setEnabled(enabled);
    data.htaccess().content().setCode(QString(), code);
    HtaccessProjectSheet sheet(QStringLiteral("Htaccess file edition"), &data);
    SettingsSheetCheckInfos infos;
    // The returned value says whether there is a summary at all, so infos is looked at only when
    // one is expected.
    QCOMPARE(sheet.checkInformationSettings(&infos), shown);
    if (shown) {
        QCOMPARE(infos.text(), QStringLiteral("HTaccess enabled !"));
        QCOMPARE(infos.customColorSubtitle(), 2);
    }
}

void TestHtaccessSheet::anyChangeWritesTheFileAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("renewed");
    QTest::newRow("no change") << "" << false;
    QTest::newRow("switched off: the published file goes") << "off" << true;
    QTest::newRow("directives typed") << "code" << true;
    QTest::newRow("clean urls") << "clean" << true;
}

void TestHtaccessSheet::anyChangeWritesTheFileAgain()
{
    QFETCH(QString, change);
    QFETCH(bool, renewed);
    ProjectData data;
    data.htaccess().content().setEnabled(true);
    // A recognisable value in place of a real one: if it is still there after saving, the sheet
    // saw no change and the file is not written again.
    data.htaccessSyncInstance().setUuidUpdate("before");
    HtaccessProjectSheet sheet(QStringLiteral("Htaccess file edition"), &data);
    // A value that matches no branch leaves the sheet unedited, as the first row wants. The file
    // starts switched on, so "off" is a real change.
    if (change == "off")
        checkBox(&sheet, "Htaccess file")->setChecked(false);
    else if (change == "code")
        sheet.findChild<QPlainTextEdit *>("code_editor")->setPlainText("Options -Indexes");
    else if (change == "clean")
        checkBox(&sheet, "Activate clean Url for ECWID")->setChecked(true);
    SettingsSheetValidationStatus status;
    // Saving has to succeed in every row, with or without a change. For "clean" the ticked box
    // counts as one, so "before" is replaced and renewed is true.
    QVERIFY(sheet.validAndSave(&status));
    QCOMPARE(data.htaccessSyncInstance().uuidUpdate() != QLatin1String("before"), renewed);
}

void TestHtaccessSheet::theDialogHandsTheEditsToTheProject()
{
    QCOMPARE(HtaccessProjectSheet::shortcut(), QStringLiteral("sheet_htaccess"));
    // This reference is kept across the dialog, so the checks after OK read what the dialog wrote
    // into the project's own record.
    ProjectData &data = project()->projectData();
    // Both keys are noted before the dialog runs, since only a comparison shows that the edits
    // renewed them.
    const QString htaccessKey = data.htaccessSyncInstance().syncKey();
    const QString sitemapKey = data.sitemapSyncInstance().syncKey();
    QString sheetClass;
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        // Noted here and compared later, to show that the shortcut opened this sheet and not
        // another one.
        sheetClass = dialog->currentSheet()->metaObject()->className();
        checkBox(dialog->currentSheet(), "Htaccess file")->setChecked(true);
        dialog->currentSheet()
            ->findChild<QPlainTextEdit *>("code_editor")
            ->setPlainText("Options -Indexes\n");
        checkBox(dialog->currentSheet(), "Enable sitemap")->setChecked(true);
        dialog->accept();
    });
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, HtaccessProjectSheet::shortcut()),
             int(QDialog::Accepted));
    QCOMPARE(sheetClass, QStringLiteral("HtaccessProjectSheet"));
    QVERIFY(data.htaccess().content().isEnabled());
    QCOMPARE(data.htaccess().content().code(QString()), QStringLiteral("Options -Indexes\n"));
    QVERIFY(data.sitemapProperties().isEnabled());
    QVERIFY(data.htaccessSyncInstance().syncKey() != htaccessKey);
    QVERIFY(data.sitemapSyncInstance().syncKey() != sitemapKey);
    // Written to the project file.
    const QString saved =
        QString::fromUtf8(fileContent(project()->folderPath() + Project::projectFileName()));
    QVERIFY(saved.contains("Options -Indexes"));
}

void TestHtaccessSheet::directivesAreColouredInTheCodeEditor()
{
    ProjectData data;
    data.htaccess().content().setEnabled(true);
    // Two lines, one for each colouring: a directive with its argument, and a comment.
    data.htaccess().content().setCode(QString(), QStringLiteral("RewriteEngine On\n# kept"));
    HtaccessProjectSheet sheet(QStringLiteral("Htaccess file edition"), &data);
    auto *editor = sheet.findChild<CodingTextEdit *>("code_editor");
    QVERIFY(editor);
    QCOMPARE(editor->highlighterKind(), 4);
    const QTextBlock first = editor->document()->firstBlock();
    // "RewriteEngine" takes the offsets 0 to 12 and the space 13, so offset 14 is the "O" of "On".
    // The argument has no range of its own, and colourAt() then returns an invalid colour.
    QCOMPARE(colourAt(first, 0), QColor(QStringLiteral("#000080")));
    QCOMPARE(colourAt(first, 14), QColor());
    QCOMPARE(colourAt(first.next(), 0), QColor(QStringLiteral("#808080")));
}

void TestHtaccessSheet::theCodeEditorOffersNoSyntaxOrLanguageChoice()
{
    ProjectData data;
    data.htaccess().content().setEnabled(true);
    // A syntax stored in the record does not change the .htaccess colouring.
    data.htaccess().content().setSyntax(5);
    HtaccessProjectSheet sheet(QStringLiteral("Htaccess file edition"), &data);
    // The sheet must be shown, or the two checks for hidden widgets below would pass whatever the
    // sheet did.
    sheet.show();
    auto *code = sheet.findChild<HtmlCodeWidget *>();
    // The same kind as in directivesAreColouredInTheCodeEditor(), where no syntax is set, so the
    // stored 5 has no effect.
    QCOMPARE(code->findChild<CodingTextEdit *>("code_editor")->highlighterKind(), 4);
    QVERIFY(!code->findChild<QComboBox *>()->isVisible());
    QVERIFY(!code->findChild<CheckBoxSwitchLangDependant *>()->isVisible());
    QVERIFY(label(&sheet, HtmlCodeWidget::descriptionText(HtmlCodeWidget::CodeKind::Htaccess)));
    QCOMPARE(code->findChild<QPushButton *>("edit_code_button")->text(),
             QStringLiteral("Edit htaccess content"));
}

EDITOR_TEST_MAIN(TestHtaccessSheet)
#include "tst_htaccesssheet.moc"
