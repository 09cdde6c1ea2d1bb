/*
 * Checks the inspector's tabs for the colour zone, the smart text's background, the audio player
 * and the video, from the control a user touches to the component and the undo stack. A test
 * places a component on the page, fills it or imports files as needed, then calls select(), which
 * shows the page and lets the sheets load. Edits are read back from the sheet's edited component
 * or, after an undo, from the page's last item.
 */
#include "Button.h"
#include "ComboBoxChoice.h"
#include "ComponentItems/Audio/DataItemAudio.h"
#include "ComponentItems/Audio/SheetAudioMainWidget.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/Color/SheetColorMainWidget.h"
#include "ComponentItems/Video/DataItemVideo.h"
#include "ComponentItems/Video/DataVideoPropertiesWidget.h"
#include "ComponentItems/Video/ItemVideoFileWidget.h"
#include "ComponentItems/Video/SheetVideoMainWidget.h"
#include "ComponentItems/Video/WidgetOnlineVideo.h"
#include "ComponentItems/Video/WidgetSetVideoFiles.h"
#include "Controls/Filling/FillingWidget.h"
#include "Controls/Link/TypeDownloadFile/FileSelectorWidget.h"
#include "EditorTestMain.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Inspector/Effects/BlurGroupBox.h"
#include "Inspector/Effects/BorderGroupBox.h"
#include "Inspector/Effects/CornerGroupBox.h"
#include "Inspector/Effects/FilterGraphicGroupBox.h"
#include "Inspector/Effects/OpacityGroupBox.h"
#include "Inspector/Effects/ParallaxBox.h"
#include "Inspector/Effects/ShadowGroupBox.h"
#include "Inspector/InspectorEditor.h"
#include "Project/ImageParametersAppSettings.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SceneFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QUndoStack>

namespace {

// The open test project's scene with one component placed and selected in
// the inspector.
struct MediaSheetFixture
{
    // The component is on the page, but the scene shows it when select() is called, so a test
    // fills it in between.
    template<class Component> Component *place()
    {
        auto *component = new Component;
        DataResponsiveComp *record =
            component->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
        record->geometry().setSize(QSize(300, 120));
        record->geometry().setPos(QPointF(300, 200));
        fixture.page->pageData()->items().append(component);
        return component;
    }
    void select(const Serializable *component)
    {
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({component->getUID()}, false);
    }
    template<class Sheet> Sheet *sheet() const
    {
        for (SheetWidget *sheet : inspector.sheets()) {
            if (auto *found = qobject_cast<Sheet *>(sheet))
                return found;
        }
        return nullptr;
    }
    // Imports a file of that name into the project; its uid.
    QString importFile(const QString &name)
    {
        QFile file(files.filePath(name));
        // Content of its own: the import keeps one copy of equal files.
        if (!file.open(QIODevice::WriteOnly) || file.write(name.toUtf8()) != name.toUtf8().size())
            return QString();
        // Closed before the import so that the bytes are on disk when the handler reads the file;
        // a failed write has already returned an empty uid above.
        file.close();
        return fixture.project->resourcesHandler()
            ->add(RefResourceFileEntry::TYPE_FILE, files.filePath(name), {})
            .uid();
    }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }

    // Declared first, so the folder of the files to import is removed last, after the project that
    // was given their paths.
    QTemporaryDir files;
    SceneFixture fixture;
    InspectorEditor inspector;
};

// Chooses the combo box entry of the data as a user does.
QColor labelColour(const ItemVideoFileWidget *item)
{
    // This palette role is the colour the label's text is drawn in, which is where a dimmed file
    // differs from a playable one.
    return item->label()->palette().color(QPalette::WindowText);
}

} // namespace

// The tabs of the colour zone (also the smart text's background tab), the
// audio player and the video, on the real scene: each user change is one
// undo step on the selected component.
class TestSheetMedia : public QObject
{
    Q_OBJECT

private slots:
    void pictureFillShowsTheParallaxBox();
    void smartTextGetsOnlyItsBackgroundControls();
    void aFileChosenForTheAudioIsOneUndoStep();
    void videoKindsAreStored();
    void videoFilesAreListedInOrderAndDimmedWhenNotPlayable();
    void removingTheMiddleFileKeepsTheOthersInOrder();
    void anotherVideoRebuildsTheListSilently();
};

// The parallax box goes with the picture fill: hidden at first, shown for Image, hidden again for
// Gradient. isHidden() is asked rather than isVisible(), since it reports the box's own state even
// while the window around it is not on screen.
void TestSheetMedia::pictureFillShowsTheParallaxBox()
{
    MediaSheetFixture f;
    DataItemColor *zone = f.place<DataItemColor>();
    f.select(zone);
    auto *sheet = f.sheet<SheetColorMainWidget>();
    QVERIFY(sheet);
    QCOMPARE(f.inspector.sheets().first(), sheet);
    auto *edited = dynamic_cast<DataItemColor *>(sheet->editedDataItem());
    QVERIFY(edited);
    QCOMPARE(sheet->fillingWidget()->typeCombo()->count(), 3);
    QVERIFY(sheet->parallaxBox()->isHidden());
    chooseComboEntry(sheet->fillingWidget()->typeCombo(), int(DataItemColor::FillType::Image));
    QCOMPARE(edited->fillType(), DataItemColor::FillType::Image);
    QVERIFY(!sheet->parallaxBox()->isHidden());
    QCOMPARE(f.stack()->count(), 1);
    chooseComboEntry(sheet->fillingWidget()->typeCombo(), int(DataItemColor::FillType::Gradient));
    QCOMPARE(edited->fillType(), DataItemColor::FillType::Gradient);
    QVERIFY(sheet->parallaxBox()->isHidden());
    // Successive changes of one component merge into one step.
    QCOMPARE(f.stack()->count(), 1);
    f.stack()->undo();
    auto *restored = dynamic_cast<DataItemColor *>(f.fixture.page->pageData()->items().last());
    QVERIFY(restored);
    QCOMPARE(restored->fillType(), DataItemColor::FillType::Gradient);
}

// The same sheet class serves the smart text with fewer controls: two fills instead of the colour
// zone's three, and four of the seven effect boxes checked here are hidden.
void TestSheetMedia::smartTextGetsOnlyItsBackgroundControls()
{
    MediaSheetFixture f;
    auto *text = f.place<DataItemSmartText>();
    f.select(text);
    auto *sheet = f.sheet<SheetColorMainWidget>();
    QVERIFY(sheet);
    QCOMPARE(f.inspector.sheets().indexOf(sheet), 2);
    QComboBox *combo = sheet->fillingWidget()->typeCombo();
    QCOMPARE(combo->count(), 2);
    // The data values are fixed here as well as the count, because an entry is chosen by its data
    // and the value ends up in a component with a fill enum of its own.
    QCOMPARE(combo->itemData(0).toInt(), 1);
    QCOMPARE(combo->itemData(1).toInt(), 2);
    // The element type is spelled out because the boxes are of different classes, from which a
    // braced list deduces no common type.
    for (QWidget *box : std::initializer_list<QWidget *>{sheet->opacityBox(), sheet->blurBox(),
                                                         sheet->filterBox(), sheet->parallaxBox()})
        QVERIFY(box->isHidden());
    for (QWidget *box :
         std::initializer_list<QWidget *>{sheet->shadowBox(), sheet->borderBox(), sheet->cornerBox()})
        QVERIFY(!box->isHidden());
    chooseComboEntry(combo, int(DataItemSmartText::FillType::Gradient));
    auto *edited = dynamic_cast<DataItemSmartText *>(sheet->editedDataItem());
    QCOMPARE(edited->fillType(), DataItemSmartText::FillType::Gradient);
    QCOMPARE(f.stack()->count(), 1);
}

void TestSheetMedia::aFileChosenForTheAudioIsOneUndoStep()
{
    MediaSheetFixture f;
    auto *audio = f.place<DataItemAudio>();
    const QString uid = f.importFile(QStringLiteral("song.mp3"));
    f.select(audio);
    auto *sheet = f.sheet<SheetAudioMainWidget>();
    QVERIFY(sheet);
    QCOMPARE(f.inspector.sheets().first(), sheet);
    // Sets the uid on the selector directly, in place of a choice in a dialog; it still has to
    // reach the component and push one step.
    sheet->fileSelector()->setUuidFile(uid);
    auto *edited = dynamic_cast<DataItemAudio *>(sheet->editedDataItem());
    QCOMPARE(edited->fileSource().uuidRes(), uid);
    QCOMPARE(f.stack()->count(), 1);
    f.stack()->undo();
    // Taken from the page again after the undo; place() appended the component, so it is the last
    // item.
    auto *restored = dynamic_cast<DataItemAudio *>(f.fixture.page->pageData()->items().last());
    QVERIFY(restored->fileSource().isUuidResEmpty());
}

// The kind and the page of the stack must agree: 0 goes with the online page, 1 with the files
// page. A new video starts at the online page, and going to files and back still makes one step.
void TestSheetMedia::videoKindsAreStored()
{
    MediaSheetFixture f;
    auto *video = f.place<DataItemVideo>();
    f.select(video);
    auto *sheet = f.sheet<SheetVideoMainWidget>();
    QVERIFY(sheet);
    QCOMPARE(f.inspector.sheets().first(), sheet);
    DataVideoPropertiesWidget *widget = sheet->propertiesWidget();
    auto *edited = dynamic_cast<DataItemVideo *>(sheet->editedDataItem());
    QCOMPARE(widget->pages()->currentWidget(), widget->onlinePage());
    chooseComboEntry(widget->kindCombo(), 1);
    QCOMPARE(edited->videoProperties().typeVideo(), 1);
    QCOMPARE(widget->pages()->currentWidget(), widget->filesPage());
    chooseComboEntry(widget->kindCombo(), 0);
    QCOMPARE(edited->videoProperties().typeVideo(), 0);
    QCOMPARE(widget->pages()->currentWidget(), widget->onlinePage());
    QCOMPARE(f.stack()->count(), 1);
}

// Added in the order mov, webm and expected in that order in the rows and in the stored list. The
// two labels have to differ in colour, and the two additions merge into one step.
void TestSheetMedia::videoFilesAreListedInOrderAndDimmedWhenNotPlayable()
{
    MediaSheetFixture f;
    auto *video = f.place<DataItemVideo>();
    const QString mov = f.importFile(QStringLiteral("clip.mov"));
    const QString webm = f.importFile(QStringLiteral("clip.webm"));
    f.select(video);
    WidgetSetVideoFiles *files = f.sheet<SheetVideoMainWidget>()->propertiesWidget()->filesPage();
    files->setUuidFile(mov);
    files->setUuidFile(webm);
    QCOMPARE(files->items().size(), 2);
    QCOMPARE(files->items().at(0)->label()->text(), QStringLiteral("clip.mov"));
    // The .mov row takes the dimmed colour and the .webm row the colour of a playable file.
    QCOMPARE(labelColour(files->items().at(0)), EditorUiStyle::color(2));
    QCOMPARE(labelColour(files->items().at(1)), EditorUiStyle::color(5));
    auto *edited = dynamic_cast<DataItemVideo *>(f.sheet<SheetVideoMainWidget>()->editedDataItem());
    QCOMPARE(edited->videoProperties().files().size(), 2);
    QCOMPARE(edited->videoProperties().files().at(0).uuidRes(), mov);
    QCOMPARE(edited->videoProperties().files().at(1).uuidRes(), webm);
    QCOMPARE(f.stack()->count(), 1);
}

// The component holds one, two and three; removing index 1 must leave uids 0 and 2 in that order,
// in the stored list at once and in the rows when the removed widget is gone.
void TestSheetMedia::removingTheMiddleFileKeepsTheOthersInOrder()
{
    MediaSheetFixture f;
    auto *video = f.place<DataItemVideo>();
    QStringList uids;
    for (const QString name : {"one.mp4", "two.mp4", "three.mp4"}) {
        uids << f.importFile(name);
        WebFileSource file;
        file.setUuidRes(uids.last());
        // Filled directly and before the selection, so the undo stack is still empty when the row
        // is removed.
        video->videoProperties().files().append(file);
    }
    f.select(video);
    WidgetSetVideoFiles *files = f.sheet<SheetVideoMainWidget>()->propertiesWidget()->filesPage();
    QCOMPARE(files->items().size(), 3);
    // A QPointer turns null when the widget is destroyed, which lets the test watch the deletion
    // without touching a dead row.
    QPointer<ItemVideoFileWidget> middle = files->items().at(1);
    middle->removeButton()->click();
    auto *edited = dynamic_cast<DataItemVideo *>(f.sheet<SheetVideoMainWidget>()->editedDataItem());
    QCOMPARE(edited->videoProperties().files().size(), 2);
    QCOMPARE(edited->videoProperties().files().at(0).uuidRes(), uids.at(0));
    QCOMPARE(edited->videoProperties().files().at(1).uuidRes(), uids.at(2));
    QCOMPARE(f.stack()->count(), 1);
    // The deletion may come after the click, as the row holds the very button whose signal is
    // being handled; the wait lets the event loop run.
    QTRY_VERIFY_WITH_TIMEOUT(middle.isNull(), TEST_WAIT_MS);
    QCOMPARE(files->items().size(), 2);
}

// Handing the widget another video is loading, not editing: the rows, the kind and the page
// follow, from one file to two, with no modified signal and no undo step. A signal here would pass
// off the mere display of a video as a change.
void TestSheetMedia::anotherVideoRebuildsTheListSilently()
{
    MediaSheetFixture f;
    auto *video = f.place<DataItemVideo>();
    WebFileSource file;
    file.setUuidRes(f.importFile(QStringLiteral("one.mp4")));
    video->videoProperties().files().append(file);
    f.select(video);
    DataVideoPropertiesWidget *widget = f.sheet<SheetVideoMainWidget>()->propertiesWidget();
    QCOMPARE(widget->filesPage()->items().size(), 1);
    DataVideoProperties other;
    other.setKind(DataVideoProperties::VideoKind::Files);
    for (const QString name : {"a.webm", "b.mp4"}) {
        WebFileSource source;
        source.setUuidRes(f.importFile(name));
        other.files().append(source);
    }
    // Created after the selection, so the count covers setVideoProperties() alone.
    QSignalSpy modified(widget, &DataVideoPropertiesWidget::modified);
    widget->setVideoProperties(&other);
    QCOMPARE(modified.count(), 0);
    QCOMPARE(widget->filesPage()->items().size(), 2);
    QCOMPARE(widget->filesPage()->items().at(0)->label()->text(), QStringLiteral("a.webm"));
    QCOMPARE(widget->pages()->currentWidget(), widget->filesPage());
    QCOMPARE(widget->kindCombo()->currentData().toInt(), 1);
    QCOMPARE(f.stack()->count(), 0);
}

EDITOR_TEST_MAIN(TestSheetMedia)
#include "tst_sheetmedia.moc"
