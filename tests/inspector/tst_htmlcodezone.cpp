/*
 * Checks that code typed in the code zone editor reaches its record, for one language or for all,
 * through each way of editing it: the bound widget, its modal window, an unbound widget written
 * back on request, the box with its header switch, and the inspector tab with undo. The record has
 * either one code shared by the languages or one code per language, and the site language, held by
 * a singleton, decides which one is shown and edited. That language outlives a test, so tests that
 * depend on it set it themselves. In the tab, edits also go through the undo stack, and widgets
 * and records are replaced on the way.
 */
#include "CheckBox.h"
#include "CodeEditor/CodingTextEdit.h"
#include "ComboBoxChoice.h"
#include "ComponentItems/HtmlCode/DataItemHtml.h"
#include "ComponentItems/HtmlCode/HtmlCodeBox.h"
#include "ComponentItems/HtmlCode/HtmlEditionDialog.h"
#include "ComponentItems/HtmlCode/SheetHtmlMainWidget.h"
#include "ComponentItems/Video/WidgetOnlineVideo.h"
#include "EditorTestMain.h"
#include "Inspector/CheckBoxSwitchLangDependant.h"
#include "Inspector/InspectorEditor.h"
#include "NextModalDialog.h"
#include "Project/Languages/LanguageManager.h"
#include "SceneFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoStack>

namespace {

// A code widget bound to its own record, the site language being "en".
struct BoundWidget
{
    // Members are initialised in the order of their declaration, so widget already exists when
    // findChild() looks for its children. The language is set before the record is bound, so that
    // the editor starts with the English code whatever an earlier test left behind.
    explicit BoundWidget(const HtmlCode &initial = HtmlCode())
        : code(initial)
        , editor(widget.findChild<CodingTextEdit *>())
        , langSwitch(widget.findChild<CheckBoxSwitchLangDependant *>())
        , syntax(widget.findChild<QComboBox *>())
    {
        LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
        widget.setHtmlCode(&code);
        widget.show();
    }
    void type(const QString &text)
    {
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, text);
    }

    // The widget edits this copy through the pointer given to setHtmlCode(). Declared before the
    // widget, it is destroyed after it, so the pointer stays valid for the widget's whole life.
    HtmlCode code;
    HtmlCodeWidget widget;
    CodingTextEdit *editor;
    CheckBoxSwitchLangDependant *langSwitch;
    QComboBox *syntax;
};

// Code stored under no language while the record is not language dependent is the shared one:
// asking for it as "en" or as "fr" gives the same text.
HtmlCode sharedCode(const QString &text)
{
    HtmlCode code;
    code.setCode(QString(), text);
    return code;
}

} // namespace

// The code zone editor: the widget bound to a record or unbound, its window,
// the box whose header switches the code on, and the code component's tab
// in the inspector.
class TestHtmlCodeZone : public QObject
{
    Q_OBJECT

private slots:
    void typingStoresTheCurrentLanguagesCode();
    void switchingTheModeKeepsTheCodeShown();
    void aSiteLanguageChangeShowsThatLanguagesCodeSilently();
    void syntaxChoice();
    void aStoredSyntaxOutsideTheChoiceLeavesNoEntrySelected();
    void windowOkUpdatesRecordAndEditor();
    void windowCancelChangesNothing();
    void unboundWidgetWritesBackOnRequest();
    void videoCodeIsEditedInTheCodeEditor();
    void boxHeaderIsTheEnabledSwitch();
    void boxTitles_data();
    void boxTitles();
    void componentTabEditsTheCodeInOneUndoStep();
    void componentTabCarriesTheCodeToEveryLanguageInOneUndoStep();
};

void TestHtmlCodeZone::typingStoresTheCurrentLanguagesCode()
{
    BoundWidget f(sharedCode(QStringLiteral("<p>")));
    QCOMPARE(f.editor->toPlainText(), QStringLiteral("<p>"));
    QSignalSpy modified(&f.widget, &HtmlCodeWidget::modified);
    f.type(QStringLiteral("x"));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(f.code.code(QStringLiteral("en")), QStringLiteral("<p>x"));
    // The record is still in shared mode, so what was typed while English was current is the
    // French code as well.
    QCOMPARE(f.code.code(QStringLiteral("fr")), QStringLiteral("<p>x"));
}

void TestHtmlCodeZone::switchingTheModeKeepsTheCodeShown()
{
    BoundWidget f(sharedCode(QStringLiteral("shared")));
    QSignalSpy modified(&f.widget, &HtmlCodeWidget::modified);
    f.langSwitch->click();
    QVERIFY(f.code.isLangDependant());
    QCOMPARE(f.editor->toPlainText(), QStringLiteral("shared"));
    QCOMPARE(f.code.code(QStringLiteral("en")), QStringLiteral("shared"));
    // The switch is an edit of its own and is announced once, even though the text on screen has
    // not changed. The shared text has become the English code, and typing goes on from there.
    QCOMPARE(modified.count(), 1);
    f.type(QStringLiteral(" en"));
    QCOMPARE(f.code.code(QStringLiteral("en")), QStringLiteral("shared en"));
    // Back to one code for every language: the code shown becomes it.
    modified.clear();
    f.langSwitch->click();
    QVERIFY(!f.code.isLangDependant());
    QCOMPARE(f.editor->toPlainText(), QStringLiteral("shared en"));
    QCOMPARE(f.code.code(QStringLiteral("fr")), QStringLiteral("shared en"));
    QCOMPARE(modified.count(), 1);
}

void TestHtmlCodeZone::aSiteLanguageChangeShowsThatLanguagesCodeSilently()
{
    HtmlCode code;
    code.setLangDependant(true);
    code.setCode(QStringLiteral("en"), QStringLiteral("hello"));
    code.setCode(QStringLiteral("fr"), QStringLiteral("bonjour"));
    BoundWidget f(code);
    QCOMPARE(f.editor->toPlainText(), QStringLiteral("hello"));
    QSignalSpy modified(&f.widget, &HtmlCodeWidget::modified);
    // The widget follows the language manager without being told directly. Showing another
    // language's code replaces the editor's text, and this must not pass for typing: otherwise
    // modified() would be emitted and "bonjour" could end up stored as the English code.
    LanguageManager::instance()->changeLanguage(QStringLiteral("fr"));
    QCOMPARE(f.editor->toPlainText(), QStringLiteral("bonjour"));
    QCOMPARE(modified.count(), 0);
    QCOMPARE(f.code.code(QStringLiteral("en")), QStringLiteral("hello"));
}

void TestHtmlCodeZone::syntaxChoice()
{
    BoundWidget f;
    QVERIFY(f.syntax->isVisible());
    QCOMPARE(f.syntax->count(), 2);
    QSignalSpy modified(&f.widget, &HtmlCodeWidget::modified);
    // The 5 is the syntax value that belongs to the entry, not its position, as the list has only
    // two entries. The same value goes to the record and to the editor's highlighter.
    chooseComboEntry(f.syntax, 5);
    QCOMPARE(f.syntax->currentText(), QStringLiteral("HTML / JS"));
    QCOMPARE(f.code.syntax(), 5);
    QCOMPARE(f.editor->highlighterKind(), 5);
    QCOMPARE(modified.count(), 1);
}

void TestHtmlCodeZone::aStoredSyntaxOutsideTheChoiceLeavesNoEntrySelected()
{
    HtmlCode code;
    // No entry stands for syntax 2. The highlighter still follows the record, while the combo box
    // shows no choice at all instead of a wrong one.
    code.setSyntax(2);
    BoundWidget f(code);
    QCOMPARE(f.editor->highlighterKind(), 2);
    QCOMPARE(f.syntax->currentIndex(), -1);
}

void TestHtmlCodeZone::windowOkUpdatesRecordAndEditor()
{
    BoundWidget f(sharedCode(QStringLiteral("old")));
    f.widget.setEditButtonText(HtmlCodeWidget::CodeKind::Component);
    QSignalSpy modified(&f.widget, &HtmlCodeWidget::modified);
    QString title;
    QString shown;
    // The handler has to be in place before editHtmlCodeInDialog(), which returns only once the
    // window is closed. What it sees is copied into title and shown, because the comparisons run
    // after the dialog is done.
    onNextModalDialog<HtmlEditionDialog>([&](HtmlEditionDialog *dialog) {
        title = dialog->windowTitle();
        shown = dialog->editor()->toPlainText();
        dialog->editor()->setPlainText(QStringLiteral("new"));
        dialog->accept();
    });
    f.widget.editHtmlCodeInDialog();
    QCOMPARE(title, QStringLiteral("Edit html content"));
    QCOMPARE(shown, QStringLiteral("old"));
    QCOMPARE(f.code.code(QString()), QStringLiteral("new"));
    QCOMPARE(f.editor->toPlainText(), QStringLiteral("new"));
    // Accepting changes both the record and the text of the widget's editor, but counts as a
    // single edit.
    QCOMPARE(modified.count(), 1);
}

void TestHtmlCodeZone::windowCancelChangesNothing()
{
    BoundWidget f(sharedCode(QStringLiteral("old")));
    QSignalSpy modified(&f.widget, &HtmlCodeWidget::modified);
    onNextModalDialog<HtmlEditionDialog>([](HtmlEditionDialog *dialog) {
        // The text is changed before rejecting, to show that the window works on its own text and
        // hands nothing over unless it is accepted.
        dialog->editor()->setPlainText(QStringLiteral("new"));
        dialog->reject();
    });
    f.widget.editHtmlCodeInDialog();
    QCOMPARE(f.code.code(QString()), QStringLiteral("old"));
    QCOMPARE(f.editor->toPlainText(), QStringLiteral("old"));
    QCOMPARE(modified.count(), 0);
}

void TestHtmlCodeZone::unboundWidgetWritesBackOnRequest()
{
    LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
    HtmlCodeWidget widget;
    auto *editor = widget.findChild<CodingTextEdit *>();
    HtmlCode loaded = sharedCode(QStringLiteral("<?php"));
    widget.loadHtmlCode(loaded);
    QCOMPARE(editor->toPlainText(), QStringLiteral("<?php"));
    // Makes the widget's own state language dependent, so the text set next belongs to English
    // alone. After storeInto() the French code is therefore empty, unlike in the inspector's tab,
    // where the same switch gives the code to each language.
    widget.findChild<CheckBoxSwitchLangDependant *>()->click();
    editor->setPlainText(QStringLiteral("<?php echo 'en';"));
    // Nothing was bound: the loaded record is untouched until written back.
    QCOMPARE(loaded.code(QString()), QStringLiteral("<?php"));
    HtmlCode stored;
    widget.storeInto(stored);
    QVERIFY(stored.isLangDependant());
    QCOMPARE(stored.code(QStringLiteral("en")), QStringLiteral("<?php echo 'en';"));
    QCOMPARE(stored.code(QStringLiteral("fr")), QString());
}

void TestHtmlCodeZone::videoCodeIsEditedInTheCodeEditor()
{
    WidgetOnlineVideo video;
    HtmlCode code = sharedCode(QStringLiteral("<iframe></iframe>"));
    video.setHtmlCode(&code);
    auto *editor = video.findChild<CodingTextEdit *>();
    QVERIFY(editor);
    QCOMPARE(editor->toPlainText(), QStringLiteral("<iframe></iframe>"));
    QSignalSpy modified(&video, &WidgetOnlineVideo::modified);
    // Text set by code counts as an edit here: the bound record is updated at once, without a
    // write-back call, and modified() is emitted once.
    editor->setPlainText(QStringLiteral("<video></video>"));
    QCOMPARE(code.code(QString()), QStringLiteral("<video></video>"));
    QCOMPARE(modified.count(), 1);
    auto *button = video.findChild<QPushButton *>(QStringLiteral("edit_code_button"));
    QCOMPARE(button->text(), QStringLiteral("Edit video code"));
}

void TestHtmlCodeZone::boxHeaderIsTheEnabledSwitch()
{
    HtmlCode code = sharedCode(QStringLiteral("<b>"));
    code.setEnabled(false);
    HtmlCodeBox box;
    box.show();
    QSignalSpy modified(&box, &HtmlCodeBox::modified);
    QSignalSpy toggled(&box, &HtmlCodeBox::toggled);
    // The spies already listen at this point, so binding a disabled record must uncheck the header
    // silently. Only the click that follows is an edit; it enables the record and leaves its code
    // as it was.
    box.setHtmlCode(&code);
    QVERIFY(!box.isChecked());
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(modified.count(), 0);
    box.checkBox()->click();
    QVERIFY(code.isEnabled());
    QCOMPARE(modified.count(), 1);
    QCOMPARE(code.code(QString()), QStringLiteral("<b>"));
}

void TestHtmlCodeZone::boxTitles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::newRow("PHP at the beginning of the page") << 1 << "Custom PHP code page beginning"
                                                      << "Edit PHP code";
    QTest::newRow("HEAD of all pages") << 5 << "Custom code in HEAD zone For All pages"
                                       << "Edit html content";
    QTest::newRow("the .htaccess") << 10 << "Activate htaccess"
                                   << "Edit htaccess content";
    QTest::newRow("an unknown kind: the untranslated HEAD title") << 11 << "Custom code in HEAD zone"
                                                                  << "Edit html content";
}

void TestHtmlCodeZone::boxTitles()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, button);
    HtmlCodeBox box;
    // The kind is a plain int in the table so that a row can hold a value outside the known kinds.
    // For 11 the box falls back to the HEAD title and the html button text.
    box.setCodeKind(HtmlCodeWidget::CodeKind(kind));
    QCOMPARE(box.title(), title);
    QCOMPARE(box.codeWidget()->findChild<QPushButton *>(QStringLiteral("edit_code_button"))->text(), button);
}

namespace {

// A code zone on the shown home page, selected, with the inspector showing its tab.
struct CodeZoneTab
{
    // The zone gets its size and position for the 1024 screen and joins the page's items before
    // the page is shown. Selecting comes last, since it needs the zone in the scene and the
    // inspector, already built as a member, shows its tab for the selection.
    CodeZoneTab()
    {
        auto *zone = new DataItemHtml;
        DataResponsiveComp *record =
            zone->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
        record->geometry().setSize(QSize(300, 120));
        record->geometry().setPos(QPointF(300, 200));
        uid = zone->getUID();
        fixture.page->pageData()->items().append(zone);
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({uid}, false);
    }
    // The tab shown now: the inspector builds its tabs again after a change.
    SheetHtmlMainWidget *sheet() const
    {
        for (SheetWidget *candidate : inspector.sheets())
            if (auto *found = qobject_cast<SheetHtmlMainWidget *>(candidate))
                return found;
        return nullptr;
    }
    // The code editor and the language switch of the tab shown; null while
    // no tab is shown.
    CodingTextEdit *editor() const
    {
        // Looked up again on each call, because a pointer kept from before a change may belong to
        // a tab that the inspector has since replaced.
        SheetHtmlMainWidget *shown = sheet();
        return shown ? shown->codeBox()->codeWidget()->findChild<CodingTextEdit *>() : nullptr;
    }
    CheckBoxSwitchLangDependant *langSwitch() const
    {
        SheetHtmlMainWidget *shown = sheet();
        return shown ? shown->codeBox()->codeWidget()->findChild<CheckBoxSwitchLangDependant *>() : nullptr;
    }
    // The zone's record on the page now (an undo puts a copy in its place).
    const HtmlCode &code() const
    {
        // The zone is found by its uid, which stays the same when an undo replaces the object. The
        // cast relies on that uid belonging to the DataItemHtml added by the constructor. Callers
        // should ask again after an undo and not keep the reference.
        for (DataSerializableItem *item : fixture.page->pageData()->items())
            if (item->getUID() == uid)
                return static_cast<DataItemHtml *>(item)->htmlCode();
        // Static, so that the reference returned for a zone no longer on the page still points to
        // a living, empty record.
        static const HtmlCode none;
        return none;
    }

    SceneFixture fixture;
    InspectorEditor inspector;
    QString uid;
};

} // namespace

void TestHtmlCodeZone::componentTabEditsTheCodeInOneUndoStep()
{
    CodeZoneTab tab;
    QVERIFY(tab.sheet());
    QCOMPARE(tab.inspector.sheets().first(), tab.sheet());
    QCOMPARE(tab.sheet()->codeBox()->title(), QStringLiteral("Custom Component HTML code"));
    QVERIFY(tab.sheet()->codeBox()->isChecked());
    QVERIFY(tab.editor());
    tab.editor()->setPlainText(QStringLiteral("<p>code</p>"));
    QCOMPARE(tab.code().code(QString()), QStringLiteral("<p>code</p>"));
    QCOMPARE(tab.fixture.scene->undoStack()->count(), 1);
    // Undoing replaces the zone's record, so the next line reads it through code() again and finds
    // it without code.
    tab.fixture.scene->undoStack()->undo();
    QVERIFY(!tab.code().hasCode(QString()));
}

void TestHtmlCodeZone::componentTabCarriesTheCodeToEveryLanguageInOneUndoStep()
{
    CodeZoneTab tab;
    LanguageManager::instance()->changeLanguage(QStringLiteral("fr"));
    QVERIFY(tab.editor() && tab.langSwitch());
    const QString address = QStringLiteral("<address>4 quai des Pêcheurs</address>");
    tab.editor()->setPlainText(address);
    QUndoStack *undo = tab.fixture.scene->undoStack();
    QCOMPARE(undo->count(), 1);

    // Made per language, the zone keeps its code in every language.
    tab.langSwitch()->click();
    QCOMPARE(undo->count(), 2);
    QVERIFY(tab.code().isLangDependant());
    QCOMPARE(tab.code().code(QStringLiteral("fr")), address);
    // The address was entered while French was current, yet English receives it too: the switch
    // fills the other languages from the code shown.
    QCOMPARE(tab.code().code(QStringLiteral("en")), address);
    // The tab may be built again a little later, from the event loop, and editor() is null while
    // no tab is shown. The check is therefore repeated until the text appears or the time is up.
    QTRY_VERIFY_WITH_TIMEOUT(tab.editor() && tab.editor()->toPlainText() == address, TEST_WAIT_MS);
    LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
    QTRY_VERIFY_WITH_TIMEOUT(tab.editor() && tab.editor()->toPlainText() == address, TEST_WAIT_MS);

    // Made shared again from English, it takes the English code.
    const QString english = QStringLiteral("<address>4 Fishermen's Quay</address>");
    tab.editor()->setPlainText(english);
    tab.langSwitch()->click();
    // Entering the English text and clicking the switch add only one step, from 2 to 3, because
    // the text joins the step of the earlier mode change. Step 1 is the French address, step 2 the
    // change to one code per language with the English text, step 3 the change back to a shared
    // code.
    QCOMPARE(undo->count(), 3);
    QVERIFY(!tab.code().isLangDependant());
    QCOMPARE(tab.code().code(QStringLiteral("fr")), english);
    QTRY_VERIFY_WITH_TIMEOUT(tab.editor() && tab.editor()->toPlainText() == english, TEST_WAIT_MS);

    // Each change of the mode is undone in one step, with the code typed
    // after it; the code typed before it stays.
    undo->undo();
    // Undoing step 3 brings back both languages' codes, although the shared mode had put the
    // English text in place of the French. Undoing step 2 then removes the mode and the English
    // text together, leaving the address of step 1 as the shared code.
    QVERIFY(tab.code().isLangDependant());
    QCOMPARE(tab.code().code(QStringLiteral("fr")), address);
    QCOMPARE(tab.code().code(QStringLiteral("en")), english);
    undo->undo();
    QVERIFY(!tab.code().isLangDependant());
    QCOMPARE(tab.code().code(QStringLiteral("en")), address);
    LanguageManager::instance()->changeLanguage(QStringLiteral("fr"));
}

EDITOR_TEST_MAIN(TestHtmlCodeZone)
#include "tst_htmlcodezone.moc"
