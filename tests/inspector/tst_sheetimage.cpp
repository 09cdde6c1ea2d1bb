#include "Button.h"
#include "CheckBox.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "ComponentItems/Image/SheetImageMainWidget.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "EditorTestMain.h"
#include "Inspector/InspectorEditor.h"
#include "Project/ImageParametersAppSettings.h"
#include "Project/Languages/LanguageManager.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SceneFixture.h"

#include <QLineEdit>
#include <QUndoStack>

namespace {

// The open test project's scene with an image showing an imported picture,
// its titles in French and English, selected in the inspector.
struct ImageFixture
{
    ImageFixture()
    {
        const ResourceAddedStatus status = fixture.project->resourcesHandler()->add(
            RefResourceFileEntry::TYPE_IMAGE, QFINDTESTDATA("../data/pictures/frame-1000x500.jpg"), {});
        image = new DataItemImage;
        image->image().setUuidRes(status.uid());
        DataResponsiveComp *record =
            image->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
        record->geometry().setSize(QSize(220, 220));
        record->geometry().setPos(QPointF(200, 200));
        image->title().setPlainText(QStringLiteral("fr"), QStringLiteral("La mer"));
        image->title().setPlainText(QStringLiteral("en"), QStringLiteral("The sea"));
        fixture.page->pageData()->items().append(image);
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({image->getUID()}, false);
    }
    SheetImageMainWidget *sheet() const
    {
        return qobject_cast<SheetImageMainWidget *>(inspector.currentSheet());
    }
    DataItemImage *edited() const { return dynamic_cast<DataItemImage *>(sheet()->editedDataItem()); }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }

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
    void init() { LanguageManager::instance()->changeLanguage(QStringLiteral("fr")); }
    void theImageTabComesFirst();
    void aSpacedTitleIsStoredSimplifiedForTheCurrentLanguage();
    void aLanguageSwitchShowsItsTitleWithoutUndoStep();
    void anotherPictureIsOneUndoStep();
    void doubleDensityIsOneUndoStep();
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
    QTest::keyClicks(title, QStringLiteral("  Le   port  "));
    QCOMPARE(f.edited()->title().toPlainText(QStringLiteral("fr")), QStringLiteral("Le port"));
    QCOMPARE(f.edited()->title().toPlainText(QStringLiteral("en")), QStringLiteral("The sea"));
    QVERIFY(f.stack()->count() > 0);
    const int steps = f.stack()->count();
    f.stack()->undo();
    QCOMPARE(f.stack()->index(), steps - 1);
}

void TestSheetImage::aLanguageSwitchShowsItsTitleWithoutUndoStep()
{
    ImageFixture f;
    LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
    QCOMPARE(f.sheet()->titleEdit()->text(), QStringLiteral("The sea"));
    QCOMPARE(f.stack()->count(), 0);
}

void TestSheetImage::anotherPictureIsOneUndoStep()
{
    ImageFixture f;
    QVERIFY(!f.edited()->image().isUuidResEmpty());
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

EDITOR_TEST_MAIN(TestSheetImage)
#include "tst_sheetimage.moc"
