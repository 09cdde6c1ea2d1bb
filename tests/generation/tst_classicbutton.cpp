/*
 * Checks the classic button by creating it from its default content, putting it on the home page
 * of an ImageSite and examining the HTML and CSS that a Generation collects. Each test sets the
 * button's data first and generates afterwards, since the output reflects the state at the time of
 * generateHtml(). Sizes, fonts and margins live in one record per screen, while texts live in one
 * record per language. A ScreenKey or LangKey given false as its last argument only looks a record
 * up, and the tests use that form where creating one would spoil the check. The remaining tests
 * cover font scaling, style exchange and a page stored by an older version.
 */
#include "AppTestMain.h"
#include "ComponentItems/Button/ButtonCoreDatas.h"
#include "ComponentItems/Button/DataItemButton.h"
#include "ComponentItems/Button/DataItemButtonV2.h"
#include "DatasMultiPart/LangKey.h"
#include "DragDrop/StyleExchangeRequest.h"
#include "HTMLUtils.h"
#include "ImageSite.h"
#include "LinkModel/EntityLinkSendForm.h"
#include "LinkModel/EntityUrl_www.h"
#include "Project/Page.h"
#include "Project/Screens/ScreenScaleRequest.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"

#include <QRegularExpression>

namespace {

const QString LANG = QStringLiteral("fr");

// A classic button with the default content of the language, read back as
// a component, as a stored page brings it.
std::unique_ptr<DataItemButton> newClassicButton()
{
    // The default content is UTF-8 XML from a temporary button. Creating the component from that
    // text sends the tests through the reading code and not just through the constructor.
    const QByteArray content = DataItemButton().defaultContent(LangKey(LANG));
    std::unique_ptr<Serializable> made(Serializable::newInstanceFromString(QString::fromUtf8(content)));
    // A null result means the content could not be read or was of another class. Then "made" keeps
    // the object and frees it, and the function returns an empty pointer that callers can test.
    auto *button = dynamic_cast<DataItemButton *>(made.get());
    // Ownership passes to the returned pointer only after the cast has succeeded. Without the
    // release the object would be deleted at the end of this function and the caller left with a
    // dangling pointer.
    if (button)
        made.release();
    return std::unique_ptr<DataItemButton>(button);
}

// The button on the site's home page with its box per screen.
DataItemButton *placeClassicButton(ImageSite &site, const QMap<QString, QRect> &boxes)
{
    // The helper gives up ownership because the button goes into the page's item list. The
    // returned pointer is for changing and generating the button, not for deleting it.
    DataItemButton *button = newClassicButton().release();
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
        // This key has no false argument, so a missing record is created. Screens absent from the
        // map get none, which aScreenWithoutRecordGeneratesTheDefaults depends on.
        DataResponsiveButton *record = button->buttonRecord(ScreenKey(ScreenResponsive(it.key())));
        record->geometry().setSize(it.value().size());
        // The stored position is the centre of the box. QRectF keeps the half pixel: a box of 165
        // x 28 at the origin has its centre at 82.5, 14, where the integer QRect would give 82,
        // 13.
        record->geometry().setPos(QRectF(it.value()).center());
    }
    site.project->homePage()->pageData()->items().append(button);
    site.project->homePage()->setModified();
    return button;
}

// Gives the link an address as target. With the new window option off the anchor has its href
// alone, which is how the expected elements in pageElement_data spell it.
void linkToAddress(EntityLink &link, bool animateClick)
{
    auto *url = new EntityUrl_www;
    url->setUrl(QStringLiteral("https://x.example/"));
    url->setOpenNewWindow(false);
    link.setType(LINK_URL);
    link.setTarget(url);
    link.setAnimateClick(animateClick);
}

// Returns only the end of a gradient, the first colour held at 75% and the second after it, so the
// tests pin the colours without fixing the direction or the stops before them.
QString gradientOf(const QColor &from, const QColor &to)
{
    return HTMLUtils::colorToCss(from) + QStringLiteral(" 75%,") + HTMLUtils::colorToCss(to);
}

} // namespace

// The classic button of older projects: its data, its page element and CSS,
// its picture usage, its font scaling and its style exchange.
class TestClassicButton : public QObject
{
    Q_OBJECT

private slots:
    void registeredWithItsKeys();
    void aDefaultButtonRendersGlossy();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void uniformBackground_data();
    void uniformBackground();
    void pageElement_data();
    void pageElement();
    void labelAndTooltipAreShownAsText();
    void pictureBeforeTheLabel();
    void pictureUsageIsThePercentageOfTheTallestHeight();
    void aSendFormLinkAsksForTheFormModule();
    void perScreenSizeAndMargin();
    void aScreenWithoutRecordGeneratesTheDefaults();
    void scaleFonts();
    void styleExchangeStaysBetweenClassicButtons();
    void aButtonOfAStoredPageIsWrittenFromItsKeys();
};

// Pins what stored projects depend on: the class names of the button and its screen record, the
// order of the button's own keys, and the defaults that apply when a value is not stored.
void TestClassicButton::registeredWithItsKeys()
{
    std::unique_ptr<Serializable> created(Serializable::newInstance(QStringLiteral("DataItemButton")));
    auto *button = dynamic_cast<DataItemButton *>(created.get());
    QVERIFY(button);
    const QStringList keys = rootElementNames(button->toString());
    const QStringList own{"resp",        "mlng",         "type_rendering", "shadow", "radius",
                          "text_button", "state_normal", "state_over",     "link",   "main_img_usages"};
    // Comparing the last ten keys leaves those written before them free to change, while a key
    // added at the end, removed or moved makes the test fail.
    QCOMPARE(keys.mid(keys.size() - own.size()), own);
    QCOMPARE(button->renderingType(), int(BUTTON_RENDERING_GRADIENT));
    QVERIFY(!button->overState().isEnabled());
    std::unique_ptr<Serializable> record(Serializable::newInstance(QStringLiteral("DataResponsiveButton")));
    auto *screen = dynamic_cast<DataResponsiveButton *>(record.get());
    QVERIFY(screen);
    // The font size of 12 and the margin of 5 return in later tests as "font-size:12px" and
    // paddings of 5px, for screens whose record was left alone or does not exist.
    QCOMPARE(screen->fontSize(), 12);
    QCOMPARE(screen->marginH(), 5);
    QCOMPARE(button->defaultSizes(),
             (QMap<ScreenResponsive, QSize>{{ScreenResponsive("960"), QSize(165, 28)}}));
}

// Without any change the button uses the gradient rendering: a filled halo rule and a gradient
// from the blue to its lighter shade. The hover sheets stay empty until the hover state is
// enabled.
void TestClassicButton::aDefaultButtonRendersGlossy()
{
    ImageSite site({"960"});
    QVERIFY(site.project);
    DataItemButton *button = placeClassicButton(site, {{"960", QRect(0, 0, 165, 28)}});
    QCOMPARE(button->textRecord(LangKey(LANG, false))->label(), QStringLiteral("My default button"));
    {
        // The block ends this generation before the hover state is changed, and a second one is
        // made afterwards, so the CSS of the two states of the button is collected separately.
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        button->generateHtml(&generation.item());
        QVERIFY(!generation.screenCss("960", QStringLiteral(".halo-box")).isEmpty());
        const QColor blue(0x34, 0x98, 0xdb);
        const QString normal = generation.screenCss("960");
        // The second colour is derived from the first: lighter(150) raises the brightness to one
        // and a half times, so a change to the base colour must move both ends.
        QVERIFY2(normal.contains(gradientOf(blue, blue.lighter(150))), qPrintable(normal));
        // The last argument, 1, asks for the hover rules. Both the screen sheet and the global
        // sheet are checked, because a rule in either would alter the button under the pointer.
        QCOMPARE(generation.screenCss("960", QString(), 1), QString());
        QCOMPARE(generation.globalCss(QString(), 1), QString());
    }
    button->overState().enabled() = true;
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    button->generateHtml(&generation.item());
    const QString hover = generation.screenCss("960", QString(), 1);
    QVERIFY2(hover.contains(QLatin1String("linear-gradient(")), qPrintable(hover));
}

void TestClassicButton::uniformBackground_data()
{
    QTest::addColumn<bool>("overEnabled");
    QTest::newRow("hover state off: no hover background") << false;
    QTest::newRow("hover state on: its background on hover") << true;
}

// In the uniform rendering the background is one colour in the global sheet, the same for each
// screen. The per-screen gradient and the halo rule of the glossy look must both be gone.
void TestClassicButton::uniformBackground()
{
    QFETCH(bool, overEnabled);
    ImageSite site({"960"});
    QVERIFY(site.project);
    DataItemButton *button = placeClassicButton(site, {{"960", QRect(0, 0, 165, 28)}});
    button->renderingType() = BUTTON_RENDERING_UNIFORM;
    button->normalState().backgroundColor() = WColorRGBA(Qt::red);
    // The hover colour is set in both rows and differs from the normal one. With the hover state
    // off, the row shows that a stored colour alone does not produce a hover background.
    button->overState().backgroundColor() = WColorRGBA(Qt::green);
    button->overState().enabled() = overEnabled;
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    button->generateHtml(&generation.item());
    const QString plain = generation.globalCss();
    QVERIFY2(plain.contains(QStringLiteral("background-color:%1").arg(HTMLUtils::colorToCss(Qt::red))),
             qPrintable(plain));
    QVERIFY(!generation.screenCss("960").contains(QLatin1String("linear-gradient")));
    QVERIFY(generation.screenCss("960", QStringLiteral(".halo-box")).isEmpty());
    const QString hover = generation.globalCss(QString(), 1);
    QCOMPARE(hover.contains(QStringLiteral("background-color:%1").arg(HTMLUtils::colorToCss(Qt::green))),
             overEnabled);
}

void TestClassicButton::pageElement_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<bool>("animateClick");
    QTest::addColumn<QString>("element");
    // The expectations are regular expressions. The class list is left open as [^']* because the
    // generated class names are not of interest here, while the spacing and nesting are matched
    // literally.
    const QString box = QStringLiteral("<div  title=\"T\" class='[^']*'><div class='halo-box'></div>"
                                       "<div class=\"text_content\"><span>L</span></div></div>");
    // The start anchor allows one outer div and then requires the button's own div at once, so an
    // anchor element between the two would make the match fail.
    QTest::newRow("no link: the element alone")
        << int(LINK_NONE) << false << QStringLiteral("^[^<]*<div[^>]*>") + box;
    QTest::newRow("an address link: the element in its anchor")
        << int(LINK_URL) << false
        << QStringLiteral("<a href=\"https://x.example/\"  >") + box + QStringLiteral("</a>");
    // The pattern stops right after the class attribute and requires trvoRipple to be the last
    // class. The content of the element is already covered by the row before.
    QTest::newRow("an animated link: the ripple class")
        << int(LINK_URL) << true
        << QStringLiteral("<a href=\"https://x.example/\"  ><div  title=\"T\" class='[^']* trvoRipple'>");
}

void TestClassicButton::pageElement()
{
    QFETCH(int, linkType);
    QFETCH(bool, animateClick);
    QFETCH(QString, element);
    ImageSite site({"960"});
    QVERIFY(site.project);
    DataItemButton *button = placeClassicButton(site, {{"960", QRect(0, 0, 165, 28)}});
    // One-letter texts replace the default label so that the element can be written out in full in
    // the data rows.
    DataMultiLingualButton *texts = button->textRecord(LangKey(LANG));
    texts->label() = QStringLiteral("L");
    texts->tooltip() = QStringLiteral("T");
    // In the row without a link the button keeps the link from its default content, so that row
    // also checks that a new button is not clickable through an anchor.
    if (linkType == LINK_URL)
        linkToAddress(button->link(), animateClick);
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    button->generateHtml(&generation.item());
    const QString html = generation.item().html();
    QVERIFY2(QRegularExpression(element).match(html).hasMatch(), qPrintable(html));
    // The pattern could match while an unwanted anchor or ripple class stands elsewhere in the
    // HTML, so their presence is checked over the whole text as well.
    QCOMPARE(html.contains(QLatin1String("<a ")), linkType != LINK_NONE);
    QCOMPARE(html.contains(QLatin1String("trvoRipple")), animateClick);
}

// The label keeps its tags as visible characters, so "<i>" becomes "&lt;i&gt;" and is not dropped.
// In the tooltip the double quote matters, because it would otherwise end the title attribute.
void TestClassicButton::labelAndTooltipAreShownAsText()
{
    ImageSite site({"960"});
    QVERIFY(site.project);
    DataItemButton *button = placeClassicButton(site, {{"960", QRect(0, 0, 165, 28)}});
    DataMultiLingualButton *texts = button->textRecord(LangKey(LANG));
    texts->label() = QStringLiteral("<i>x</i> & y");
    texts->tooltip() = QStringLiteral("a\"b");
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    button->generateHtml(&generation.item());
    const QString html = generation.item().html();
    QVERIFY2(html.contains(QLatin1String("<span>&lt;i&gt;x&lt;/i&gt; &amp; y</span>")), qPrintable(html));
    QVERIFY2(html.contains(QLatin1String("title=\"a&quot;b\"")), qPrintable(html));
}

void TestClassicButton::pictureBeforeTheLabel()
{
    ImageSite site({"960"});
    QVERIFY(site.project);
    const QString uid = site.import(QStringLiteral("alpha-100x80.png"), QStringLiteral("picto.png"));
    // The uid is empty if the import failed. Stopping here avoids a misleading failure later, when
    // the button would simply have no picture.
    QVERIFY(!uid.isEmpty());
    DataItemButton *button = placeClassicButton(site, {{"960", QRect(0, 0, 165, 40)}});
    button->normalState().picto().setUuidRes(uid);
    button->normalState().pictoSize() = 80;
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    button->generateHtml(&generation.item());
    const QString html = generation.item().html();
    // The picture comes first, then a non-breaking space and the label, all within the text block.
    // The source path is left open since it depends on the generated image file.
    QVERIFY2(QRegularExpression(QStringLiteral("<div class=\"text_content\"><img src=\"[^\"]+\" "
                                               "class='button-picto' alt=\"\">&nbsp;<span>My default button"))
                 .match(html)
                 .hasMatch(),
             qPrintable(html));
    // 80 % of 40 px, the 100 x 80 picture kept in proportion (25.6 px high,
    // whole pixels as Qt scales sizes).
    const QString picto = generation.screenCss("960", QStringLiteral(".button-picto"));
    // The 32px are the side of a square the picture must fit into. The picture is wider than it is
    // tall, so its width takes the full 32px and its height follows from the proportion.
    QVERIFY2(picto.contains(QLatin1String("width:32px")) && picto.contains(QLatin1String("height:25px")),
             qPrintable(picto));
}

// The recorded usage holds one size for the picture over all screens, so it has to be large enough
// for the screen where the button is tallest.
void TestClassicButton::pictureUsageIsThePercentageOfTheTallestHeight()
{
    ImageSite site({"960", "320"});
    QVERIFY(site.project);
    const QString uid = site.import(QStringLiteral("alpha-100x80.png"), QStringLiteral("picto.png"));
    // The heights are 40 and 35. At 80% they give 32 and 28, and the expected 32 x 32 shows that
    // the taller screen decides. The usage holds the square itself, not the picture fitted into
    // it.
    DataItemButton *button =
        placeClassicButton(site, {{"960", QRect(0, 0, 165, 40)}, {"320", QRect(0, 0, 120, 35)}});
    button->normalState().picto().setUuidRes(uid);
    button->normalState().pictoSize() = 80;
    SExplorerImagePage explorer(site.project->homePage()->pageData()->getUID(), site.project.get());
    button->updateImageUsages(&explorer);
    QCOMPARE(button->mainImageUsage().src(), uid);
    QCOMPARE(button->mainImageUsage().size(), QSize(32, 32));

    // Updating again after the picture was removed must clear the earlier usage. Otherwise the
    // button would go on claiming an image it no longer shows.
    button->normalState().picto().setUuidRes(QString());
    button->updateImageUsages(&explorer);
    QVERIFY(button->mainImageUsage().src().isEmpty());
}

// The page loads the form module only if some component asks for it. The first generation, without
// a link, shows that a plain button does not, so the flag in the second comes from the link.
void TestClassicButton::aSendFormLinkAsksForTheFormModule()
{
    ImageSite site({"960"});
    QVERIFY(site.project);
    DataItemButton *button = placeClassicButton(site, {{"960", QRect(0, 0, 165, 28)}});
    {
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        button->generateHtml(&generation.item());
        QVERIFY(!generation.components().modules().formV1);
    }
    auto *send = new EntityLinkSendForm;
    // The link names the button itself as the one that sends the form, so it can be set only once
    // the button exists and has its uid.
    send->formSyncInstance().setUuidSendButton(button->getUID());
    button->link().setType(LINK_SEND_FORM);
    button->link().setTarget(send);
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    button->generateHtml(&generation.item());
    QVERIFY(generation.components().modules().formV1);
}

void TestClassicButton::perScreenSizeAndMargin()
{
    ImageSite site({"960", "320"});
    QVERIFY(site.project);
    DataItemButton *button =
        placeClassicButton(site, {{"960", QRect(0, 0, 165, 28)}, {"320", QRect(0, 0, 120, 28)}});
    // Only the small screen's record is changed. The 960 sheet must keep 12px and 5px, which shows
    // that a value does not leak from one screen's record into another's sheet.
    DataResponsiveButton *small = button->buttonRecord(ScreenKey(ScreenResponsive("320")));
    small->fontSize() = 9;
    small->marginH() = 2;
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    button->generateHtml(&generation.item());
    // The whole rule is compared and not searched for, so an extra property, another order or a
    // margin on one side only fails the test.
    QCOMPARE(generation.screenCss("320", QStringLiteral(".text_content")),
             QStringLiteral("font-size:9px;padding-left:2px;padding-right:2px;"));
    QCOMPARE(generation.screenCss("960", QStringLiteral(".text_content")),
             QStringLiteral("font-size:12px;padding-left:5px;padding-right:5px;"));
}

void TestClassicButton::aScreenWithoutRecordGeneratesTheDefaults()
{
    ImageSite site({"960", "320"});
    QVERIFY(site.project);
    DataItemButton *button = placeClassicButton(site, {{"960", QRect(0, 0, 165, 28)}});
    // A size of 20 is neither the default nor expected for the other screen. If the 320 screen
    // borrowed the record of the 960 screen, its rule would show 20px instead of 12px.
    button->buttonRecord(ScreenKey(ScreenResponsive("960")))->fontSize() = 20;
    // The key with false asks without creating. The plain key would add the very record whose
    // absence is being tested.
    QVERIFY(!button->buttonRecord(ScreenKey(ScreenResponsive("320"), false)));
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    button->generateHtml(&generation.item());
    QCOMPARE(generation.screenCss("320", QStringLiteral(".text_content")),
             QStringLiteral("font-size:12px;padding-left:5px;padding-right:5px;"));
}

// scaleFonts() reports whether it changed something. It needs a record for the target screen and
// returns false without one, and it must leave the source screen's size as it was.
void TestClassicButton::scaleFonts()
{
    std::unique_ptr<DataItemButton> button = newClassicButton();
    QVERIFY(button);
    ScreenScaleRequest request;
    request.source = ScreenKey(ScreenResponsive("960"), false);
    request.target = ScreenKey(ScreenResponsive("320"), false);
    // The factor is a third, the ratio of the two screen widths.
    request.factor = 320.0 / 960.0;
    QVERIFY(!button->scaleFonts(request));
    button->buttonRecord(ScreenKey(ScreenResponsive("960")))->fontSize() = 24;
    QVERIFY(!button->scaleFonts(request));
    // The target starts at the same 24 as the source, so any smaller value afterwards is the work
    // of the scaling.
    button->buttonRecord(ScreenKey(ScreenResponsive("320")))->fontSize() = 24;
    QVERIFY(button->scaleFonts(request));
    const int scaled = button->buttonRecord(ScreenKey(ScreenResponsive("320"), false))->fontSize();
    // Plain multiplication would give 8, but the test only requires a size between 1 and 23, which
    // leaves the exact rule and its rounding to the implementation.
    QVERIFY2(scaled < 24 && scaled > 0, qPrintable(QString::number(scaled)));
    QCOMPARE(button->buttonRecord(ScreenKey(ScreenResponsive("960"), false))->fontSize(), 24);
}

// Goes through the three uses of one request type: describing what the button accepts, copying its
// style into a container, and applying that container to another button. The same exchangeStyle()
// call serves all three, steered by the mode.
void TestClassicButton::styleExchangeStaysBetweenClassicButtons()
{
    std::unique_ptr<DataItemButton> source = newClassicButton();
    QVERIFY(source);
    source->renderingType() = BUTTON_RENDERING_UNIFORM;
    source->normalState().backgroundColor() = WColorRGBA(Qt::red);
    source->textRecord(LangKey(LANG))->label() = QStringLiteral("from");

    // A request left at its defaults only describes: it returns the accepted types and the label
    // and needs no container.
    StyleExchangeRequest describe;
    source->exchangeStyle(describe);
    QCOMPARE(describe.acceptedTypes, QStringList{QStringLiteral("DataItemButton")});
    QCOMPARE(describe.label, QStringLiteral("Button zone"));
    // A button core's style is of another kind.
    StyleExchangeRequest coreStyle;
    coreStyle.mode = StyleExchangeMode::Copy;
    DataItemButtonV2().exchangeStyle(coreStyle);
    QVERIFY(!describe.acceptedTypes.contains(coreStyle.typeName));

    StyleExchangeRequest copy;
    copy.mode = StyleExchangeMode::Copy;
    source->exchangeStyle(copy);
    QCOMPARE(copy.typeName, QStringLiteral("DataItemButton"));
    QCOMPARE(copy.container.label(), QStringLiteral("Button zone"));

    std::unique_ptr<DataItemButton> target = newClassicButton();
    // The target gets a font size, a label and a link that differ from the source's, so that after
    // applying it is visible which values came from the style and which were kept.
    target->buttonRecord(ScreenKey(ScreenResponsive("960")))->fontSize() = 17;
    target->textRecord(LangKey(LANG))->label() = QStringLiteral("kept");
    linkToAddress(target->link(), false);
    // Applying does not change the button itself. The new state is returned as XML in resultXml,
    // and comparing the text before and after proves the target was left untouched.
    const QString before = target->toString();
    StyleExchangeRequest apply;
    apply.mode = StyleExchangeMode::Apply;
    apply.container = copy.container;
    target->exchangeStyle(apply);
    QCOMPARE(target->toString(), before);

    DataItemButton applied;
    QVERIFY(applied.fromUtf8(apply.resultXml));
    // The uid is the target's, so the result stands for the same component. Rendering and
    // background come from the source, while the size per screen, the texts and the link remain
    // the target's.
    QCOMPARE(applied.getUID(), target->getUID());
    QCOMPARE(applied.renderingType(), int(BUTTON_RENDERING_UNIFORM));
    QCOMPARE(applied.normalState().backgroundColor().color(), QColor(Qt::red));
    QCOMPARE(applied.buttonRecord(ScreenKey(ScreenResponsive("960"), false))->fontSize(), 17);
    QCOMPARE(applied.textRecord(LangKey(LANG, false))->label(), QStringLiteral("kept"));
    QCOMPARE(applied.link().type(), int(LINK_URL));
}

// Runs the whole path from a file on disk to the page, so the stored keys, the texts with markup
// and the missing record are tested together on a button that no test code has modified.
void TestClassicButton::aButtonOfAStoredPageIsWrittenFromItsKeys()
{
    // The site's contact page as an older version stored it, holding one
    // uniform classic button with a record for the 960 screen only, an
    // animated address link and texts holding markup.
    const QString contact = QStringLiteral("618f8a40e84c4a8b8001de271152b17f");
    // The callback receives the site's folder and swaps the page file for the sample there, so the
    // project reads the button from disk like any other stored page.
    ImageSite site({"960", "320"}, [&contact](const QString &folder) {
        const QString path = folder + QStringLiteral("pages/") + contact + QStringLiteral(".xml");
        // QFile::copy does not overwrite an existing file, so the old page must be removed first.
        // If either step fails the callback returns false.
        return QFile::remove(path) &&
               QFile::copy(QFINDTESTDATA("../data/buttons/classic_button_page.xml"), path);
    });
    QVERIFY(site.project);
    // The page is searched by its uid since its place in the list is not fixed. The pointer stays
    // null if it is not found, and the check after the loop stops the test before it is used.
    Page *page = nullptr;
    for (Page *candidate : site.project->pages()) {
        if (candidate->uid() == contact)
            page = candidate;
    }
    QVERIFY(page);
    QCOMPARE(page->pageData()->items().size(), 1);
    auto *button = dynamic_cast<DataItemButton *>(page->pageData()->items().at(0));
    QVERIFY(button);

    // The page is passed explicitly because the button is on the contact page, while the other
    // tests put theirs on the home page and leave this argument out.
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG, page);
    button->generateHtml(&generation.item());
    const QString html = generation.item().html();
    // The literal parts are escaped so that characters such as the dots of the address match only
    // themselves. Just the class list in the middle stays a pattern, as its generated names may
    // vary.
    const QRegularExpression element(
        QRegularExpression::escape(
            QStringLiteral("<a href=\"https://x.example/\"  ><div  title=\"say &quot;hi&quot;\" class='")) +
        QStringLiteral("[^']* trvoRipple'>") +
        QRegularExpression::escape(
            QStringLiteral("<div class='halo-box'></div><div class=\"text_content\">"
                           "<span>&lt;i&gt;x&lt;/i&gt; &amp; y</span></div></div></a>")));
    QVERIFY2(element.match(html).hasMatch(), qPrintable(html));
    // The values 14 and 8 come from the stored record for this screen and differ from the defaults
    // of 12 and 5, so the record was really read.
    QCOMPARE(generation.screenCss("960", QStringLiteral(".text_content")),
             QStringLiteral("font-size:14px;padding-left:8px;padding-right:8px;"));
    // The screen without a record is written from the record's defaults.
    QCOMPARE(generation.screenCss("320", QStringLiteral(".text_content")),
             QStringLiteral("font-size:12px;padding-left:5px;padding-right:5px;"));
    const QString plain = generation.globalCss();
    QVERIFY2(
        plain.contains(QStringLiteral("background-color:%1").arg(HTMLUtils::colorToCss(QColor("#336699")))),
        qPrintable(plain));
    // A hover background appears only when the hover state is enabled, so finding this colour
    // shows that both the stored colour and the stored switch were taken over.
    const QString hover = generation.globalCss(QString(), 1);
    QVERIFY2(
        hover.contains(QStringLiteral("background-color:%1").arg(HTMLUtils::colorToCss(QColor("#993366")))),
        qPrintable(hover));
}

// As the test class is defined in this .cpp file, its moc output is included below, where the
// complete class is already known to the compiler.
APP_TEST_MAIN(TestClassicButton)
#include "tst_classicbutton.moc"
