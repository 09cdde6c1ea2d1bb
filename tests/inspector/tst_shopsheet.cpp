/*
 * Checks the online shop's inspector tab: its place among the tabs, the clean-address kinds with
 * their .htaccess warning, and the undo of code and kind changes. Each test builds a SelectedShop,
 * which shows a page with one shop, selects it and finds its sheet. The tests then act on the
 * sheet's widgets and compare the edited item, the undo stack and what the sheet shows. After an
 * undo they read the shop from the page's items again instead of using the pointer they began
 * with.
 */
#include "CodeEditor/CodingTextEdit.h"
#include "ComponentItems/Ecwid/DataItemEcwid.h"
#include "ComponentItems/Ecwid/SheetEcwidMainWidget.h"
#include "ComponentItems/HtmlCode/HtmlCodeWidget.h"
#include "EditorTestMain.h"
#include "Inspector/InspectorEditor.h"
#include "NextModalDialog.h"
#include "SceneFixture.h"
#include "SettingsProject/HtaccessProjectSheet.h"
#include "SettingsProject/SettingsProjectDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QUndoStack>

namespace {

// An online shop on the page, selected, with the inspector showing its tabs.
struct SelectedShop
{
    // The shop is added before the page is shown and selected afterwards, so that the inspector
    // has its tabs when the loop looks for the sheet. The sheet stays null when none matches,
    // which is why each test verifies it first.
    SelectedShop()
    {
        shop = new DataItemEcwid;
        fixture.page->pageData()->items().append(shop);
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({shop->getUID()}, false);
        for (SheetWidget *candidate : inspector.sheets()) {
            if (auto *found = qobject_cast<SheetEcwidMainWidget *>(candidate))
                sheet = found;
        }
    }
    DataItemEcwid *edited() const { return dynamic_cast<DataItemEcwid *>(sheet->editedDataItem()); }
    // Picks the combo box entry as the user does.
    void chooseCleaning(int index)
    {
        QComboBox *box = sheet->urlCleaningBox();
        // setCurrentIndex() alone does not emit activated, the signal QComboBox keeps for a user's
        // choice.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemEcwid *shop = nullptr;
    SheetEcwidMainWidget *sheet = nullptr;
};

} // namespace

// The online shop's tab in the inspector.
class TestShopSheet : public QObject
{
    Q_OBJECT

private slots:
    void theTabsOfTheShop()
    {
        SelectedShop f;
        QVERIFY(f.sheet);
        QCOMPARE(f.inspector.sheets().first(), f.sheet);
        QCOMPARE(f.inspector.sheets().size(), 2);
        const QList<QPushButton *> buttons = f.sheet->codeWidget()->findChildren<QPushButton *>();
        // The expected text comes from the widget's own function, so the check does not depend on
        // the wording.
        const QString edit = HtmlCodeWidget::editButtonText(HtmlCodeWidget::CodeKind::Component);
        QVERIFY(std::any_of(buttons.begin(), buttons.end(),
                            [&edit](const QPushButton *button) { return button->text() == edit; }));
    }

    void theWarningGoesWithTheHtaccessKind_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("shown");
        // In these rows the stored kind equals the index of the entry; only kind 2 brings up the
        // warning and the button.
        QTest::newRow("no clean addresses: hidden") << 0 << 0 << false;
        QTest::newRow("without .htaccess: hidden") << 1 << 1 << false;
        QTest::newRow("through the .htaccess: warning and button") << 2 << 2 << true;
    }
    void theWarningGoesWithTheHtaccessKind()
    {
        QFETCH(int, index);
        QFETCH(int, stored);
        QFETCH(bool, shown);
        SelectedShop f;
        QVERIFY(f.sheet);
        f.sheet->show();
        // Ties index 2 of the data rows to the .htaccess entry, so a reordered list fails here
        // first.
        QCOMPARE(f.sheet->urlCleaningBox()->itemText(2), QStringLiteral("Thanks htaccess"));
        f.chooseCleaning(index);
        QCOMPARE(f.edited()->urlCleaning(), stored);
        // isVisibleTo() tells whether the widget would show along with the sheet, whatever the
        // state of the windows above it.
        QCOMPARE(f.sheet->htaccessWarning()->isVisibleTo(f.sheet), shown);
        QCOMPARE(f.sheet->settingsButton()->isVisibleTo(f.sheet), shown);
        QCOMPARE(f.sheet->settingsButton()->text(), SettingsProjectDialog::dialogTitle());
    }

    void theButtonOpensTheHtaccessSettings()
    {
        SelectedShop f;
        QVERIFY(f.sheet);
        f.chooseCleaning(2);
        QString shown;
        // Set up before the click, because a modal dialog holds the click until it is closed. The
        // handler notes the sheet shown and rejects the dialog; if no dialog came up, the name
        // would stay empty and the comparison fail.
        onNextModalDialog<SettingsProjectDialog>([&shown](SettingsProjectDialog *dialog) {
            shown = dialog->currentSheet()->metaObject()->className();
            dialog->reject();
        });
        QTest::mouseClick(f.sheet->settingsButton(), Qt::LeftButton);
        QCOMPARE(shown, QString::fromLatin1(HtaccessProjectSheet::staticMetaObject.className()));
    }

    void aCodeEditIsOneUndoStep()
    {
        SelectedShop f;
        QVERIFY(f.sheet);
        // The steps are counted from here, so the test does not rely on an empty stack.
        const int steps = f.fixture.scene->undoStack()->count();
        auto *editor = f.sheet->codeWidget()->findChild<CodingTextEdit *>();
        QVERIFY(editor);
        editor->setPlainText(QStringLiteral("<div id=\"store\"></div>"));
        QCOMPARE(f.edited()->htmlCode().code(QString()), QStringLiteral("<div id=\"store\"></div>"));
        QCOMPARE(f.fixture.scene->undoStack()->count(), steps + 1);
        f.fixture.scene->undoStack()->undo();
        // The shop was appended last, so the last item is the shop as the undo left it.
        auto *restored = dynamic_cast<DataItemEcwid *>(f.fixture.page->pageData()->items().last());
        QVERIFY(restored);
        QVERIFY(!restored->htmlCode().hasCode(QString()));
    }

    // The kind goes from 0 to 1 in one step, and a single undo brings back 0.
    void aKindChangeIsUndone()
    {
        SelectedShop f;
        QVERIFY(f.sheet);
        const int steps = f.fixture.scene->undoStack()->count();
        f.chooseCleaning(1);
        QCOMPARE(f.fixture.scene->undoStack()->count(), steps + 1);
        f.fixture.scene->undoStack()->undo();
        auto *restored = dynamic_cast<DataItemEcwid *>(f.fixture.page->pageData()->items().last());
        QVERIFY(restored);
        QCOMPARE(restored->urlCleaning(), 0);
    }
};

EDITOR_TEST_MAIN(TestShopSheet)
#include "tst_shopsheet.moc"
