/*
 * Checks the main tab of a newly made icon: its default look, and that choosing another icon in
 * the modal dialog changes the icon alone, in one undo step. The fixture puts the icon on the
 * page, shows the page and selects the icon, which opens the tab. Results are read from the edited
 * item, from the undo stack and, through a script, from the SVG path drawn in the item's web view.
 * The view draws in its own time, so the tests poll it where it may lag behind the data.
 */
#include "ComponentItems/Forms/ResponsiveTrVoIntWidget.h"
#include "ComponentItems/IconFa/DataItemIconFa.h"
#include "ComponentItems/IconFa/SheetIconFaMainWidget.h"
#include "Controls/Color/ColorPicker.h"
#include "Controls/Image/Core/ImageButtonControl.h"
#include "Controls/Image/Core/SvgImageRefButton.h"
#include "EditorTestMain.h"
#include "FontAwesome/FontAwesomePanelResultWidget.h"
#include "FontAwesome/FontAwesomePanelStylesResultWidget.h"
#include "FontAwesome/FontAwesomeSelectDialog.h"
#include "FontAwesomePackage.h"
#include "Inspector/InspectorEditor.h"
#include "LineEdit.h"
#include "NextModalDialog.h"
#include "SceneFixture.h"
#include "WebView/GraphicsWebView.h"

#include <QUndoStack>

namespace {

// A new icon, made as the palette makes it, on the open test project's home
// page, shown and selected in the inspector.
struct IconSheetFixture
{
    // If the class name cannot be created, the constructor stops early and nothing is selected.
    // Both tests therefore verify the fixture before they use it.
    IconSheetFixture()
    {
        icon = dynamic_cast<DataItemIconFa *>(Serializable::newInstance(QStringLiteral("DataItemIconFa")));
        if (!icon)
            return;
        DataResponsiveComp *record =
            icon->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
        record->geometry().setSize(QSize(200, 120));
        record->geometry().setPos(QPointF(300, 200));
        fixture.page->pageData()->items().append(icon);
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({icon->getUID()}, false);
    }
    SheetIconFaMainWidget *sheet() const
    {
        // value(0) gives null on an empty list, where an index access would assert.
        return qobject_cast<SheetIconFaMainWidget *>(inspector.sheets().value(0));
    }
    // Asks the sheet at every call, so a test reads the item the tab is editing at that moment.
    DataItemIconFa *edited() const { return dynamic_cast<DataItemIconFa *>(sheet()->editedDataItem()); }
    // The "d" of the path the icon's element shows in its web view.
    QString shownPath() const
    {
        // The element is found by the class comp_ followed by the item's HTML id. A path that is
        // not drawn yet gives the text 'missing', so a polling comparison simply tries again.
        PageItem *shown = fixture.itemOf(icon);
        return shown->contentItem()
            ->webView()
            ->runScript(
                QStringLiteral("(function(){var e=document.querySelector('.comp_%1 .trvo-preview-fa path');"
                               "return e?e.getAttribute('d'):'missing';})()")
                    .arg(shown->htmlId()))
            .toString();
    }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }

    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemIconFa *icon = nullptr;
};

} // namespace

// The icon's main tab on the real scene and inspector.
class TestSheetIcon : public QObject
{
    Q_OBJECT

private slots:
    void aNewIconIsABlackSmileOfAtMostHundred();
    void anotherIconKeepsColourAndSizesInOneStep();
};

void TestSheetIcon::aNewIconIsABlackSmileOfAtMostHundred()
{
    IconSheetFixture f;
    QVERIFY(f.icon);
    QVERIFY(f.sheet());
    QCOMPARE(f.inspector.sheets().size(), 4);
    DataItemIconFa *edited = f.edited();
    QCOMPARE(edited->icon().key(), QStringLiteral("smile"));
    QCOMPARE(edited->icon().subKey(), QStringLiteral("regular"));
    QCOMPARE(edited->mainColor().color(), QColor(Qt::black));
    QCOMPARE(f.sheet()->sizeControl()->lineEdit()->text(), QStringLiteral("100"));
    QVERIFY(!f.sheet()->iconButton()->pictureButton()->picture().isNull());
    const QString smile = FontAwesomePackage::svgPath(QStringLiteral("regular"), QStringLiteral("smile"));
    // An empty expected path could match an element drawn without any shape, so it is ruled out
    // first.
    QVERIFY(!smile.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(f.shownPath(), smile, TEST_WAIT_MS);
}

void TestSheetIcon::anotherIconKeepsColourAndSizesInOneStep()
{
    IconSheetFixture f;
    QVERIFY(f.sheet());
    const QString smile = FontAwesomePackage::svgPath(QStringLiteral("regular"), QStringLiteral("smile"));
    QTRY_COMPARE_WITH_TIMEOUT(f.shownPath(), smile, TEST_WAIT_MS);
    // Colour and size are set on the data directly, to values other than the defaults, so a reset
    // by the new icon would show. The stack is counted only afterwards.
    f.edited()->mainColor().setColor(QColor(200, 10, 10));
    f.edited()->maxSize().setComputedValue(60, QStringLiteral("1024"));
    const int before = f.stack()->count();

    // Must be registered before the click, because the click opens a modal dialog and returns only
    // once that dialog is closed.
    onNextModalDialog<FontAwesomeSelectDialog>([](FontAwesomeSelectDialog *dialog) {
        QTRY_VERIFY_WITH_TIMEOUT(dialog->stylesList()->currentItem(), TEST_WAIT_MS);
        // An exact match leaves out longer names that merely contain the word.
        const QList<QListWidgetItem *> camera =
            dialog->resultList()->findItems(QStringLiteral("camera"), Qt::MatchExactly);
        // The dialog is accepted even without a match, so the modal loop ends and the key
        // comparison below reports the failure.
        if (!camera.isEmpty())
            dialog->resultList()->setCurrentItem(camera.first());
        dialog->accept();
    });
    f.sheet()->iconButton()->pictureButton()->click();

    DataItemIconFa *edited = f.edited();
    QCOMPARE(edited->icon().key(), QStringLiteral("camera"));
    QCOMPARE(edited->icon().subKey(), QStringLiteral("solid"));
    QCOMPARE(edited->mainColor().color(), QColor(200, 10, 10));
    QCOMPARE(edited->maxSize().computedValue(QStringLiteral("1024"), 100), 60);
    QCOMPARE(f.stack()->count(), before + 1);
    // Compared without polling: the view has to show the new path by the time the click returns.
    // After the undo a delay is allowed.
    QCOMPARE(f.shownPath(), FontAwesomePackage::svgPath(QStringLiteral("solid"), QStringLiteral("camera")));

    f.stack()->undo();
    // Looked up again in the page's list, so the check holds even if undo puts another object in
    // its place.
    auto *restored = dynamic_cast<DataItemIconFa *>(f.fixture.page->pageData()->items().last());
    QVERIFY(restored);
    QCOMPARE(restored->icon().key(), QStringLiteral("smile"));
    QTRY_COMPARE_WITH_TIMEOUT(f.shownPath(), smile, TEST_WAIT_MS);
}

EDITOR_TEST_MAIN(TestSheetIcon)
#include "tst_sheeticon.moc"
