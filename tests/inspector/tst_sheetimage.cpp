/*
 * Checks the image tab and the animation preview on a scene holding one imported picture. The
 * fixture imports the file, gives the image a size, a position and two titles, puts it on the page
 * and selects it, so the inspector opens on its tab. Edits made through the tab's controls are
 * then read back from the edited item and the undo stack. The preview is the exception: it may
 * change the classes of the element in the web view, but neither the data nor the stack.
 */
#include "Button.h"
#include "CheckBox.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "ComponentItems/Image/SheetImageMainWidget.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "EditorTestMain.h"
#include "Inspector/Effects/AnimationBox.h"
#include "Inspector/Effects/AnimationWidget.h"
#include "Inspector/Effects/SheetEffectWidget.h"
#include "Inspector/GroupBoxExpandableInspector.h"
#include "Inspector/InspectorEditor.h"
#include "Project/ImageParametersAppSettings.h"
#include "Project/Languages/LanguageManager.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SceneFixture.h"
#include "WebView/GraphicsWebView.h"

#include <QLineEdit>
#include <QUndoStack>

namespace {

// The open test project's scene with an image showing an imported picture,
// its titles in French and English, selected in the inspector.
struct ImageFixture
{
    ImageFixture()
    {
        // QFINDTESTDATA resolves the path for the test, so it does not depend on the working
        // directory. The uid in the returned status is what ties the image to the imported file.
        const ResourceAddedStatus status = fixture.project->resourcesHandler()->add(
            RefResourceFileEntry::TYPE_IMAGE, QFINDTESTDATA("../data/pictures/frame-1000x500.jpg"), {});
        image = new DataItemImage;
        image->image().setUuidRes(status.uid());
        DataResponsiveComp *record =
            image->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
        record->geometry().setSize(QSize(220, 220));
        record->geometry().setPos(QPointF(200, 200));
        // Two languages are filled so that a test can see one title change while the other stays.
        image->title().setPlainText(QStringLiteral("fr"), QStringLiteral("La mer"));
        image->title().setPlainText(QStringLiteral("en"), QStringLiteral("The sea"));
        fixture.page->pageData()->items().append(image);
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({image->getUID()}, false);
    }
    SheetImageMainWidget *sheet() const
    {
        // Uses the current sheet, not a search through all of them, so a null here also tells that
        // another tab was opened on selection.
        return qobject_cast<SheetImageMainWidget *>(inspector.currentSheet());
    }
    DataItemImage *edited() const { return dynamic_cast<DataItemImage *>(sheet()->editedDataItem()); }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }
    // Searches the sheets by type, wherever the tab stands in the list. Null if there is none,
    // which the caller checks.
    SheetEffectWidget *effectSheet() const
    {
        for (SheetWidget *sheet : inspector.sheets()) {
            if (auto *effect = qobject_cast<SheetEffectWidget *>(sheet))
                return effect;
        }
        return nullptr;
    }
    // The classes of the image's element in its web view.
    QString shownClasses() const
    {
        // An element that is not loaded yet gives the text 'missing' and not an empty class list,
        // so the two cases can be told apart.
        PageItem *shown = fixture.itemOf(image);
        return shown->contentItem()
            ->webView()
            ->runScript(QStringLiteral("(function(){var e=document.querySelector('.comp_%1');"
                                       "return e?e.className:'missing';})()")
                            .arg(shown->htmlId()))
            .toString();
    }

    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemImage *image = nullptr;
};

} // namespace

// The image tab on the real scene: the title of the current language, the
// picture and the double-density option, each edit one undoable change.
class TestSheetImage : public QObject
{
    Q_OBJECT

private slots:
    // One test leaves the shared language manager in English, so French is restored before each
    // test.
    void init() { LanguageManager::instance()->changeLanguage(QStringLiteral("fr")); }
    void theImageTabComesFirst();
    void aSpacedTitleIsStoredSimplifiedForTheCurrentLanguage();
    void aLanguageSwitchShowsItsTitleWithoutUndoStep();
    void anotherPictureIsOneUndoStep();
    void doubleDensityIsOneUndoStep();
    void previewingTheAnimationPlaysItInTheView();
};

void TestSheetImage::theImageTabComesFirst()
{
    ImageFixture f;
    QVERIFY(f.sheet());
    QCOMPARE(f.sheet()->titleEdit()->text(), QStringLiteral("La mer"));
    QCOMPARE(f.stack()->count(), 0);
}

void TestSheetImage::aSpacedTitleIsStoredSimplifiedForTheCurrentLanguage()
{
    ImageFixture f;
    QLineEdit *title = f.sheet()->titleEdit();
    title->setFocus();
    title->selectAll();
    // Spaces at both ends are dropped and the inner run shrinks to one, so the stored title is "Le
    // port". The English title must not be touched.
    QTest::keyClicks(title, QStringLiteral("  Le   port  "));
    QCOMPARE(f.edited()->title().toPlainText(QStringLiteral("fr")), QStringLiteral("Le port"));
    QCOMPARE(f.edited()->title().toPlainText(QStringLiteral("en")), QStringLiteral("The sea"));
    // Typing arrives key by key, so the number of steps is left open. Only their existence is
    // required.
    QVERIFY(f.stack()->count() > 0);
    const int steps = f.stack()->count();
    f.stack()->undo();
    // Undo moves the index back by one and leaves the count alone, since the undone command stays
    // on the stack for redo.
    QCOMPARE(f.stack()->index(), steps - 1);
}

void TestSheetImage::aLanguageSwitchShowsItsTitleWithoutUndoStep()
{
    ImageFixture f;
    LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
    QCOMPARE(f.sheet()->titleEdit()->text(), QStringLiteral("The sea"));
    // Putting the other title in the field must not be taken for typing, or each switch of
    // language would add a step.
    QCOMPARE(f.stack()->count(), 0);
}

void TestSheetImage::anotherPictureIsOneUndoStep()
{
    ImageFixture f;
    QVERIFY(!f.edited()->image().isUuidResEmpty());
    // Removing the picture stands for the change: the resource id becomes empty, and one undo
    // brings it back.
    f.sheet()->picker()->removeButton()->click();
    QVERIFY(f.edited()->image().isUuidResEmpty());
    QCOMPARE(f.stack()->count(), 1);
    f.stack()->undo();
    QVERIFY(!f.edited()->image().isUuidResEmpty());
}

void TestSheetImage::doubleDensityIsOneUndoStep()
{
    ImageFixture f;
    QVERIFY(!f.edited()->isDoubleDensity());
    QCOMPARE(f.sheet()->doubleDensityBox()->text(), QStringLiteral("hight Density Image"));
    f.sheet()->doubleDensityBox()->click();
    QVERIFY(f.edited()->isDoubleDensity());
    QCOMPARE(f.stack()->count(), 1);
    f.stack()->undo();
    QVERIFY(!f.edited()->isDoubleDensity());
}

void TestSheetImage::previewingTheAnimationPlaysItInTheView()
{
    ImageFixture f;
    SheetEffectWidget *sheet = f.effectSheet();
    QVERIFY(sheet);
    // Waits for the element first, because 'missing' does not contain trvoWow either and the next
    // check would pass on a page not yet drawn.
    QTRY_VERIFY_WITH_TIMEOUT(f.shownClasses() != QLatin1String("missing"), TEST_WAIT_MS);
    QVERIFY(!f.shownClasses().contains(QLatin1String("trvoWow")));
    sheet->animationBox()->checkBox()->click();
    QVERIFY(f.edited()->animation().isEnabled());
    // Steps and data are recorded after the animation is enabled, since that click is a real edit
    // and the preview is not.
    const int steps = f.stack()->count();
    const QString data = f.edited()->toString();
    Button *preview = sheet->animationBox()->contentWidget()->previewButton();
    // The second round tries the preview on an element that has already played once.
    for (int i = 0; i < 2; ++i) {
        preview->click();
        // The text is matched literally, with both spaces between the two class names. The classes
        // found are printed if the wait runs out.
        QTRY_VERIFY2_WITH_TIMEOUT(f.shownClasses().contains(QLatin1String("trvoWow  fadeIn")),
                                  qPrintable(f.shownClasses()), TEST_WAIT_MS);
        QTRY_VERIFY2_WITH_TIMEOUT(f.shownClasses().contains(QLatin1String("animated")),
                                  qPrintable(f.shownClasses()), TEST_WAIT_MS);
    }
    QCOMPARE(f.stack()->count(), steps);
    QCOMPARE(f.edited()->toString(), data);
}

EDITOR_TEST_MAIN(TestSheetImage)
#include "tst_sheetimage.moc"
