/*
 * Takes a button component through building, reading, writing, page generation, style exchange and
 * resource collection, and compares the XML, HTML and CSS that come out. Buttons come from the
 * default content of a prototype; the page tests append them to the home page of an ImageSite,
 * which holds them from then on. Older files are imitated by editing the XML of a current button,
 * so those tests depend on the element names mlng, core_datas and comp_version. Page tests
 * complete the button and its link first, then generate, then read the HTML and CSS.
 */
#include "AppTestMain.h"
#include "ComponentItems/Button/DataItemButton.h"
#include "ComponentItems/Button/DataItemButtonV2.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/LangKey.h"
#include "DragDrop/StyleExchangeRequest.h"
#include "ImageSite.h"
#include "LinkModel/EntityLinkFile.h"
#include "LinkModel/EntityUrl_www.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// Language of the texts the tests write and of the pages they generate. The default content is
// made in it too, so label comparisons must ask for the same code.
const QString LANG = QStringLiteral("fr");
// The generation type of the editor's own view of a component.
const int EDITOR_VIEW = 4;

// A new button as the palette makes one: the default content of a
// prototype in the language, read back as a component.
std::unique_ptr<DataItemButtonV2> newButton(const QString &lang)
{
    // Going through XML matters: a button built by the constructor alone has its hover state off,
    // while one read from the default content has it on.
    DataItemButtonV2 prototype;
    const QByteArray content = prototype.defaultContent(LangKey(lang));
    // Held as a Serializable first, so that an object of another class is still deleted when the
    // cast below gives null.
    std::unique_ptr<Serializable> made(Serializable::newInstanceFromString(QString::fromUtf8(content)));
    auto *button = dynamic_cast<DataItemButtonV2 *>(made.get());
    // Ownership moves to the returned pointer once the cast has worked; with two owners the button
    // would be deleted twice. A failed cast returns null.
    if (button)
        made.release();
    return std::unique_ptr<DataItemButtonV2>(button);
}

// A new button placed on the home page of the site, with its box per screen.
DataItemButtonV2 *placeButton(ImageSite &site, const QMap<QString, QRect> &boxes)
{
    // Released because the page's item list receives the button below; callers may change it
    // through the returned pointer but must not delete it.
    DataItemButtonV2 *button = newButton(LANG).release();
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
        DataResponsiveComp *record = button->responsiveComp(ScreenKey(ScreenResponsive(it.key())));
        record->geometry().setSize(it.value().size());
        // Positions are centres. The conversion to QRectF comes first because QRect::center works
        // in whole pixels: a box at 10,10 of 165 by 28 has its centre at 92.5 and 24, where QRect
        // would give 92 and 23.
        record->geometry().setPos(QRectF(it.value()).center());
    }
    site.project->homePage()->pageData()->items().append(button);
    site.project->homePage()->setModified();
    return button;
}

// The XML of a button written by an older version: its per-language record
// of the language holds the texts, the core holds a tool tip of its own.
QString olderButtonXml(int version, const QString &label, const QString &tooltip)
{
    // Starts from a current button and edits its XML, so that everything apart from the texts and
    // the version has the usual form. The core's label stays empty, which lets a test tell a moved
    // label from one that was there before.
    DataItemButtonV2 button;
    button.setComponentVersion(version);
    button.core().texts().tooltip().setPlainText(LANG, QStringLiteral("core tip"));
    // Called for its side effect: asking for the record of the language creates it. Without it
    // there would be no core_datas element to fill below.
    button.multilingualData(LangKey(LANG));
    QDomDocument document;
    document.setContent(button.toString());
    // The record of the language is the map's only one; its texts are empty.
    QDomElement texts = document.documentElement()
                            .firstChildElement(QStringLiteral("mlng"))
                            .elementsByTagName(QStringLiteral("core_datas"))
                            .at(0)
                            .toElement();
    // An empty result makes the first checks of the callers fail: it contains no core_datas, and
    // QDomDocument does not accept it as content.
    if (texts.isNull())
        return QString();
    const QStringList values{label, tooltip};
    const QStringList keys{QStringLiteral("label"), QStringLiteral("tooltip")};
    for (int i = 0; i < keys.size(); ++i) {
        // A QDomElement is a handle on the node in the document, so text appended here ends up in
        // the returned XML.
        QDomElement member = texts.firstChildElement(keys.at(i));
        if (!values.at(i).isEmpty())
            member.appendChild(document.createTextNode(values.at(i)));
    }
    // Version 1 files are recognised by having no comp_version element, so the one written for
    // this button is taken out again. A version 2 file keeps its element.
    if (version == 1) {
        QDomElement root = document.documentElement();
        root.removeChild(root.firstChildElement(QStringLiteral("comp_version")));
    }
    // An indent of -1 adds no line breaks or spaces, which the comparisons of XML text rely on.
    return document.toString(-1);
}

// Cuts a direct child of the root out of the XML, with its tags and without indentation. The
// result is empty when the root has no such child; elements deeper in the tree are not searched.
QString memberXml(const QString &xml, const QString &key)
{
    QDomDocument document;
    document.setContent(xml);
    QString text;
    QTextStream stream(&text);
    document.documentElement().firstChildElement(key).save(stream, -1);
    return text;
}

} // namespace

// The palette's button component: a new button, the move of the texts of
// older files into the core, its page element around the core's markup,
// its style exchange and the resources it publishes (and those of the
// classic button).
class TestButtonComponent : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared. A slot whose name ends in _data supplies the
    // rows for the slot of the same name without that ending.
    void registeredWithItsKeys();
    void aNewButtonHasTheDefaultCoreAndLabel();
    void olderTextsMoveIntoTheCore_data();
    void olderTextsMoveIntoTheCore();
    void aFirstVersionWithoutRecordsKeepsItsVersion();
    void pageElement_data();
    void pageElement();
    void oneEntryPerScreenFromItsSourceScreen();
    void styleExchange();
    void resourcesAreTheNormalPictureAndTheLinkFile_data();
    void resourcesAreTheNormalPictureAndTheLinkFile();
    void descriptorTabs();
};

void TestButtonComponent::registeredWithItsKeys()
{
    DataItemButtonV2 button;
    // Comparing the last four names leaves the inherited members in front of them free to change,
    // while the button's own must stay together, in this order and at the end.
    const QStringList keys = rootElementNames(button.toString());
    const QStringList own{"resp", "mlng", "button_core", "link"};
    QCOMPARE(keys.mid(keys.size() - own.size()), own);
    // Both class names must be known to the factory, that of the per-screen record as well as that
    // of the button, and each must yield its own type.
    std::unique_ptr<Serializable> created(Serializable::newInstance(QStringLiteral("DataItemButtonV2")));
    QVERIFY(dynamic_cast<DataItemButtonV2 *>(created.get()));
    std::unique_ptr<Serializable> record(Serializable::newInstance(QStringLiteral("DataResponsiveButtonV2")));
    QVERIFY(dynamic_cast<DataResponsiveButtonV2 *>(record.get()));
    QVERIFY(!button.core().overState().enabled());
    QVERIFY(button.link().isNone());
}

void TestButtonComponent::aNewButtonHasTheDefaultCoreAndLabel()
{
    std::unique_ptr<DataItemButtonV2> button = newButton(LANG);
    QVERIFY(button);
    QCOMPARE(button->componentVersion(), 2);
    QCOMPARE(button->core().texts().label().toPlainText(LANG), QStringLiteral("My default button"));
    // The default label is written for the requested language alone: asking for German gives an
    // empty text and no fallback to the French one.
    QCOMPARE(button->core().texts().label().toPlainText(QStringLiteral("de")), QString());
    QCOMPARE(button->core().renderingType(), int(BUTTON_RENDERING_UNIFORM));
    QVERIFY(button->core().overState().enabled());
    QCOMPARE(button->defaultSizes(),
             (QMap<ScreenResponsive, QSize>{{ScreenResponsive("960"), QSize(165, 28)}}));
    QVERIFY(rootElementNames(button->toString()).contains(QStringLiteral("comp_version")));
    // A new button has to be written with its version. Without the element, the next reading would
    // take it for a first-version file and move record texts over those of the core.
    QCOMPARE(memberXml(button->toString(), QStringLiteral("comp_version")),
             QStringLiteral("<comp_version>2</comp_version>"));
}

// The label and tooltip columns are what the per-language record holds, coreLabel and coreTooltip
// what the core must hold after reading. The core starts with no label and the tool tip "core
// tip", so a row that expects "core tip" shows that nothing was written over it.
void TestButtonComponent::olderTextsMoveIntoTheCore_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("coreLabel");
    QTest::addColumn<QString>("coreTooltip");
    QTest::newRow("first version: the label moves, an empty tool tip leaves the core's") << 1 << "A"
                                                                                         << ""
                                                                                         << "A"
                                                                                         << "core tip";
    QTest::newRow("first version: both texts move") << 1 << "A"
                                                    << "B"
                                                    << "A"
                                                    << "B";
    // The record holds the same texts as in the row before, but from version 2 on the core's own
    // texts count, so the label stays empty.
    QTest::newRow("second version: the older texts are ignored") << 2 << "A"
                                                                 << "B"
                                                                 << ""
                                                                 << "core tip";
}

void TestButtonComponent::olderTextsMoveIntoTheCore()
{
    QFETCH(int, version);
    QFETCH(QString, label);
    QFETCH(QString, tooltip);
    QFETCH(QString, coreLabel);
    QFETCH(QString, coreTooltip);
    const QString xml = olderButtonXml(version, label, tooltip);
    QVERIFY(xml.contains(QLatin1String("core_datas")));
    // Confirms the starting point: the reader has to recognise version 1 by the missing element,
    // not by a stored 1.
    QCOMPARE(xml.contains(QLatin1String("comp_version")), version != 1);

    DataItemButtonV2 read;
    QVERIFY(read.fromString(xml));
    QCOMPARE(read.core().texts().label().toPlainText(LANG), coreLabel);
    QCOMPARE(read.core().texts().tooltip().toPlainText(LANG), coreTooltip);
    // Reading a file with a record leaves version 2 in memory whether texts moved or not, so the
    // next write marks the file as converted.
    QCOMPARE(read.componentVersion(), 2);
    const QString written = read.toString();
    QCOMPARE(memberXml(written, QStringLiteral("comp_version")),
             QStringLiteral("<comp_version>2</comp_version>"));
    // The per-language records are written back as read.
    const QString records = memberXml(written, QStringLiteral("mlng"));
    // The label is copied, not cut: after the core has received "A", the record still holds "A".
    QVERIFY2(records.contains(QStringLiteral("<core_datas><label>%1</label>").arg(label)),
             qPrintable(records));
    // Written again, nothing moves a second time.
    DataItemButtonV2 again;
    // The record's texts are still in this XML, but it now carries version 2, so they are ignored.
    // Equal output shows that a further reading and writing changes nothing.
    QVERIFY(again.fromString(written));
    QCOMPARE(again.toString(), written);
}

// The version rises together with the move of the texts. When the whole mlng element is gone there
// is nothing to move, so the button stays at version 1 and its core label stays empty.
void TestButtonComponent::aFirstVersionWithoutRecordsKeepsItsVersion()
{
    QDomDocument document;
    QVERIFY(document.setContent(olderButtonXml(1, QStringLiteral("A"), QString())));
    QDomElement root = document.documentElement();
    root.removeChild(root.firstChildElement(QStringLiteral("mlng")));
    DataItemButtonV2 read;
    QVERIFY(read.fromString(document.toString(-1)));
    QCOMPARE(read.componentVersion(), 1);
    QCOMPARE(read.core().texts().label().toPlainText(LANG), QString());
    // Writing it is no reading: the version stays.
    const QString written = read.toString();
    QCOMPARE(memberXml(written, QStringLiteral("comp_version")),
             QStringLiteral("<comp_version>1</comp_version>"));
}

// The expected elements are regular expressions. A run of characters other than a single quote
// skips the component's class names, and the same run passes over the boxes inside the core, whose
// classes are in double quotes. The three closing tags end the label, its wrapper and the core.
void TestButtonComponent::pageElement_data()
{
    QTest::addColumn<int>("generationType");
    QTest::addColumn<int>("linkType");
    QTest::addColumn<bool>("animateClick");
    QTest::addColumn<QString>("element");
    const QString core =
        QStringLiteral("<div title=\"\"class='cont-button'>[^']*My default button</div></div></div>");
    QTest::newRow("no link: the core in the element, no ripple")
        << int(Project::GENERATION_LOCAL) << int(LINK_NONE) << false
        << QStringLiteral("<div  class='[^']*'>") + core;
    // The pattern is that of the row before and would accept a ripple class as well; the separate
    // check on trvoRipple in the test decides this row.
    QTest::newRow("no link with click animation stored: no ripple")
        << int(Project::GENERATION_LOCAL) << int(LINK_NONE) << true
        << QStringLiteral("<div  class='[^']*'>") + core;
    QTest::newRow("an animated address link: ripple and anchor")
        << int(Project::GENERATION_LOCAL) << int(LINK_URL) << true
        << QStringLiteral("<div  class='[^']* trvoRipple'><a href=\"https://x.example/\"  >") + core +
               QStringLiteral("</a></div>");
    // The class pattern excludes spaces here, so a second class name such as the ripple's would
    // make the match fail.
    QTest::newRow("an address link without animation: anchor only")
        << int(Project::GENERATION_LOCAL) << int(LINK_URL) << false
        << QStringLiteral("<div  class='[^' ]*'><a href=\"https://x.example/\"  >") + core +
               QStringLiteral("</a></div>");
    // The core must follow the opening tag directly, so an anchor in between would not match.
    QTest::newRow("the editor's view: no anchor, the ripple kept")
        << EDITOR_VIEW << int(LINK_URL) << true << QStringLiteral("<div  class='[^']* trvoRipple'>") + core;
}

void TestButtonComponent::pageElement()
{
    QFETCH(int, generationType);
    QFETCH(int, linkType);
    QFETCH(bool, animateClick);
    QFETCH(QString, element);
    ImageSite site({"960"});
    QVERIFY(site.project);
    DataItemButtonV2 *button = placeButton(site, {{"960", QRect(10, 10, 165, 28)}});
    button->link().setType(linkType);
    button->link().setAnimateClick(animateClick);
    if (linkType == LINK_URL) {
        auto *url = new EntityUrl_www;
        url->setUrl(QStringLiteral("https://x.example/"));
        // Keeps attributes for a new window out of the anchor, so that the patterns can close the
        // tag right after the address.
        url->setOpenNewWindow(false);
        button->link().setTarget(url);
    }
    ImageSite::Generation generation(site.project.get(), generationType, LANG);
    button->generateHtml(&generation.item());
    const QString html = generation.item().html();
    QVERIFY2(QRegularExpression(element).match(html).hasMatch(), qPrintable(html));
    // The ripple needs both a link and the stored animation. The generation type plays no part, as
    // the row with the editor's view shows.
    QCOMPARE(html.contains(QLatin1String("trvoRipple")), animateClick && linkType != LINK_NONE);
    // The anchor depends on the link and the generation type, not on the animation.
    QCOMPARE(html.contains(QLatin1String("<a ")), linkType != LINK_NONE && generationType != EDITOR_VIEW);
}

void TestButtonComponent::oneEntryPerScreenFromItsSourceScreen()
{
    ImageSite site({"320", "768", "960"});
    QVERIFY(site.project);
    // The three sizes differ in both width and height, so a rule that took its values from another
    // screen would be noticed.
    DataItemButtonV2 *button = placeButton(
        site, {{"320", QRect(0, 0, 100, 20)}, {"768", QRect(0, 0, 140, 24)}, {"960", QRect(0, 0, 165, 28)}});
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    QCOMPARE(generation.item().screenList().size(), 3);
    button->generateHtml(&generation.item());
    const QMap<QString, QString> sizes{{"320", "height:20px; width:100px;"},
                                       {"768", "height:24px; width:140px;"},
                                       {"960", "height:28px; width:165px;"}};
    for (auto it = sizes.begin(); it != sizes.end(); ++it) {
        const QString rule = generation.screenCss(it.key(), QStringLiteral(".cont-button"));
        // The expected text is cut at the space and its parts are looked up one by one: for 320
        // these are height:20px; and width:100px;. Their order and the rule's other declarations,
        // such as the border, stay free.
        for (const QString &declaration : it.value().split(QLatin1Char(' ')))
            QVERIFY2(rule.contains(declaration), qPrintable(it.key() + QLatin1Char(' ') + rule));
    }
}

void TestButtonComponent::styleExchange()
{
    // The fields changed here fall into two groups, told apart at the end: rendering type, radii
    // and background colour are style and travel to the target, while the margin of 12 and the
    // label "from" must not.
    std::unique_ptr<DataItemButtonV2> source = newButton(LANG);
    source->core().renderingType() = 0;
    source->core().radius().radii() = {4, 0, 4, 0};
    source->core().normalState().backgroundColor() = WColorRGBA(Qt::red);
    source->core().marginH() = 12;
    source->core().texts().label().setPlainText(LANG, QStringLiteral("from"));

    // A request whose mode is left as constructed asks for a description: the component answers
    // with the type it accepts and its label.
    StyleExchangeRequest describe;
    source->exchangeStyle(describe);
    QCOMPARE(describe.acceptedTypes, QStringList{QStringLiteral("ButtonCoreDatas")});
    QCOMPARE(describe.label, QStringLiteral("Button zone"));

    // Copying fills the request's container, which the apply request further down takes as its
    // input.
    StyleExchangeRequest copy;
    copy.mode = StyleExchangeMode::Copy;
    source->exchangeStyle(copy);
    QCOMPARE(copy.typeName, QStringLiteral("ButtonCoreDatas"));
    QCOMPARE(copy.container.label(), QStringLiteral("Button zone"));

    std::unique_ptr<DataItemButtonV2> target = newButton(LANG);
    // These values differ from the source's, so that the checks on the result can tell which side
    // each one came from.
    target->core().marginH() = 3;
    target->core().respValues().fontSize().setComputedValue(17, QStringLiteral("960"));
    target->core().texts().label().setPlainText(LANG, QStringLiteral("kept"));
    const QString before = target->toString();
    StyleExchangeRequest apply;
    apply.mode = StyleExchangeMode::Apply;
    apply.container = copy.container;
    // Applying leaves the target itself unchanged and puts the XML of the restyled component into
    // resultXml; the caller has to read it to get the new button.
    target->exchangeStyle(apply);
    QCOMPARE(target->toString(), before);

    DataItemButtonV2 applied;
    QVERIFY(applied.fromUtf8(apply.resultXml));
    // The result stands for the same component, so it carries the target's identifier and not the
    // source's.
    QCOMPARE(applied.getUID(), target->getUID());
    QCOMPARE(applied.core().renderingType(), 0);
    QCOMPARE(applied.core().radius().radii(), (QList<int>{4, 0, 4, 0}));
    QCOMPARE(applied.core().normalState().backgroundColor().color(), QColor(Qt::red));
    // From here on the target's own values must have survived: margin 3 and not 12, font size 17
    // on the 960 screen, label "kept" and not "from".
    QCOMPARE(applied.core().marginH(), 3);
    QCOMPARE(applied.core().respValues().fontSize().computedValue(QStringLiteral("960"), 0), 17);
    QCOMPARE(applied.core().texts().label().toPlainText(LANG), QStringLiteral("kept"));
}

void TestButtonComponent::resourcesAreTheNormalPictureAndTheLinkFile_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("palette button") << false;
    QTest::newRow("classic button") << true;
}

void TestButtonComponent::resourcesAreTheNormalPictureAndTheLinkFile()
{
    QFETCH(bool, classic);
    ImageSite site({"960"});
    QVERIFY(site.project);
    // The same fixture picture serves for all three uses, under three names; its content plays no
    // part, since the test compares uids.
    const QString normal = site.import(QStringLiteral("alpha-100x80.png"), QStringLiteral("normal.png"));
    const QString over = site.import(QStringLiteral("alpha-100x80.png"), QStringLiteral("over.png"));
    const QString file = site.import(QStringLiteral("alpha-100x80.png"), QStringLiteral("file.png"));
    QVERIFY(!normal.isEmpty() && !over.isEmpty() && !file.isEmpty());
    // Both button classes are reached through these pointers, so that the steps after the branch
    // are shared. They point into the button, which the page's list holds until the end of the
    // test.
    DataItemBase *button = nullptr;
    StateButtonProperty *normalState = nullptr;
    StateButtonProperty *overState = nullptr;
    EntityLink *link = nullptr;
    if (classic) {
        // As an older page holds it.
        const QByteArray content = DataItemButton().defaultContent(LangKey(LANG));
        auto *stored =
            dynamic_cast<DataItemButton *>(Serializable::newInstanceFromString(QString::fromUtf8(content)));
        QVERIFY(stored);
        site.project->homePage()->pageData()->items().append(stored);
        button = stored;
        normalState = &stored->normalState();
        overState = &stored->overState();
        link = &stored->link();
    } else {
        DataItemButtonV2 *placed = placeButton(site, {{"960", QRect(0, 0, 165, 28)}});
        button = placed;
        normalState = &placed->core().normalState();
        overState = &placed->core().overState();
        link = &placed->link();
    }
    normalState->picto().setUuidRes(normal);
    overState->picto().setUuidRes(over);
    link->setType(LINK_FILE);
    auto *target = new EntityLinkFile;
    target->file().setUuidRes(file);
    link->setTarget(target);

    // The collector is handed to this button alone and not to the page, so nothing else on the
    // page can add to the list.
    ResourceUsageCollector collector(site.project.get());
    button->collectResources(&collector);
    // The whole list is compared, in order: the normal picture, then the link's file. The hover
    // picture was set to show that it is left out, for the classic button too.
    QCOMPARE(collector.usedUuids(), (QStringList{normal, file}));
}

// The tabs are compared by icon and in order, so adding, removing or moving a tab in the
// descriptor has to be followed here.
void TestButtonComponent::descriptorTabs()
{
    const ComponentDescriptor descriptor = DataItemButtonV2().descriptor();
    QCOMPARE(descriptor.icon, QStringLiteral(":/components/button.png"));
    QCOMPARE(descriptor.name, QStringLiteral("Button zone"));
    QStringList icons;
    for (const SheetDescriptor &tab : descriptor.sheets)
        icons << tab.icon;
    QCOMPARE(icons,
             (QStringList{":/components/button.png", ":/components/text.png", ":/components/sheets/link.png",
                          ":/components/sheets/effects.png", ":/components/sheets/text_wrapping.png",
                          ":/components/sheets/geometry.png"}));
}

// The .moc file is included after the class because a class with Q_OBJECT declared in a .cpp file
// needs its generated code in the same file.
APP_TEST_MAIN(TestButtonComponent)
#include "tst_buttoncomponent.moc"
