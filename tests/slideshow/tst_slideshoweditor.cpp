/*
 * Tests the slideshow in the page editor, with a real web view and inspector. A shared struct
 * builds the whole situation in its constructor, and each test creates its own. One test asks the
 * web view for computed CSS and has to wait for the page to render; the other looks through the
 * inspector's tabs for the effect tab of the selected slideshow.
 */
#include "Button.h"
#include "ComponentItems/SlideShow/DataItemSlideShow.h"
#include "EditorTestMain.h"
#include "Inspector/Effects/AnimationBox.h"
#include "Inspector/Effects/AnimationWidget.h"
#include "Inspector/Effects/SheetEffectWidget.h"
#include "Inspector/InspectorEditor.h"
#include "SceneFixture.h"
#include "WebView/GraphicsWebView.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

// The open test project showing its home page with a slideshow of one
// picture selected, and an inspector listening to the scene.
struct SlideShowOnScene
{
    // The order matters: the record, the picture file and the entry are in place before the page
    // is shown, and the item is selected only once it is in the scene.
    SlideShowOnScene()
    {
        slideshow = new DataItemSlideShow;
        slideshow->setSlideShowVersion(2);
        slideshow->resetCaptionDesign();
        slideshow->source().setCollectionUuid(QStringLiteral("coll1"));
        slideshow->setDisplay(DataItemSlideShow::Display::Cover);
        DataResponsiveComp *record =
            slideshow->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
        record->geometry().setSize(QSize(400, 225));
        record->geometry().setPos(QPointF(300, 200));
        const QString folder =
            fixture.project->subFolderPath(Project::FOLDER_PHOTOS) + QStringLiteral("coll1");
        QImage picture(QSize(100, 100), QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The file name has no extension from which QImage could tell the format, so "PNG" is
        // given explicitly. A constructor cannot return a failure, so the result is kept for the
        // tests to verify.
        ok = QDir().mkpath(folder) && picture.save(folder + QStringLiteral("/pic1"), "PNG");
        DataItemSlideshowEntry entry;
        entry.setUuid(QStringLiteral("pic1"));
        slideshow->source().entries().append(entry);
        fixture.page->pageData()->items().append(slideshow);
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({slideshow->getUID()}, false);
    }
    // A CSS property of the slideshow's element in its web view.
    QString shownStyle(const QString &property) const
    {
        // The script returns 'missing' when the element is not in the page, which keeps that case
        // apart from a property with an empty value.
        PageItem *shown = fixture.itemOf(slideshow);
        return shown->contentItem()
            ->webView()
            ->runScript(QStringLiteral("(function(){var e=document.querySelector('.comp_%1');"
                                       "return e?getComputedStyle(e).getPropertyValue('%2'):'missing';})()")
                            .arg(shown->htmlId(), property))
            .toString();
    }

    // Members are built in this order and destroyed in reverse, so the inspector exists before the
    // constructor body selects the item and is gone before the scene.
    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemSlideShow *slideshow = nullptr;
    bool ok = false;
};

} // namespace

// A slideshow in the page editor: its web view shows its first picture and
// its effect tab offers the animation without the preview.
class TestSlideShowEditor : public QObject
{
    Q_OBJECT

private slots:
    void webViewShowsTheFirstPicture();
    void effectTabWithoutPreview();
};

void TestSlideShowEditor::webViewShowsTheFirstPicture()
{
    SlideShowOnScene f;
    QVERIFY(f.ok);
    // The web view loads asynchronously, so the style is read again until it matches or the time
    // runs out. Only the middle of the address is compared; what precedes the path and follows the
    // question mark is left open.
    QTRY_VERIFY2_WITH_TIMEOUT(
        f.shownStyle(QStringLiteral("background-image")).contains(QStringLiteral("/photos/coll1/pic1?")),
        qPrintable(f.shownStyle(QStringLiteral("background-image"))), TEST_WAIT_MS);
    // Follows from Display::Cover set in the struct. No further waiting is needed, since the
    // element was found just above.
    QCOMPARE(f.shownStyle(QStringLiteral("background-size")), QStringLiteral("cover"));
}

void TestSlideShowEditor::effectTabWithoutPreview()
{
    SlideShowOnScene f;
    SheetEffectWidget *sheet = nullptr;
    for (SheetWidget *tab : f.inspector.sheets()) {
        if (auto *effect = qobject_cast<SheetEffectWidget *>(tab))
            sheet = effect;
    }
    // Stays null when no tab is an effect sheet, so this check must come before the pointer is
    // used.
    QVERIFY(sheet);
    // The inspector is not shown as a window here, so isVisible() would be false for every widget.
    // isVisibleTo() asks whether the widget would appear if the sheet did, which makes the second
    // check meaningful.
    QVERIFY(sheet->animationBox()->isVisibleTo(sheet));
    QVERIFY(!sheet->animationBox()->contentWidget()->previewButton()->isVisibleTo(sheet));
}

EDITOR_TEST_MAIN(TestSlideShowEditor)
#include "tst_slideshoweditor.moc"
