/*
 * Checks the data a menu component stores: writing and reading it, copying it, its default
 * content, its per-screen records and the conversion of older menus. Most tests fill a menu with
 * one fixed tree, or read the older text, and then look at the menu or at the text it writes. Link
 * types serve as tags that show the order in which entries are visited. Conversion belongs to
 * reading alone: fromString() raises the version to 2 and moves the labels into the entries, while
 * writing and exploring leave the menu as it is.
 */
#include "AppTestMain.h"
#include "ComponentItems/Menu/DataItemMenu.h"
#include "DatasMultiPart/LangKey.h"
#include "LinkModel/EntityLink.h"
#include "Project/Screens/ScreenScaleRequest.h"
#include "SExplorer.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// The scaling test uses the ratio of these two, 320 / 960.
const ScreenResponsive LARGE(QStringLiteral("960"));
const ScreenResponsive SMALL(QStringLiteral("320"));

// The label is set in French only, so the tests that use these entries ask for "fr".
DataItemMenuEntry entryNamed(const QString &label, int linkType = LINK_NONE)
{
    DataItemMenuEntry entry;
    entry.ensureUuid();
    entry.label().setPlainText(QStringLiteral("fr"), label);
    entry.link().setType(linkType);
    return entry;
}

// "Home", "Services" (children "Web" and "Print", "Print" with child
// "Offset") and a language entry; each entry's link type tells it apart.
void fillTree(DataItemMenu &menu)
{
    // The tree is built from the leaves up, because append() stores a copy: Print must have its
    // child before it goes into Services, and Services must be complete before it goes into the
    // menu.
    DataItemMenuEntry print = entryNamed(QStringLiteral("Print"), 13);
    print.children().append(entryNamed(QStringLiteral("Offset"), 14));
    DataItemMenuEntry services = entryNamed(QStringLiteral("Services"), 11);
    services.children().append(entryNamed(QStringLiteral("Web"), 12));
    services.children().append(print);
    DataItemMenuEntry languages = entryNamed(QString(), 15);
    languages.setEntryType(DataItemMenuEntry::ENTRY_LANGUAGES);
    menu.entries() = {entryNamed(QStringLiteral("Home"), 10), services, languages};
}

// On failure the error text is returned in place of the menu, so the caller's comparison fails and
// shows the reason.
QString readAndWrite(const QString &text)
{
    DataItemMenu menu;
    QString error;
    if (!menu.fromString(text, &error))
        return error;
    return menu.toString();
}

// The link types of the links an explorer meets, in order.
class LinkTypeExplorer : public SExplorer
{
public:
    void handle(Serializable *object) override
    {
        // Objects other than links are passed over, which leaves only the order of the links in
        // the list.
        if (auto *link = dynamic_cast<EntityLink *>(object))
            types.append(link->type());
    }
    QList<int> types;
};

// A menu of the older format: labels in the per-language records, "Offset"
// missing from the French ones.
const QString OLD_MENU = QStringLiteral(
    "<DataItemMenu><comp_version>1</comp_version>"
    "<mlng><objects type=\"Map[QString]=DataMultiLingualMenu\">"
    "<ITEM><KEY>en</KEY><VAL><key>en</key><entries type=\"Map[QString]=DataItemMenuEntryLocalized\">"
    "<ITEM><KEY>u-home</KEY><VAL><label>Home</label></VAL></ITEM>"
    "<ITEM><KEY>u-offset</KEY><VAL><label>Offset</label></VAL></ITEM></entries></VAL></ITEM>"
    "<ITEM><KEY>fr</KEY><VAL><key>fr</key><entries type=\"Map[QString]=DataItemMenuEntryLocalized\">"
    "<ITEM><KEY>u-home</KEY><VAL><label>Accueil</label></VAL></ITEM></entries></VAL></ITEM>"
    "</objects></mlng>"
    "<entries type=\"List[DataItemMenuEntry]\">"
    "<ITEM><uuid_menu_entry>u-home</uuid_menu_entry><typeItemMenu>1</typeItemMenu>"
    "<children type=\"List[DataItemMenuEntry]\"><ITEM><uuid_menu_entry>u-offset</uuid_menu_entry></ITEM>"
    "</children></ITEM></entries></DataItemMenu>");

} // namespace

// The menu component's stored data: its entry tree, its default content, the
// per-screen records and the conversion of menus of the older format.
class TestMenuData : public QObject
{
    Q_OBJECT

private slots:
    void aMenuReadsAndWritesBackUnchanged();
    void aCopiedMenuOwnsItsWholeTree();
    void defaultContentOfANewMenu();
    void contentState();
    void scaleFonts_data();
    void scaleFonts();
    void presentationLabels_data();
    void presentationLabels();
    void newStickyBackgroundIsTranslucentGray();
    void entryLinksAreExploredParentFirst();
    void olderMenuTakesItsLabelsFromTheLanguageRecords();
    void writingOrExploringConvertsNothing();
    void anOlderMenuWithoutLanguageRecordsKeepsLaterLabels();
};

void TestMenuData::aMenuReadsAndWritesBackUnchanged()
{
    DataItemMenu menu;
    fillTree(menu);
    // With one argument, ScreenKey makes responsiveMenu() add the record if the screen has none.
    // With false as second argument it only looks, and the result is null when there is no record.
    menu.responsiveMenu(ScreenKey(SMALL))->setPresentation(DataResponsiveMenu::PRESENTATION_COLLAPSED);
    menu.collapsedMenu().iconColor() = WColorRGBA(Qt::red);
    menu.collapsedMenu().setIconPosition(HamburgerMenuProperties::ICON_RIGHT);
    menu.sticky().setEnabled(true);
    const QString written = menu.toString();
    // The type name inside the tag is part of the stored format, so it is checked literally.
    QVERIFY(written.contains(QStringLiteral("<entries type=\"List[DataItemMenuEntry]\">")));

    DataItemMenu read;
    QVERIFY(read.fromString(written));
    QCOMPARE(read.entries().size(), 3);
    // Entry 1 is Services and its child 1 is Print, so this reaches the second level and, through
    // Offset, the third.
    const DataItemMenuEntry &print = read.entries().at(1).children().at(1);
    QCOMPARE(print.label().toPlainText(QStringLiteral("fr")), QStringLiteral("Print"));
    QCOMPARE(print.children().at(0).label().toPlainText(QStringLiteral("fr")), QStringLiteral("Offset"));
    QCOMPARE(read.entries().at(2).entryType(), int(DataItemMenuEntry::ENTRY_LANGUAGES));
    // Looking without adding means the collapsed state can only come from the text that was read.
    QVERIFY(read.responsiveMenu(ScreenKey(SMALL, false))->isCollapsed());
    QCOMPARE(read.collapsedMenu().iconPosition(), int(HamburgerMenuProperties::ICON_RIGHT));
    QVERIFY(read.sticky().isEnabled());
    QCOMPARE(read.toString(), written);
}

// Changes the copy at its deepest level and removes a branch higher up. The source must keep its
// two children under Services and the label Offset, which fails if any level of the tree is
// shared.
void TestMenuData::aCopiedMenuOwnsItsWholeTree()
{
    DataItemMenu source;
    fillTree(source);
    DataItemMenu copy;
    copy.copy(source);
    DataItemMenuEntry &offset = copy.entries()[1].children()[1].children()[0];
    QCOMPARE(offset.label().toPlainText(QStringLiteral("fr")), QStringLiteral("Offset"));
    offset.label().setPlainText(QStringLiteral("fr"), QStringLiteral("Changed"));
    // This removes Web from the list that offset points into, so offset must not be used from here
    // on.
    copy.entries()[1].children().removeFirst();
    QCOMPARE(source.entries().at(1).children().size(), 2);
    QCOMPARE(
        source.entries().at(1).children().at(1).children().at(0).label().toPlainText(QStringLiteral("fr")),
        QStringLiteral("Offset"));
}

// The default content is text in the stored format, asked of one menu and read into another. That
// makes the test cover both the values and their being readable.
void TestMenuData::defaultContentOfANewMenu()
{
    const DataItemMenu palette;
    DataItemMenu menu;
    QVERIFY(menu.fromString(QString::fromUtf8(palette.defaultContent(LangKey(QStringLiteral("en"))))));
    QCOMPARE(menu.entries().size(), 3);
    QSet<QString> uids;
    for (int n = 0; n < 3; ++n) {
        const DataItemMenuEntry &entry = menu.entries().at(n);
        QCOMPARE(entry.label().toPlainText(QStringLiteral("en")), QStringLiteral("My menu %1").arg(n + 1));
        QCOMPARE(entry.entryType(), int(DataItemMenuEntry::ENTRY_LINK));
        QVERIFY(entry.link().isNone());
        QVERIFY(!entry.uuid().isEmpty());
        uids.insert(entry.uuid());
    }
    // The set drops duplicates, so a size of 3 proves that the three identifiers differ.
    QCOMPARE(uids.size(), 3);
    QCOMPARE(menu.renderingType(), 1);
    QVERIFY(menu.corner().isEnabled());
    QCOMPARE(menu.textStyle().align(), 1);
    QVERIFY(menu.normalState().isEnabled());
    QVERIFY(menu.normalState().isLinked());
    QCOMPARE(menu.normalState().backgroundColor().color(), QColor(QStringLiteral("#079992")));
    // Derived colours are compared through rgba(), in 8 bits per channel, because QColor holds 16
    // and darker() can give values between two 8-bit steps. For the brightest channel, 0x99 or
    // 153, darker(150) divides by 1.5 and gives 102.
    QCOMPARE(menu.normalState().firstBorderColor().color().rgba(),
             QColor(QStringLiteral("#079992")).darker(150).rgba());
    QCOMPARE(menu.normalState().secondBorderColor().color().rgba(),
             QColor(QStringLiteral("#079992")).lighter(150).rgba());
    QCOMPARE(menu.normalState().gradientColor().color().rgba(),
             QColor(QStringLiteral("#079992")).darker(150).rgba());
    QCOMPARE(menu.normalState().textColor().color(), QColor(Qt::white));
    QVERIFY(menu.overState().isEnabled());
    QCOMPARE(menu.overState().backgroundColor().color(), QColor(QStringLiteral("#a0a0a4")));
    QCOMPARE(menu.overState().textColor().color(), QColor(Qt::white));
    // The submenu of the bar and the one of the collapsed menu are separate objects that must
    // start with the same look.
    for (const SubMenuProperties *look : {&menu.subMenu(), &menu.collapsedMenu().subMenu()}) {
        QCOMPARE(look->backgroundColor().color(), QColor(Qt::white));
        QCOMPARE(look->textColor().color(), QColor(Qt::black));
        QVERIFY(look->overState().isEnabled());
        QCOMPARE(look->overState().backgroundColor().color(), QColor(QStringLiteral("#a0a0a4")));
        QCOMPARE(look->overState().textColor().color(), QColor(Qt::white));
    }
}

// A single entry is enough to turn the state from empty to normal.
void TestMenuData::contentState()
{
    DataItemMenu menu;
    const LangKey key(QStringLiteral("fr"));
    QCOMPARE(menu.contentState(key), ContentState::Empty);
    menu.entries().append(entryNamed(QStringLiteral("Home")));
    QCOMPARE(menu.contentState(key), ContentState::Normal);
}

void TestMenuData::scaleFonts_data()
{
    QTest::addColumn<bool>("withTargetRecord");
    QTest::addColumn<bool>("changed");
    QTest::newRow("both screens have a record: the item font scales") << true << true;
    QTest::newRow("the target screen has no record: nothing changes") << false << false;
}

// The target's item font is computed from the source's: 30 * 320 / 960 = 10, whatever the target
// had before. Scaling never adds a record, so without one for the target it reports no change.
void TestMenuData::scaleFonts()
{
    QFETCH(bool, withTargetRecord);
    QFETCH(bool, changed);
    DataItemMenu menu;
    DataResponsiveMenu *large = menu.responsiveMenu(ScreenKey(LARGE));
    large->fontSize() = 30;
    large->subMenuFontSize() = 40;
    large->collapsedFontSize() = 50;
    // The record gets a font size of 20 so that it differs from the expected 10. The pointer to
    // the large record is used again after this one is added, so adding must not move existing
    // records.
    if (withTargetRecord)
        menu.responsiveMenu(ScreenKey(SMALL))->fontSize() = 20;
    ScreenScaleRequest request;
    // Both keys only look up, so that asking for the target does not create it.
    request.source = ScreenKey(LARGE, false);
    request.target = ScreenKey(SMALL, false);
    request.factor = 320.0 / 960.0;
    QCOMPARE(menu.scaleFonts(request), changed);
    QCOMPARE(large->fontSize(), 30);
    if (!withTargetRecord) {
        // Checks that scaling did not add the record as a side effect.
        QVERIFY(!menu.responsiveMenu(ScreenKey(SMALL, false)));
        return;
    }
    const DataResponsiveMenu *small = menu.responsiveMenu(ScreenKey(SMALL, false));
    QCOMPARE(small->fontSize(), 10);
    // Scaled sizes would be about 13 from 40 and about 17 from 50. The values 16 and 20 show that
    // these two fonts are left alone.
    QCOMPARE(small->subMenuFontSize(), 16);
    QCOMPARE(small->collapsedFontSize(), 20);
}

void TestMenuData::presentationLabels_data()
{
    QTest::addColumn<int>("presentation");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("collapsed");
    QTest::newRow("0 is the horizontal bar") << 0 << QStringLiteral("Menu horizontal") << false;
    QTest::newRow("2 is the collapsed menu") << 2 << QStringLiteral("Menu collapsed") << true;
    // An unknown value gets a placeholder label and counts as not collapsed, so it needs no
    // special handling by code that asks isCollapsed().
    QTest::newRow("1 is unknown and shown as a bar") << 1 << QStringLiteral("???") << false;
}

void TestMenuData::presentationLabels()
{
    QFETCH(int, presentation);
    QFETCH(QString, label);
    QFETCH(bool, collapsed);
    DataResponsiveMenu record;
    record.setPresentation(presentation);
    QCOMPARE(DataItemMenu::presentationLabel(presentation), label);
    QCOMPARE(record.isCollapsed(), collapsed);
}

// The sticky bar is off in a new menu but already has its colour, so switching it on needs no
// further setting. The collapsed menu has a sticky part of its own with the same start value.
void TestMenuData::newStickyBackgroundIsTranslucentGray()
{
    DataItemMenu menu;
    QVERIFY(!menu.sticky().isEnabled());
    QVERIFY(!menu.sticky().isLarge());
    QCOMPARE(menu.sticky().backgroundColor().toCss(), QStringLiteral("rgba(160,160,164,0.8)"));
    QCOMPARE(menu.collapsedMenu().sticky().backgroundColor().toCss(),
             QStringLiteral("rgba(160,160,164,0.8)"));
}

// The order is depth first: Home 10, Services 11, its child Web 12, then Print 13 with Offset 14
// below it, and the language entry 15 last.
void TestMenuData::entryLinksAreExploredParentFirst()
{
    DataItemMenu menu;
    fillTree(menu);
    LinkTypeExplorer explorer;
    menu.exploreChildren(&explorer);
    QCOMPARE(explorer.types, QList<int>({10, 11, 12, 13, 14, 15}));
}

// Labels are matched to entries by identifier: u-home has a label in both languages, u-offset only
// in English. The identifier also finds entries below the top level.
void TestMenuData::olderMenuTakesItsLabelsFromTheLanguageRecords()
{
    DataItemMenu menu;
    QString error;
    QVERIFY2(menu.fromString(OLD_MENU, &error), qPrintable(error));
    QCOMPARE(menu.componentVersion(), 2);
    const DataItemMenuEntry &home = menu.entries().at(0);
    QCOMPARE(home.label().toPlainText(QStringLiteral("en")), QStringLiteral("Home"));
    QCOMPARE(home.label().toPlainText(QStringLiteral("fr")), QStringLiteral("Accueil"));
    const DataItemMenuEntry &offset = home.children().at(0);
    QCOMPARE(offset.label().toPlainText(QStringLiteral("en")), QStringLiteral("Offset"));
    // French is present with an empty text, which is not the same as being absent; toPlainText()
    // alone could not tell the two apart.
    QVERIFY(offset.label().contains(QStringLiteral("fr")));
    QCOMPARE(offset.label().toPlainText(QStringLiteral("fr")), QString());

    const QString written = menu.toString();
    QVERIFY(written.contains(QStringLiteral("<comp_version>2</comp_version>")));
    QVERIFY(!written.contains(QStringLiteral("DataItemMenuEntryLocalized")));
    QVERIFY(!written.contains(QStringLiteral("<label>")));
    // Reading the converted text again must change nothing, so a menu is converted once and not at
    // each opening.
    QCOMPARE(readAndWrite(written), written);
}

// Reading has already converted the menu, so the version is set back to 1 afterwards to make it
// look like an older one. If writing or exploring converted it, the version would return to 2 and
// the label Maison could be replaced by Accueil.
void TestMenuData::writingOrExploringConvertsNothing()
{
    DataItemMenu menu;
    QVERIFY(menu.fromString(OLD_MENU));
    menu.entries()[0].label().setPlainText(QStringLiteral("fr"), QStringLiteral("Maison"));
    menu.setComponentVersion(1);
    LinkTypeExplorer explorer;
    menu.explore(&explorer);
    const QString written = menu.toString();
    QCOMPARE(menu.componentVersion(), 1);
    QCOMPARE(menu.entries().at(0).label().toPlainText(QStringLiteral("fr")), QStringLiteral("Maison"));
    QVERIFY(written.contains(QStringLiteral("<comp_version>1</comp_version>")));
    QVERIFY(written.contains(QStringLiteral("Maison")));
}

void TestMenuData::anOlderMenuWithoutLanguageRecordsKeepsLaterLabels()
{
    QString older = OLD_MENU;
    // The text has no line breaks, so the pattern matches the whole block of language records at
    // once.
    older.remove(QRegularExpression(QStringLiteral("<mlng>.*</mlng>")));
    DataItemMenu menu;
    QVERIFY(menu.fromString(older));
    QCOMPARE(menu.componentVersion(), 2);
    menu.entries()[0].label().setPlainText(QStringLiteral("fr"), QStringLiteral("Accueil"));
    // Asking for the French data after the conversion must not affect the labels: the one set
    // above has to survive writing and reading.
    menu.multilingualData(LangKey(QStringLiteral("fr")));
    DataItemMenu reopened;
    // The written text carries version 2, so this second reading has nothing to convert and takes
    // the label from the entry.
    QVERIFY(reopened.fromString(menu.toString()));
    QCOMPARE(reopened.entries().at(0).label().toPlainText(QStringLiteral("fr")), QStringLiteral("Accueil"));
}

APP_TEST_MAIN(TestMenuData)
#include "tst_menudata.moc"
