/*
 * Runs the upload input's tabs against a real page, inspector and web view. Each test builds its
 * own fixture, which adds a form and an upload input, shows the page and selects the input; the
 * test then works on the tabs and reads the item back from the page. The content language and the
 * default locale are separate global settings: the first picks which texts are edited, the second
 * how the size limit is written. init() sets the language before a test and cleanup() puts the
 * locale back after it.
 */
#include "ComponentItems/Button/SheetButtonMainWidget.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_InputUpload.h"
#include "ComponentItems/Forms/ResponsiveTrVoIntWidget.h"
#include "ComponentItems/Forms/SheetFormV2_InputUploadMainWidget.h"
#include "ComponentItems/Forms/SheetFormV2_InputUploadTextWidget.h"
#include "DatasMultiPart/LangKey.h"
#include "EditorTestMain.h"
#include "Inspector/InspectorEditor.h"
#include "LineEdit.h"
#include "Project/Languages/LanguageManager.h"
#include "SceneFixture.h"
#include "WebView/GraphicsWebView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QUndoStack>

namespace {

const QString FR = QStringLiteral("fr");

// A new component from the default content of the prototype in the current
// language, placed at the point of the 1024 screen on the page.
DataItemBase *addComponent(BasePage *page, const DataItemBase &prototype, const QSize &size,
                           const QPointF &at)
{
    // Takes the language current at the call, so init() has to set French before a fixture is
    // built.
    LangKey key;
    key.setCurrentLanguage();
    auto *component = dynamic_cast<DataItemBase *>(
        Serializable::newInstanceFromString(QString::fromUtf8(prototype.defaultContent(key))));
    if (!component)
        return nullptr;
    DataResponsiveComp *record =
        component->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
    record->geometry().setSize(size);
    record->geometry().setPos(at);
    page->pageData()->items().append(component);
    return component;
}

// A form and a new upload input of it on the open test project's home
// page, the input shown and selected in the inspector.
struct UploadSheetFixture
{
    UploadSheetFixture()
    {
        // The form has to be added before the upload input: edited() takes the page's last item.
        addComponent(fixture.page, DataItemForm(), QSize(165, 28), QPointF(300, 400));
        component =
            addComponent(fixture.page, DataItemFormV2_InputUpload(), QSize(220, 30), QPointF(300, 200));
        if (!component)
            return;
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({component->getUID()}, false);
    }
    template<class Sheet> Sheet *sheetOf() const
    {
        // The open sheets are searched on each call instead of being remembered, so the result
        // fits the current selection; it is null when there is no such tab.
        for (SheetWidget *sheet : inspector.sheets()) {
            if (auto *found = qobject_cast<Sheet *>(sheet))
                return found;
        }
        return nullptr;
    }
    SheetFormV2_InputUploadMainWidget *mainSheet() const
    {
        return sheetOf<SheetFormV2_InputUploadMainWidget>();
    }
    SheetFormV2_InputUploadTextWidget *textSheet() const
    {
        return sheetOf<SheetFormV2_InputUploadTextWidget>();
    }
    // The input as the page holds it now (an undo replaces it).
    DataItemFormV2_InputUpload *edited() const
    {
        return dynamic_cast<DataItemFormV2_InputUpload *>(fixture.page->pageData()->items().last());
    }
    // The label the button of the input's element shows in its web view.
    QString shownLabel() const
    {
        // Looks the view up by the pointer from construction, so call it before an undo, which
        // replaces the item.
        PageItem *shown = fixture.itemOf(component);
        return shown->contentItem()
            ->webView()
            ->runScript(QStringLiteral("(function(){var e=document.querySelector('.comp_%1 .text_content');"
                                       "return e?e.textContent.trim():'missing';})()")
                            .arg(shown->htmlId()))
            .toString();
    }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }

    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemBase *component = nullptr;
};

void typeInto(LineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// The upload input's tabs on the real scene and inspector.
class TestSheetFormUpload : public QObject
{
    Q_OBJECT

private slots:
    // The last test switches to English, and the label checks read the texts stored under fr, so
    // each test has to start from French again.
    void init() { LanguageManager::instance()->changeLanguage(FR); }
    // A row may run in another interface locale.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void theTabsOfAnUpload()
    {
        UploadSheetFixture f;
        QVERIFY(f.mainSheet());
        const QList<SheetWidget *> sheets = f.inspector.sheets();
        QCOMPARE(sheets.size(), 5);
        QCOMPARE(sheets.indexOf(f.mainSheet()), 0);
        auto *look = qobject_cast<SheetButtonMainWidget *>(sheets.at(1));
        QVERIFY(look);
        // Compares addresses: the look tab has to edit the upload's own button core, not a copy.
        QCOMPARE(look->buttonCore(), &f.edited()->core());
        QCOMPARE(sheets.indexOf(f.textSheet()), 2);
        // The form row, the mandatory flag and the field name; no mail label.
        QCOMPARE(f.mainSheet()->formCombo()->currentIndex(), 0);
        QVERIFY(f.mainSheet()->mandatoryCheck()->isChecked());
        QVERIFY(!f.mainSheet()->mailLabelEdit());
        QCOMPARE(f.mainSheet()->phpNameView()->toPlainText(), f.edited()->phpFieldName(nullptr));
        QCOMPARE(f.mainSheet()->maxUploadEdit()->text(), QStringLiteral("1"));
        QCOMPARE(f.mainSheet()->buttonWidthControl()->lineEdit()->text(), QStringLiteral("80"));
    }

    void theLimitFieldTakesHalfToFiveHundredMegabytes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("acceptable");
        // This value counts only when acceptable is true; in the refused rows 0.0 is a filler and
        // the test expects the initial 1.0.
        QTest::addColumn<double>("stored");
        const QLocale c = QLocale::c();
        const QLocale french(QLocale::French, QLocale::France);
        QTest::newRow("2.5 is taken") << c << "2.5"
                                      << "2.5" << true << 2.5;
        QTest::newRow("500 is taken") << c << "500"
                                      << "500" << true << 500.0;
        QTest::newRow("0.4 is below the least") << c << "0.4"
                                                << "0.4" << false << 0.0;
        QTest::newRow("501 is above the most: refused in sight") << c << "501"
                                                                 << "501" << false << 0.0;
        // The third decimal never gets in: after "1.25" the last 5 is dropped, and what remains is
        // valid and stored as 1.25.
        QTest::newRow("more than two decimals are refused") << c << "1.255"
                                                            << "1.25" << true << 1.25;
        // Either decimal sign is accepted and turned into the locale's own, so "2,5" shows as
        // "2.5" here, while the French rows below show "2,5" for both.
        QTest::newRow("2,5 is taken as 2.5") << c << "2,5"
                                             << "2.5" << true << 2.5;
        QTest::newRow("in French, 2,5 is taken as 2.5") << french << "2,5"
                                                        << "2,5" << true << 2.5;
        QTest::newRow("in French, 2.5 is taken as 2.5") << french << "2.5"
                                                        << "2,5" << true << 2.5;
    }

    void theLimitFieldTakesHalfToFiveHundredMegabytes()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, acceptable);
        QFETCH(double, stored);
        // Set before the fixture, so the sheet is built and filled in this locale.
        QLocale::setDefault(locale);
        UploadSheetFixture f;
        QVERIFY(f.mainSheet());
        LineEdit *limit = f.mainSheet()->maxUploadEdit();
        // The stored 1 MB, shown in the locale.
        QCOMPARE(limit->text(), QStringLiteral("1"));
        typeInto(limit, typed);
        QCOMPARE(limit->text(), shown);
        QCOMPARE(limit->hasAcceptableInput(), acceptable);
        // An unfinished number is not taken: the stored 1 MB stays.
        QCOMPARE(f.edited()->maxUpload(), acceptable ? stored : 1.0);
    }

    // A limit stored with decimals is shown in the interface's locale and
    // reads back the same.
    void aStoredLimitIsShownInTheLocale()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        UploadSheetFixture f;
        QVERIFY(f.mainSheet());
        // Written straight to the item, past the open tab. Emptying the selection and selecting
        // the input again makes the tab load the new value.
        f.edited()->maxUpload() = 2.5;
        f.fixture.scene->selectItemsWithIds({}, false);
        f.fixture.scene->selectItemsWithIds({f.component->getUID()}, false);
        QVERIFY(f.mainSheet());
        QCOMPARE(f.mainSheet()->maxUploadEdit()->text(), QStringLiteral("2,5"));
        QVERIFY(f.mainSheet()->maxUploadEdit()->hasAcceptableInput());
    }

    void theButtonWidthIsStoredAndShown()
    {
        UploadSheetFixture f;
        QVERIFY(f.mainSheet());
        const int steps = f.stack()->count();
        typeInto(f.mainSheet()->buttonWidthControl()->lineEdit(), QStringLiteral("120"));
        // The field starts at 80, so 120 shows that the typed text reached the item's value for
        // the 1024 screen.
        QCOMPARE(f.edited()->buttonWidth().computedValue(QStringLiteral("1024"), 80), 120);
        // Only growth is required: the number of steps for three keystrokes isn't fixed here,
        // unlike for the label below.
        QVERIFY(f.stack()->count() > steps);
        // Each keystroke is kept in the range: "3" and "30" store 25, "300" itself.
        typeInto(f.mainSheet()->buttonWidthControl()->lineEdit(), QStringLiteral("300"));
        QCOMPARE(f.edited()->buttonWidth().computedValue(QStringLiteral("1024"), 80), 300);
    }

    void aTypedLabelShowsOnTheButtonInOneStep()
    {
        UploadSheetFixture f;
        QVERIFY(f.textSheet());
        QCOMPARE(f.textSheet()->labelEdit()->text(), QString());
        QCOMPARE(f.textSheet()->tooltipEdit()->text(), QString());
        const int steps = f.stack()->count();
        // Both fields lose outer blanks and shrink inner runs when stored. The edits of label and
        // tooltip together make up one undo step, so a single undo is enough to empty the label
        // again.
        typeInto(f.textSheet()->labelEdit(), QStringLiteral("  Send   a file "));
        typeInto(f.textSheet()->tooltipEdit(), QStringLiteral(" PDF  only "));
        QCOMPARE(f.edited()->core().texts().label().toPlainText(FR), QStringLiteral("Send a file"));
        QCOMPARE(f.edited()->core().texts().tooltip().toPlainText(FR), QStringLiteral("PDF only"));
        QTRY_COMPARE_WITH_TIMEOUT(f.shownLabel(), QStringLiteral("Send a file"), TEST_WAIT_MS);
        QCOMPARE(f.stack()->count(), steps + 1);
        f.stack()->undo();
        // Read through edited() again, because the object from before the undo is no longer the
        // one on the page.
        QCOMPARE(f.edited()->core().texts().label().toPlainText(FR), QString());
    }

    void aLanguageSwitchShowsItsTexts()
    {
        UploadSheetFixture f;
        QVERIFY(f.textSheet());
        // Sets the English text while the tab still shows French. The step count is taken after it
        // and so covers only the language switch, which has to reload the tab without recording an
        // edit.
        f.edited()->core().texts().label().setPlainText(QStringLiteral("en"), QStringLiteral("Attach"));
        const int steps = f.stack()->count();
        LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
        QCOMPARE(f.textSheet()->labelEdit()->text(), QStringLiteral("Attach"));
        QCOMPARE(f.stack()->count(), steps);
    }
};

// The test class is declared in a .cpp, so the moc output has to be included after it for its
// Q_OBJECT code to link.
EDITOR_TEST_MAIN(TestSheetFormUpload)
#include "tst_sheetformupload.moc"
