/*
 * Exercises the buttons from which components are added to a page, first alone and then inside the
 * "Add components" popup. Mouse events go in, and the tests read what comes out: signals, the
 * payload that carries a serialized component, the label, the drag cursor. The popup tests go
 * further and check the item that a click adds to the page of a SceneFixture. Payloads are parsed
 * back into components, which needs the test classes registered once in initTestCase(). The
 * current language is shared state, so tests that depend on it set it before clicking.
 */
#include "ComponentItems/Button/DataItemButtonV2.h"
#include "ComponentItems/Menu/DataItemMenu.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveVerticalComp.h"
#include "DatasMultiPart/ScreenKey.h"
#include "DragDrop/DragContainerObject.h"
#include "DragDrop/MimeTypes.h"
#include "EditorTestMain.h"
#include "MainToolBarAndMenu/DraggableButton.h"
#include "MainToolBarAndMenu/DraggableButtonComponent.h"
#include "MainToolBarAndMenu/DraggableButtonWebAnchor.h"
#include "MainToolBarAndMenu/PopupPanelExtComponents.h"
#include "MainToolBarAndMenu/WrapWidgetExtButton.h"
#include "Project/Languages/LanguageManager.h"
#include "SceneFixture.h"
#include "TestComponent.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolBar>

namespace {

// A kind whose new components get a text in the language of the editor.
class GreetingComponent : public TestComponent
{
    S_OBJECT(GreetingComponent)
public:
    // Fills a new object instead of this one, so the component held by the button keeps its empty
    // text. For the key "fr" the new text is "hello in fr".
    QByteArray defaultContent(const LangKey &key) const override
    {
        GreetingComponent fresh;
        fresh.mText = QStringLiteral("hello in ") + key.code();
        return fresh.toString().toUtf8();
    }
};

// The texts of the component in a payload.
QString payloadText(const QByteArray &payload)
{
    // Reads a payload back into a container and returns the text of its one component. Any other
    // content gives a marker in angle brackets, so a failed comparison says what was wrong instead
    // of crashing on a null pointer.
    DragContainerObject container;
    if (!container.fromString(QString::fromUtf8(payload)) || container.count() != 1)
        return QStringLiteral("<no single component>");
    // The container can hold any kind of item, so the cast may well give null.
    auto *component = dynamic_cast<TestComponent *>(container.first());
    return component ? component->mText : QStringLiteral("<not a test component>");
}

// Delivers one mouse event straight to the widget and returns once it is handled, so tests can
// check signals on the next line. The last argument is the set of buttons held after the event:
// the left one for a press or a drag, none for a release.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    // Qt's convention: a move is caused by no button, while a press or release names the one that
    // changed.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// The palette's buttons: clicks, drags, payloads and labels, and the
// "Add components" popup.
class TestComponentPalette : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. Both kinds must be registered before a payload holding them is
    // read back.
    void initTestCase()
    {
        registerTestComponents();
        Serializable::initClassIdOf<GreetingComponent>(QStringLiteral("GreetingComponent"));
    }
    void aShortMoveIsOneClick();
    void aDragAnnouncesItsStartAndItsEndEvenWhenRefused();
    void eachClickHandsAFreshDefaultContent();
    void theLabelIsTheComponentName_data();
    void theLabelIsTheComponentName();
    void aNewAnchorStands120PixelsDown();
    void theDragCursorShowsTheIconBelowRightOfThePointer_data();
    void theDragCursorShowsTheIconBelowRightOfThePointer();
    void theToolbarPresetNeedsAToolBarOrAPopup();
    void thePopupListsTheKindsTheRegistryCreates();
    void aClickOnTheLabelAddsTheComponentAndHidesThePopup_data();
    void aClickOnTheLabelAddsTheComponentAndHidesThePopup();
    void theButtonEntryAddsADefaultButtonInTheCurrentLanguage();
};

// A hand rarely stays still while clicking, so a movement below Qt's drag distance must still end
// as one click with the payload, and must not announce a drag.
void TestComponentPalette::aShortMoveIsOneClick()
{
    auto *component = new TestComponent();
    component->mText = QStringLiteral("plain");
    DraggableButtonComponent button(nullptr, component, 1);
    button.show();
    QSignalSpy clicked(&button, &DraggableButton::dataClicked);
    QSignalSpy entered(&button, &DraggableButton::dragEnter);
    const QPoint start(10, 10);
    sendMouse(&button, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // One pixel short of the limit: with a drag distance of 10 the pointer moves by 9.
    sendMouse(&button, QEvent::MouseMove, start + QPoint(QApplication::startDragDistance() - 1, 0),
              Qt::LeftButton);
    sendMouse(&button, QEvent::MouseButtonRelease, start + QPoint(1, 0), Qt::NoButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(entered.size(), 0);
    QCOMPARE(payloadText(clicked.first().first().toByteArray()), QStringLiteral("plain"));
}

// The platform of the tests refuses every drop at once.
void TestComponentPalette::aDragAnnouncesItsStartAndItsEndEvenWhenRefused()
{
    DraggableButtonComponent button(nullptr, new TestComponent(), 1);
    button.show();
    // The signals go into one list, so their order is checked and not only their number.
    QStringList events;
    connect(&button, &DraggableButton::dragEnter, [&] { events << "enter"; });
    connect(&button, &DraggableButton::dragFinished, [&] { events << "finished"; });
    connect(&button, &DraggableButton::dataClicked, [&] { events << "clicked"; });
    const QPoint start(10, 10);
    sendMouse(&button, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Five pixels beyond the limit. The drop is refused at once, so the drag is over when this
    // call returns and both of its signals are in the list.
    sendMouse(&button, QEvent::MouseMove, start + QPoint(0, QApplication::startDragDistance() + 5),
              Qt::LeftButton);
    // The release after a drag must not count as a click, which is why "clicked" is missing from
    // the expected list.
    sendMouse(&button, QEvent::MouseButtonRelease, start, Qt::NoButton);
    QCOMPARE(events, QStringList({"enter", "finished"}));

    events.clear();
    // With this switched off the start of the drag is still announced, but its end stays silent.
    button.setEmitDragFinished(false);
    sendMouse(&button, QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(&button, QEvent::MouseMove, start + QPoint(0, QApplication::startDragDistance() + 5),
              Qt::LeftButton);
    QCOMPARE(events, QStringList({"enter"}));
}

// The content is made at the moment of the click, not when the button is built: one button clicked
// under two languages hands out two different texts.
void TestComponentPalette::eachClickHandsAFreshDefaultContent()
{
    DraggableButtonComponent button(nullptr, new GreetingComponent(), 1);
    QSignalSpy clicked(&button, &DraggableButton::dataClicked);
    LanguageManager::instance()->changeLanguage(QStringLiteral("fr"));
    button.click();
    LanguageManager::instance()->changeLanguage(QStringLiteral("de"));
    button.click();
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(payloadText(clicked.at(0).first().toByteArray()), QStringLiteral("hello in fr"));
    QCOMPARE(payloadText(clicked.at(1).first().toByteArray()), QStringLiteral("hello in de"));
    // The button keeps its own data.
    QCOMPARE(payloadText(button.dragData()), QString());
}

void TestComponentPalette::theLabelIsTheComponentName_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("label");
    DragContainerObject anchor;
    anchor.append(new DataWebAnchor());
    QTest::newRow("a component") << anchor.toString().toUtf8() << QStringLiteral("Anchor");
    // This row can't be parsed at all and the next one parses but holds nothing. Both have no
    // component to name and get the same placeholder.
    QTest::newRow("not a container") << QByteArray("<not xml") << QStringLiteral("???");
    QTest::newRow("an empty container") << DragContainerObject().toString().toUtf8() << QStringLiteral("???");
}

// The label is derived from the data alone, without a component being passed to the button. The
// plain DraggableButton also hands its data on unchanged, unlike the component buttons, which make
// new content for each click.
void TestComponentPalette::theLabelIsTheComponentName()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, label);
    DraggableButton button(nullptr, 3);
    button.setDragData(MimeTypes::items(), data);
    QCOMPARE(button.componentLabel(), label);
    QCOMPARE(button.payload(), data);
}

// Reads the button's payload as a drop would and looks up the vertical position in the anchor's
// record for the default screen key.
void TestComponentPalette::aNewAnchorStands120PixelsDown()
{
    DraggableButtonWebAnchor button(nullptr, new DataWebAnchor(), 3);
    QCOMPARE(button.mimeType(), MimeTypes::items());
    DragContainerObject container;
    QVERIFY(container.fromString(QString::fromUtf8(button.payload())));
    auto *anchor = dynamic_cast<DataWebAnchor *>(container.first());
    QVERIFY(anchor);
    auto *record = dynamic_cast<DataResponsiveVerticalComp *>(anchor->responsiveData(ScreenKey()));
    QVERIFY(record);
    QCOMPARE(record->verticalPos(), 120.0);
    // Without a tool bar as parent the tool tip falls back to the class name. On a tool bar the
    // same kind shows "Anchor".
    QCOMPARE(button.toolTip(), QStringLiteral("DataWebAnchor"));
}

void TestComponentPalette::theDragCursorShowsTheIconBelowRightOfThePointer_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("side");
    QTest::addColumn<QRect>("picture");
    // QRect(17, 17, 20, 20) covers the pixels 17 to 36 in both directions, within a cursor 40
    // pixels wide.
    QTest::newRow("ratio 1") << qreal(1) << 40 << QRect(17, 17, 20, 20);
    // Everything doubles with the ratio: side 40 to 80, offset 17 to 34, picture 20 to 40.
    QTest::newRow("ratio 2") << qreal(2) << 80 << QRect(34, 34, 40, 40);
}

void TestComponentPalette::theDragCursorShowsTheIconBelowRightOfThePointer()
{
    QFETCH(qreal, ratio);
    QFETCH(int, side);
    QFETCH(QRect, picture);
    // A single plain colour stays the same when the icon is scaled from 50 pixels down to 20 or
    // 40, so each pixel can be compared exactly.
    QPixmap red(50, 50);
    red.fill(Qt::red);
    const QImage cursor = DraggableButton::dragCursor(QIcon(red), ratio).toImage();
    QCOMPARE(cursor.size(), QSize(side, side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QColor pixel = cursor.pixelColor(x, y);
            // Inside the expected rectangle the pixel must be opaque red, and outside it fully
            // transparent. A picture shifted or resized by a single pixel fails, and the message
            // gives the position.
            if (picture.contains(x, y))
                QVERIFY2(pixel == QColor(Qt::red), qPrintable(QString("%1,%2").arg(x).arg(y)));
            else
                QVERIFY2(pixel.alpha() == 0, qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
    }
}

// The parent decides whether the button takes the preset of its kind. The same anchor gets a name
// and an icon on a tool bar, but no icon path in a plain widget.
void TestComponentPalette::theToolbarPresetNeedsAToolBarOrAPopup()
{
    QToolBar toolbar;
    auto *onToolbar = new DraggableButtonWebAnchor(&toolbar, new DataWebAnchor(), 1);
    QCOMPARE(onToolbar->toolTip(), QStringLiteral("Anchor"));
    QCOMPARE(onToolbar->buttonStyle().iconPath(), QStringLiteral(":/components/web_anchor.png"));
    QVERIFY(!onToolbar->icon().isNull());
    QWidget plain;
    auto *elsewhere = new DraggableButtonWebAnchor(&plain, new DataWebAnchor(), 1);
    QCOMPARE(elsewhere->buttonStyle().iconPath(), QString());
    // A kind without a preset shows its class name even on a tool bar.
    auto *unnamed = new DraggableButtonComponent(&toolbar, new TestComponent(), 1);
    QCOMPARE(unnamed->toolTip(), QStringLiteral("TestComponent"));
}

// Checks the popup as a whole: its size on the screen, the order and grid cell of each entry, the
// place of the deprecated title, and that scrolling reaches every entry.
void TestComponentPalette::thePopupListsTheKindsTheRegistryCreates()
{
    SceneFixture fixture;
    auto *popup = new PopupPanelExtComponents(fixture.view.get());
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup, TEST_WAIT_MS));
    // The palette fits the screen: taller than the screen, it scrolls, its
    // entries keeping their 500 pixels beside the scroll bar, or more where
    // its three columns need more.
    const QRect available = fixture.view->screen()->availableGeometry();
    // The scroll bar is shown or hidden a moment after the palette is laid out.
    QScrollBar *scrollBar = popup->scrollArea()->verticalScrollBar();
    // These three conditions settle only after some events have been handled, so they are polled
    // up to a time limit instead of being checked once.
    QTRY_VERIFY_WITH_TIMEOUT(available.contains(popup->frameGeometry()), TEST_WAIT_MS);
    // Either the scroll bar is there or the panel is lower than the screen. A panel of full height
    // without a bar could hide entries.
    QTRY_VERIFY_WITH_TIMEOUT(scrollBar->isVisible() || popup->height() < available.height(), TEST_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(popup->width() >= 500 + (scrollBar->isVisible() ? scrollBar->width() : 0),
                             TEST_WAIT_MS);
    // Read after the waits above, because a scroll bar that appears takes width away from the
    // viewport.
    const int shownWidth = popup->scrollArea()->viewport()->width();
    QStringList labels;
    QList<QPoint> cells;
    QGridLayout *grid = popup->grid();
    // The grid also holds titles and other widgets. The cast gives null for them and they are
    // skipped, so both lists describe only the entries, in the order of the grid.
    for (int i = 0; i < grid->count(); ++i) {
        auto *entry = qobject_cast<WrapWidgetExtButton *>(grid->itemAt(i)->widget());
        if (!entry)
            continue;
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        labels << entry->findChild<QLabel *>()->text();
        // The column is x and the row is y, so QPoint(2, 4) is the third column of row 4.
        cells << QPoint(column, row);
        // Every entry whole within the panel, its name never cut.
        const QLabel *name = entry->findChild<QLabel *>();
        // right() is the last pixel inside a rectangle, so it must be smaller than the width: with
        // 500 pixels the largest valid value is 499.
        QVERIFY2(entry->geometry().right() < shownWidth, qPrintable(name->text()));
        QVERIFY(name->width() >= name->minimumSizeHint().width());
        QCOMPARE(entry->button()->height(), 35);
        QCOMPARE(entry->button()->iconSize(), QSize(22, 22));
    }
    // Titles take two rows, the first at row 1, and some categories one more
    // before them. Kinds not registered yet have no button; the Navigation
    // row holds the menu, the anchor and the button. The fixture's project is
    // in classic mode, so the classic text is offered last, among the
    // deprecated kinds.
    QCOMPARE(labels, QStringList({"Text",
                                  "Image",
                                  "Color zone",
                                  "Parallax zone",
                                  "Html zone",
                                  "Icon Font Awesome",
                                  "Menu zone",
                                  "Anchor",
                                  "Button zone",
                                  "Vertical magnetic guide",
                                  "Horizontal magnetic guide",
                                  "Form button zone",
                                  "FormV2_LineEdit zone",
                                  "FormV2 Radio zone",
                                  "FormV2_CheckBox zone",
                                  "FormV2 Input switch zone",
                                  "FormV2 select zone",
                                  "FormV2 Large text zone",
                                  "FormV2_InputUpload zone",
                                  "SlideShow zone",
                                  "Gallery zone",
                                  "Audio zone",
                                  "Video zone",
                                  "SearchEdit zone",
                                  "SearchButton zone",
                                  "Ecwid zone",
                                  "Text"}));
    // A full row (the web elements' second, the navigation kinds, the form
    // with its first inputs) moves the next categories one row down.
    QCOMPARE(cells, QList<QPoint>({QPoint(0, 3),  QPoint(1, 3),  QPoint(2, 3),  QPoint(0, 4),  QPoint(1, 4),
                                   QPoint(2, 4),  QPoint(0, 8),  QPoint(1, 8),  QPoint(2, 8),  QPoint(0, 12),
                                   QPoint(1, 12), QPoint(0, 15), QPoint(1, 15), QPoint(2, 15), QPoint(0, 16),
                                   QPoint(1, 16), QPoint(2, 16), QPoint(0, 17), QPoint(1, 17), QPoint(0, 21),
                                   QPoint(1, 21), QPoint(2, 21), QPoint(0, 22), QPoint(0, 26), QPoint(1, 26),
                                   QPoint(0, 30), QPoint(0, 35)}));
    // The classic text stands under its own title, as the README tells.
    int deprecatedTitleRow = -1;
    // A second pass, this time for the titles. Entries are not labels themselves, so the cast
    // leaves them out. If the title is not found the value stays -1 and the comparison below
    // fails.
    for (int i = 0; i < grid->count(); ++i) {
        auto *title = qobject_cast<QLabel *>(grid->itemAt(i)->widget());
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (title && title->text() == QLatin1String("Deprecated elements"))
            deprecatedTitleRow = row;
    }
    // The title takes rows 33 and 34, which agrees with the last cell above, the classic text at
    // row 35. In the same way the first title at row 1 puts the first entries at row 3.
    QCOMPARE(deprecatedTitleRow, 33);
    // Every entry, the last one's picture included, can be brought into sight.
    QWidget *viewport = popup->scrollArea()->viewport();
    for (WrapWidgetExtButton *entry : popup->findChildren<WrapWidgetExtButton *>()) {
        // With margins of 0 the area scrolls just far enough to show the entry.
        popup->scrollArea()->ensureWidgetVisible(entry, 0, 0);
        // The position is taken relative to the viewport after scrolling, so the rectangle is
        // where the entry really appears.
        const QRect shown(entry->mapTo(viewport, QPoint()), entry->size());
        QVERIFY2(viewport->rect().contains(shown), qPrintable(entry->findChild<QLabel *>()->text()));
    }
    popup->hide();
}

void TestComponentPalette::aClickOnTheLabelAddsTheComponentAndHidesThePopup_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("className");
    // The number of entries is compared only when the added item is a menu, so the 0 of the text
    // row is a filler.
    QTest::addColumn<int>("entries");
    // The first "Text" is the smart text; a classic project lists the
    // classic text under the deprecated kinds too.
    QTest::newRow("the smart text") << "Text"
                                    << "DataItemSmartText" << 0;
    QTest::newRow("a menu with its three default entries") << "Menu zone"
                                                           << "DataItemMenu" << 3;
}

// Clicks the label of an entry, not its button, and expects the same effect: one more item on the
// page and the popup gone.
void TestComponentPalette::aClickOnTheLabelAddsTheComponentAndHidesThePopup()
{
    QFETCH(QString, label);
    QFETCH(QString, className);
    QFETCH(int, entries);
    SceneFixture fixture;
    fixture.show(fixture.page);
    // The popup may be deleted when it closes. A QPointer turns null in that case, where a plain
    // pointer would dangle in the last check.
    QPointer<PopupPanelExtComponents> popup = new PopupPanelExtComponents(fixture.view.get());
    popup->show();
    WrapWidgetExtButton *entry = nullptr;
    // The first match is kept, which matters for "Text": the smart text comes first and the
    // classic one last.
    for (WrapWidgetExtButton *candidate : popup->findChildren<WrapWidgetExtButton *>()) {
        if (!entry && candidate->button()->componentLabel() == label)
            entry = candidate;
    }
    QVERIFY(entry);
    // Counted before the click, so the test doesn't depend on what the fixture's page already
    // holds.
    const int before = fixture.page->pageData()->items().size();
    QTest::mouseClick(entry->findChild<QLabel *>(), Qt::LeftButton);
    QCOMPARE(fixture.page->pageData()->items().size(), before + 1);
    // The new item is expected at the end of the page's list.
    DataSerializableItem *added = fixture.page->pageData()->items().last();
    QCOMPARE(added->className(), className);
    if (auto *menu = dynamic_cast<DataItemMenu *>(added))
        QCOMPARE(menu->entries().size(), entries);
    // Hidden or already deleted, both count as closed.
    QVERIFY(!popup || !popup->isVisible());
}

void TestComponentPalette::theButtonEntryAddsADefaultButtonInTheCurrentLanguage()
{
    SceneFixture fixture;
    fixture.show(fixture.page);
    // Set before the click, because the default text is written for the language that is current
    // when the component is added.
    LanguageManager::instance()->changeLanguage(QStringLiteral("fr"));
    QPointer<PopupPanelExtComponents> popup = new PopupPanelExtComponents(fixture.view.get());
    popup->show();
    WrapWidgetExtButton *buttonEntry = nullptr;
    // No need to stop at the first match: "Button zone" stands only once among the popup's
    // entries.
    for (WrapWidgetExtButton *entry : popup->findChildren<WrapWidgetExtButton *>()) {
        if (entry->button()->componentLabel() == QLatin1String("Button zone"))
            buttonEntry = entry;
    }
    QVERIFY(buttonEntry);
    QTest::mouseClick(buttonEntry->findChild<QLabel *>(), Qt::LeftButton);
    // The cast checks the kind too: an older or different button class would give null and fail on
    // the next line.
    auto *button = dynamic_cast<DataItemButtonV2 *>(fixture.page->pageData()->items().last());
    QVERIFY(button);
    QCOMPARE(button->componentVersion(), 2);
    QCOMPARE(button->core().texts().label().toPlainText(QStringLiteral("fr")),
             QStringLiteral("My default button"));
    // Only the current language gets the default text. The label stays empty in English, although
    // the text itself is English.
    QCOMPARE(button->core().texts().label().toPlainText(QStringLiteral("en")), QString());
    // The current screen derives its size from the 960 one.
    DataResponsiveComp *record =
        button->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024")), false));
    QVERIFY(record);
    // The position is left out of the comparison, as only the size is of interest here.
    QCOMPARE(record->geometry().size(), QSize(165, 28));
}

// Provides the program's main function. The moc code included after it belongs to the Q_OBJECT
// class declared in this source file.
EDITOR_TEST_MAIN(TestComponentPalette)
#include "tst_componentpalette.moc"
