/*
 * Drives the inspector's link tab on a real scene holding four kinds of component, and checks what
 * reaches the component and the undo stack. The fixture fills the home page, shows it and selects
 * one component by uid; the tests then act on the controls as a user does and read the result back
 * through edited(). Data written straight into a component has to be there before select(), since
 * the tab loads its controls from the selection.
 */
#include "Button.h"
#include "CheckBox.h"
#include "ColorUtils.h"
#include "ComboBoxChoice.h"
#include "ComponentItems/Button/DataItemButton.h"
#include "ComponentItems/Button/DataItemButtonV2.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "Controls/Link/LinkWidget/LinkWidget.h"
#include "Controls/Link/LinkWidget/SecondaryLinkWidget.h"
#include "Controls/Link/SheetLinkWidget.h"
#include "Controls/Link/TypeMail/MailWidget.h"
#include "Controls/Link/TypePage/PageSelectorDialog.h"
#include "Controls/Link/TypePage/PageWidget.h"
#include "Controls/Link/TypeUrl/WWW_Widget.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "GeneralGui/PageTreeWidget.h"
#include "Inspector/InspectorEditor.h"
#include "LineEdit.h"
#include "LinkModel/EntityLinkLightBox.h"
#include "LinkModel/EntityLinkMail.h"
#include "LinkModel/EntityRefPage.h"
#include "LinkModel/EntityUrl_www.h"
#include "LinkModel/SExploreLinkDatas.h"
#include "NextModalDialog.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "SceneFixture.h"

#include <QComboBox>
#include <QUndoStack>

namespace {

// The open project's home page holding an image, a colour zone, a classic
// button as an older page stored it and a button of the palette, and a
// second page to link to; the selected component's tabs in the inspector.
struct LinkTabFixture
{
    LinkTabFixture()
    {
        fixture.project->langSettings().setMultilangEnabled(true);
        PageData document;
        document.setLabel(QStringLiteral("Contact"));
        contact = fixture.project->insertPageFromXml(document.toString());
        image = place(new DataItemImage, QPointF(200, 200));
        zone = place(new DataItemColor, QPointF(500, 200));
        classicButton = place(fromXml<DataItemButton>(QString::fromUtf8(FileUtils::readFileContent(
                                  QFINDTESTDATA("../data/buttons/classic_glossy_button.xml")))),
                              QPointF(200, 500));
        button = place(fromXml<DataItemButtonV2>(QString::fromUtf8(
                           DataItemButtonV2().defaultContent(LangKey(QStringLiteral("fr"))))),
                       QPointF(500, 500));
        fixture.show(fixture.page);
    }
    template<class T> static T *fromXml(const QString &xml)
    {
        return dynamic_cast<T *>(Serializable::newInstanceFromString(xml));
    }
    // Gives the component a 200 x 150 record for the 1024 screen before adding it to the page. A
    // null component, the sign of a failed load, comes back as null and adds nothing;
    // eachKindGetsItsLinksAndOptions() verifies the pointer.
    template<class T> T *place(T *component, const QPointF &centre)
    {
        if (!component)
            return nullptr;
        DataResponsiveComp *record =
            component->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
        record->geometry().setSize(QSize(200, 150));
        record->geometry().setPos(centre);
        fixture.page->pageData()->items().append(component);
        return component;
    }
    void select(const DataItemBase *component)
    {
        fixture.scene->selectItemsWithIds({component->getUID()}, false);
    }
    // Searches the sheets shown at the moment of the call, so the result should not be kept across
    // a new selection. Null when the selection has no link tab.
    SheetLinkWidget *sheet() const
    {
        for (SheetWidget *shown : inspector.sheets()) {
            if (auto *link = qobject_cast<SheetLinkWidget *>(shown))
                return link;
        }
        return nullptr;
    }
    // Needs a selected component with a link tab, because it goes through sheet() directly.
    LinkWidget *chooser() const { return sheet()->linkWidget(); }
    // The selected component as the sheet edits it.
    template<class T> T *edited() const { return dynamic_cast<T *>(sheet()->editedDataItem()); }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }

    // Declared before the inspector so that it is built first and destroyed last: members go in
    // reverse order of declaration.
    SceneFixture fixture;
    InspectorEditor inspector;
    BasePage *contact = nullptr;
    // The component pointers serve for selection and for setup before the first edit; later checks
    // go through edited().
    DataItemImage *image = nullptr;
    DataItemColor *zone = nullptr;
    DataItemButton *classicButton = nullptr;
    DataItemButtonV2 *button = nullptr;
    // The component of a row's name.
    DataItemBase *component(const QString &kind) const
    {
        const QMap<QString, DataItemBase *> kinds{{QStringLiteral("image"), image},
                                                  {QStringLiteral("colour zone"), zone},
                                                  {QStringLiteral("classic button"), classicButton},
                                                  {QStringLiteral("button"), button}};
        return kinds.value(kind);
    }
};

QStringList entryTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int row = 0; row < combo->count(); ++row)
        texts << combo->itemText(row);
    return texts;
}

} // namespace

// The link tab on the real scene and inspector: the kinds each component
// offers, and each link edit one undoable change of the component.
class TestSheetLink : public QObject
{
    Q_OBJECT

private slots:
    void eachKindGetsItsLinksAndOptions_data();
    void eachKindGetsItsLinksAndOptions();
    void imageLightboxFollowsTheKind();
    void aUrlIsOneUndoStep();
    void aPageChosenIsOneUndoStep();
    void aMailLinkOfAnUnknownDeviceIsMarkedInvalid();
};

void TestSheetLink::eachKindGetsItsLinksAndOptions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("options");
    QTest::addColumn<QStringList>("entries");
    const QString none = QStringLiteral("Do nothing");
    const QString page = QStringLiteral("Go to a page of the website");
    const QString url = QStringLiteral("Go to a URL");
    const QString mail = QStringLiteral("Go to a email");
    const QString file = QStringLiteral("Download a file");
    const QString language = QStringLiteral("Change current language");
    const QString ownPicture = QStringLiteral("Open image in lightbox");
    const QString otherPicture = QStringLiteral("Open an image in lightbox");
    // The masks hold one bit for each offered kind: 763 has eight bits set for eight entries, 731
    // seven for seven. They differ by 32, and the entry they differ in is the image's own picture
    // in the lightbox.
    QTest::newRow("image") << "image" << 1 << 763 << 3
                           << QStringList{none, page, url, mail, ownPicture, otherPicture, file, language};
    QTest::newRow("colour zone") << "colour zone" << 1 << 731 << 3
                                 << QStringList{none, page, url, mail, otherPicture, file, language};
    // 223 is the 219 of the palette button plus 4, which goes with the one extra entry, Send form
    // datas. Two tabs precede the link tab of a button, hence index 2.
    QTest::newRow("classic button: sends a classic form")
        << "classic button" << 2 << 223 << 3
        << QStringList{none, page, url, mail, file, language, QStringLiteral("Send form datas")};
    QTest::newRow("button of the palette")
        << "button" << 2 << 219 << 3 << QStringList{none, page, url, mail, file, language};
}

// The tab after the kind's own tabs, offering the kind's links in the
// chooser's order and the click animation, which a link that does nothing
// cannot have.
void TestSheetLink::eachKindGetsItsLinksAndOptions()
{
    QFETCH(QString, kind);
    QFETCH(int, tab);
    QFETCH(int, mask);
    QFETCH(int, options);
    QFETCH(QStringList, entries);
    LinkTabFixture f;
    QVERIFY(f.component(kind));
    f.select(f.component(kind));
    QVERIFY(f.sheet());
    QCOMPARE(f.inspector.sheets().indexOf(f.sheet()), tab);
    QCOMPARE(f.chooser()->allowedTypes(), mask);
    QCOMPARE(f.chooser()->options(), options);
    QCOMPARE(entryTexts(f.chooser()->kindCombo()), entries);
    DataItemBase *edited = f.sheet()->editedDataItem();
    auto *image = dynamic_cast<DataItemImage *>(edited);
    // Compared by address: the chooser must hold the image's own lightbox property, and null for
    // the other kinds.
    QCOMPARE(f.chooser()->imageLightboxProperty(), image ? &image->lightbox() : nullptr);
    // The explorer finds the link without the test naming the component's class, so the same check
    // serves the four kinds. Equal pointers show that the chooser edits the component's own link
    // and not a copy.
    SExploreLinkDatas explorer;
    edited->explore(&explorer);
    QVERIFY(explorer.foundLink());
    QCOMPARE(f.chooser()->link(), explorer.foundLink());
    QCOMPARE(f.stack()->count(), 0);

    CheckBox *animate = f.chooser()->animateClickBox();
    QVERIFY(animate);
    QVERIFY(!animate->isEnabled());
    // The second argument is the kind stored as the entry's data, not a row number, so the order
    // of the rows does not matter here.
    chooseComboEntry(f.chooser()->kindCombo(), int(LINK_URL));
    QVERIFY(animate->isEnabled());
    animate->click();
    SExploreLinkDatas after;
    f.sheet()->editedDataItem()->explore(&after);
    QVERIFY(after.foundLink());
    QCOMPARE(after.foundLink()->type(), int(LINK_URL));
    QVERIFY(after.foundLink()->isAnimateClick());
}

// Three things have to move together when the kind changes: the link's type, the class of its
// target and the enabled flag of the image's own lightbox. Choosing a URL afterwards must switch
// that flag off, or the image would keep a lightbox its link no longer asks for.
void TestSheetLink::imageLightboxFollowsTheKind()
{
    LinkTabFixture f;
    f.select(f.image);
    chooseComboEntry(f.chooser()->kindCombo(), int(LINK_LIGHTBOX));
    auto *image = f.edited<DataItemImage>();
    QCOMPARE(image->link().type(), int(LINK_LIGHTBOX));
    QVERIFY(dynamic_cast<const EntityLinkLightBox *>(image->link().linkTargetConst()));
    QVERIFY(image->lightbox().isEnabled());
    chooseComboEntry(f.chooser()->kindCombo(), int(LINK_URL));
    QVERIFY(!image->lightbox().isEnabled());
    QCOMPARE(image->link().type(), int(LINK_URL));
}

// One kind chosen, 19 characters typed and one click make 21 user actions, yet the stack holds one
// step, because successive changes of the component merge.
void TestSheetLink::aUrlIsOneUndoStep()
{
    LinkTabFixture f;
    f.select(f.zone);
    chooseComboEntry(f.chooser()->kindCombo(), int(LINK_URL));
    auto *editor = qobject_cast<WWW_Widget *>(f.chooser()->secondaryWidget()->currentEditor());
    QVERIFY(editor);
    QTest::keyClicks(editor->urlEdit(), QStringLiteral("https://example.com"));
    f.chooser()->animateClickBox()->click();
    auto *zone = f.edited<DataItemColor>();
    QCOMPARE(zone->link().type(), int(LINK_URL));
    // The static cast relies on the type compared just above: a failed QCOMPARE leaves the
    // function before reaching it.
    QCOMPARE(static_cast<const EntityUrl_www *>(zone->link().linkTargetConst())->url(),
             QStringLiteral("https://example.com"));
    QVERIFY(zone->link().isAnimateClick());
    QCOMPARE(f.stack()->count(), 1);

    // The single undo goes back past the whole merged series, to the link as it was before the
    // kind was chosen.
    f.stack()->undo();
    zone = f.edited<DataItemColor>();
    QVERIFY(zone);
    QVERIFY(zone->link().isNone());
    // The target must go with the type; a link of no kind with an address left in it would be half
    // undone.
    QVERIFY(!zone->link().linkTargetConst());
    QCOMPARE(f.chooser()->kindCombo()->currentData().toInt(), int(LINK_NONE));
}

void TestSheetLink::aPageChosenIsOneUndoStep()
{
    LinkTabFixture f;
    f.select(f.image);
    chooseComboEntry(f.chooser()->kindCombo(), int(LINK_PAGE));
    auto *editor = qobject_cast<PageWidget *>(f.chooser()->secondaryWidget()->currentEditor());
    QVERIFY(editor);
    const QString contact = f.contact->uid();
    // Registered before the click that opens the dialog. The checks after the click rely on the
    // dialog being closed by then, which accept() brings about.
    onNextModalDialog<PageSelectorDialog>([contact](PageSelectorDialog *dialog) {
        dialog->selectPage(contact);
        dialog->accept();
    });
    editor->pageButton()->click();
    auto *image = f.edited<DataItemImage>();
    QCOMPARE(image->link().type(), int(LINK_PAGE));
    QCOMPARE(static_cast<const EntityRefPage *>(image->link().linkTargetConst())->pageUid(), contact);
    QCOMPARE(f.stack()->count(), 1);
    f.stack()->undo();
    QVERIFY(f.edited<DataItemImage>()->link().isNone());
}

// A mail link of a received page whose device no entry offers (the page
// gets no link for it): no device is shown and the status says so; the
// address typed keeps that device until the user chooses one.
void TestSheetLink::aMailLinkOfAnUnknownDeviceIsMarkedInvalid()
{
    LinkTabFixture f;
    const QString address = QStringLiteral("javascript:alert(document.domain)//");
    // Written into the image before it is selected, so the tab meets it as loaded data. The type
    // 16 reads back as LINK_MAIL, and 7 is the device no entry stands for. The address holds no
    // markup characters, so it can be put into the text as it is.
    QVERIFY(f.image->link().fromString(QStringLiteral("<link><ptr type=\"SmartList[EntityLinkBase*]\">"
                                                      "<ITEM class=\"EntityLinkMail\"><mail>%1</mail>"
                                                      "<type_device>7</type_device></ITEM></ptr>"
                                                      "<type>16</type></link>")
                                           .arg(address)));
    f.select(f.image);
    QCOMPARE(f.chooser()->kindCombo()->currentData().toInt(), int(LINK_MAIL));
    auto *editor = qobject_cast<MailWidget *>(f.chooser()->secondaryWidget()->currentEditor());
    QVERIFY(editor);
    // -1 is a combo box without a current entry: falling back to the first row would show a device
    // that is not stored.
    QCOMPARE(editor->deviceCombo()->currentIndex(), -1);
    QCOMPARE(editor->addressEdit()->text(), address);
    const QString unknown = QStringLiteral("Unknown device: no link on the page. Choose a device.");
    QCOMPARE(editor->statusLabel()->text(), unknown);
    QCOMPARE(editor->statusLabel()->palette().color(QPalette::WindowText), ColorUtils::bootstrapColorText(3));

    // Fetches the target anew at each call, so it does not depend on a pointer taken before an
    // edit; null if the target is no mail link.
    auto storedMail = [&f] {
        return dynamic_cast<const EntityLinkMail *>(f.edited<DataItemImage>()->link().linkTargetConst());
    };
    // The typed character has to reach the stored address while the device stays 7, although the
    // combo box has no entry to read it from.
    QTest::keyClicks(editor->addressEdit(), QStringLiteral("x"));
    QVERIFY(storedMail());
    QCOMPARE(storedMail()->deviceType(), 7);
    QCOMPARE(storedMail()->mail(), address + QStringLiteral("x"));
    QCOMPARE(editor->statusLabel()->text(), unknown);

    // A known device ends the unknown-device state, and the status then turns to the address,
    // which is no valid mail address.
    chooseComboEntry(editor->deviceCombo(), int(EntityLinkMail::DEVICE_MAIL));
    QCOMPARE(storedMail()->deviceType(), int(EntityLinkMail::DEVICE_MAIL));
    QCOMPARE(editor->statusLabel()->text(), QStringLiteral("Mail is not valid !"));
}

EDITOR_TEST_MAIN(TestSheetLink)
#include "tst_sheetlink.moc"
