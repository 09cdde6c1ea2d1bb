#include "Button.h"
#include "CheckBox.h"
#include "ColorUtils.h"
#include "ComboBoxChoice.h"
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
#include "GeneralGui/PageTreeWidget.h"
#include "Inspector/InspectorEditor.h"
#include "LineEdit.h"
#include "LinkModel/EntityLinkLightBox.h"
#include "LinkModel/EntityLinkMail.h"
#include "LinkModel/EntityRefPage.h"
#include "LinkModel/EntityUrl_www.h"
#include "NextModalDialog.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "SceneFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QUndoStack>

namespace {

// The open project's home page holding an image and a colour zone, and a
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
        fixture.show(fixture.page);
    }
    template<class T> T *place(T *component, const QPointF &centre)
    {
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
    SheetLinkWidget *sheet() const
    {
        for (SheetWidget *shown : inspector.sheets()) {
            if (auto *link = qobject_cast<SheetLinkWidget *>(shown))
                return link;
        }
        return nullptr;
    }
    LinkWidget *chooser() const { return sheet()->linkWidget(); }
    // The selected component as the sheet edits it.
    template<class T> T *edited() const { return dynamic_cast<T *>(sheet()->editedDataItem()); }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }

    SceneFixture fixture;
    InspectorEditor inspector;
    BasePage *contact = nullptr;
    DataItemImage *image = nullptr;
    DataItemColor *zone = nullptr;
};

} // namespace

// The link tab on the real scene and inspector: the kinds each component
// offers, and each link edit one undoable change of the component.
class TestSheetLink : public QObject
{
    Q_OBJECT

private slots:
    void theTabFollowsTheMainTab_data();
    void theTabFollowsTheMainTab();
    void imageLightboxFollowsTheKind();
    void aUrlIsOneUndoStep();
    void aPageChosenIsOneUndoStep();
    void aMailLinkOfAnUnknownDeviceIsMarkedInvalid();
};

void TestSheetLink::theTabFollowsTheMainTab_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("options");
    QTest::newRow("image") << true << 763 << 3;
    QTest::newRow("colour zone") << false << 731 << 3;
}

void TestSheetLink::theTabFollowsTheMainTab()
{
    QFETCH(bool, image);
    QFETCH(int, mask);
    QFETCH(int, options);
    LinkTabFixture f;
    f.select(image ? static_cast<DataItemBase *>(f.image) : f.zone);
    QVERIFY(f.sheet());
    QCOMPARE(f.inspector.sheets().indexOf(f.sheet()), 1);
    QCOMPARE(f.chooser()->allowedTypes(), mask);
    QCOMPARE(f.chooser()->options(), options);
    QCOMPARE(f.chooser()->imageLightboxProperty(), image ? &f.edited<DataItemImage>()->lightbox() : nullptr);
    QCOMPARE(f.chooser()->link(),
             image ? &f.edited<DataItemImage>()->link() : &f.edited<DataItemColor>()->link());
    QVERIFY(f.chooser()->kindCombo()->findData(int(LINK_SWITCH_LANG)) >= 0);
    QCOMPARE(f.stack()->count(), 0);
}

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
    QCOMPARE(static_cast<const EntityUrl_www *>(zone->link().linkTargetConst())->url(),
             QStringLiteral("https://example.com"));
    QVERIFY(zone->link().isAnimateClick());
    QCOMPARE(f.stack()->count(), 1);

    f.stack()->undo();
    zone = f.edited<DataItemColor>();
    QVERIFY(zone);
    QVERIFY(zone->link().isNone());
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
    QVERIFY(f.image->link().fromString(QStringLiteral("<link><ptr type=\"SmartList[EntityLinkBase*]\">"
                                                      "<ITEM class=\"EntityLinkMail\"><mail>%1</mail>"
                                                      "<type_device>7</type_device></ITEM></ptr>"
                                                      "<type>16</type></link>")
                                           .arg(address)));
    f.select(f.image);
    QCOMPARE(f.chooser()->kindCombo()->currentData().toInt(), int(LINK_MAIL));
    auto *editor = qobject_cast<MailWidget *>(f.chooser()->secondaryWidget()->currentEditor());
    QVERIFY(editor);
    QCOMPARE(editor->deviceCombo()->currentIndex(), -1);
    QCOMPARE(editor->addressEdit()->text(), address);
    const QString unknown = QStringLiteral("Unknown device: no link on the page. Choose a device.");
    QCOMPARE(editor->statusLabel()->text(), unknown);
    QCOMPARE(editor->statusLabel()->palette().color(QPalette::WindowText), ColorUtils::bootstrapColorText(3));

    auto storedMail = [&f] {
        return dynamic_cast<const EntityLinkMail *>(f.edited<DataItemImage>()->link().linkTargetConst());
    };
    QTest::keyClicks(editor->addressEdit(), QStringLiteral("x"));
    QVERIFY(storedMail());
    QCOMPARE(storedMail()->deviceType(), 7);
    QCOMPARE(storedMail()->mail(), address + QStringLiteral("x"));
    QCOMPARE(editor->statusLabel()->text(), unknown);

    chooseComboEntry(editor->deviceCombo(), int(EntityLinkMail::DEVICE_MAIL));
    QCOMPARE(storedMail()->deviceType(), int(EntityLinkMail::DEVICE_MAIL));
    QCOMPARE(editor->statusLabel()->text(), QStringLiteral("Mail is not valid !"));
}

EDITOR_TEST_MAIN(TestSheetLink)
#include "tst_sheetlink.moc"
