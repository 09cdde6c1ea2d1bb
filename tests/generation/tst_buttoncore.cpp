/*
 * Puts a holder with a button core on the home page of a small site, generates it for a
 * publication, a preview or the editor's view, and compares the HTML, the CSS rules and the
 * picture usage. ButtonSite builds the project and the holder. A test then changes the core
 * through the holder, calls prepareSave when a picture usage has to be worked out, and generates
 * last. Rules are picked from the style sheet by exact selector, which ties the tests to its line
 * layout. Some tests use a core alone, without a site.
 */
#include "AppTestMain.h"
#include "ComponentItems/Button/ButtonCoreDatas.h"
#include "DragDrop/StyleExchangeRequest.h"
#include "ImageSite.h"
#include "TestButtonHolder.h"

#include <QImage>

namespace {

// The holder's texts are set in this language and the pages generated in it; the two must agree
// for the label to be found.
const QString LANG = QStringLiteral("fr");
// White as the style sheet and the SVG attributes spell it. It is compared as text, so the missing
// spaces matter.
const QString WHITE = QStringLiteral("rgba(255,255,255,1)");
// The generation type of the editor's own view of a component.
const int EDITOR_VIEW = 4;

// The declarations of every rule of the selector in the style sheet, in
// the order written.
QStringList rulesOf(const QString &css, const QString &selector)
{
    // Works line by line: a rule counts when its line begins with the selector and the opening
    // brace. The brace keeps a search for .comp_0 .cont-button from also returning its :hover
    // rule. Rules inside media blocks are found as well when they begin a line.
    QStringList rules;
    const QString start = selector + QLatin1Char('{');
    for (const QString &line : css.split(QLatin1Char('\n'))) {
        // Removes the selector with its brace and the line's last character, the closing brace:
        // .a{width:1px;} gives width:1px;.
        if (line.startsWith(start))
            rules << line.mid(start.size()).chopped(1);
    }
    return rules;
}

// A button holder with the default core on the home page of a site with the
// screens given; the holder has its size on each screen ("key" -> size).
class ButtonSite : public ImageSite
{
public:
    // The keys of the map become the screens of the site, so the holder gets a size on each of
    // them.
    explicit ButtonSite(const QMap<QString, QSize> &sizes) : ImageSite(sizes.keys())
    {
        // The holder goes into the page's list below, while the member keeps pointing to it for
        // the tests. They must not delete it.
        holder = TestButtonHolder::withDefaultCore(LANG, QStringLiteral("My default button"));
        for (auto it = sizes.begin(); it != sizes.end(); ++it)
            holder->place(it.key(), it.value(), QPointF(300, 100));
        project->homePage()->pageData()->items().append(holder);
        project->homePage()->setModified();
    }

    // The component's HTML and the page's style sheet for a run of the type.
    struct Output
    {
        QString html;
        QString css;
        // Whether the run asked for the icon font's module.
        bool fontAwesome = false;
    };
    Output generate(int type)
    {
        // Each call has a generation of its own, so rules and modules from an earlier call cannot
        // show up in this output. A test may therefore publish and then generate the editor's view
        // from the same site.
        Generation generation(project.get(), type, LANG);
        // Must come before the return below: generating the HTML also gathers the CSS rules and
        // the modules that are read there.
        holder->generateHtml(&generation.item());
        return {generation.item().html(),
                generation.components().css().cssText(generation.item().syncContext()),
                generation.components().modules().fontAwesome};
    }

    // A picture file written as PNG and imported as the resource import does; its uid.
    QString importPng(const QSize &size)
    {
        // The file name is fixed, so a second call on the same site overwrites the file. The name
        // comes back in the published one, as in 0-28-picto.png.
        const QString path = mFiles.filePath(QStringLiteral("picto.png"));
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        // A failed write gives an empty uid, which the tests check before they go on.
        if (!image.save(path))
            return QString();
        return importResource(path, RefResourceFileEntry::TYPE_IMAGE);
    }

    // Points to the holder in the page's list; a change to its core counts from the next generate
    // on.
    TestButtonHolder *holder;

private:
    // Deleted with the site, together with the PNG file written into it.
    QTemporaryDir mFiles;
};

// A single screen with a button of 165 by 28. The height of 28 comes back in the picture tests as
// the size of the icon and of the square a picture is fitted into.
const QMap<QString, QSize> ONE_SCREEN{{QStringLiteral("960"), QSize(165, 28)}};

} // namespace

// The button core that button components share: its markup, its CSS on a
// published page, in the preview and in the editor's own view, the published
// size of its picture and its style exchange.
class TestButtonCore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, before the other tests, so the holder's class is registered
    // by the time a site is built.
    void initTestCase() { registerTestButtonHolder(); }
    void defaultCoreIsUniform();
    void defaultDatasDerivesTheColours();
    void glossyShine();
    void labelPadding_data();
    void labelPadding();
    void textAlign_data();
    void textAlign();
    void fontFamilyOnlyThroughTheFontWriter();
    void disabledOverStateWritesNoHover();
    void vectorPicture_data();
    void vectorPicture();
    void imagePicture();
    void imagePictureUsage_data();
    void imagePictureUsage();
    void labelAndTooltipAsPlainText();
    void withoutItemContextNothing();
    void styleExchange();
    void renderingTypeLabels_data();
    void renderingTypeLabels();
};

void TestButtonCore::defaultCoreIsUniform()
{
    ButtonSite site(ONE_SCREEN);
    QVERIFY(site.project);
    const ButtonSite::Output out = site.generate(Project::GENERATION_LOCAL);
    QVERIFY2(out.html.contains(
                 QStringLiteral("<div title=\"\"class='cont-button'><div class=\"text_content-wrap\">"
                                "<div class=\"text_content\"> My default button</div></div></div>")),
             qPrintable(out.html));
    // The glossy rendering writes these three boxes in front of the label; the uniform one must
    // have none of them.
    for (const QString &box : QStringList{"gradient-box", "inner-box", "halo-box"})
        QVERIFY2(!out.html.contains(box), qPrintable(box));

    // The selector may have several rules. Joined with a bar they can be searched as one text, and
    // no declaration can match across two of them.
    const QString item = rulesOf(out.css, QStringLiteral(".comp_0")).join(QLatin1Char('|'));
    for (const QString &declaration :
         QStringList{"display:flex;", "cursor:pointer;", "transition:background 0.4s,border 0.4s;",
                     "color:rgba(255,255,255,1);", "text-decoration:none;"})
        QVERIFY2(item.contains(declaration), qPrintable(item));
    // The two backgrounds are the default state colours in decimal: 31,95,178 is 1f5fb2 for the
    // normal state, and 0,146,255 is 0092ff for the hover state.
    QVERIFY(rulesOf(out.css, QStringLiteral(".comp_0 .cont-button"))
                .contains(QStringLiteral("background-color:rgba(31,95,178,1);")));
    QVERIFY(rulesOf(out.css, QStringLiteral(".comp_0 .cont-button:hover"))
                .contains(QStringLiteral("background-color:rgba(0,146,255,1);")));
    // The box of the screen: its halo, then its size.
    QVERIFY2(rulesOf(out.css, QStringLiteral(".comp_0 .cont-button"))
                 .contains(QStringLiteral("border:1px solid %1;height:28px;margin:-1px;width:165px;")
                               .arg(WColorRGBA(QColor(0x1f, 0x5f, 0xb2).darker(150)).toCss())),
             qPrintable(out.css));
    // Boxes and pictures that the markup does not contain must not leave rules behind either.
    for (const QString &selector :
         QStringList{".comp_0 .gradient-box", ".comp_0 .halo-box", ".comp_0 .button-picto"})
        QVERIFY2(rulesOf(out.css, selector).isEmpty(), qPrintable(selector));
    // The complete list is compared here, so an extra declaration, another order or a second rule
    // makes the test fail.
    QCOMPARE(
        rulesOf(out.css, QStringLiteral(".comp_0 .text_content-wrap")),
        QStringList{"align-items:center;display:flex;height:inherit;justify-content:center;overflow:hidden;"
                    "width:inherit;z-index:10;"});
    // Two rules are expected in this order: the settings that hold on any screen, then the font
    // size of the screen. The labelPadding test relies on the second position.
    QCOMPARE(
        rulesOf(out.css, QStringLiteral(".comp_0 .text_content")),
        QStringList({"align-items:center;display:flex;font-family:'Arial';font-style:normal;font-weight:400;"
                     "justify-content:center;text-align:center;z-index:20;",
                     "font-size:13px;"}));
    // The published page asks for the icon font although the label of this button contains no
    // icon.
    QVERIFY(out.fontAwesome);
}

void TestButtonCore::defaultDatasDerivesTheColours()
{
    ButtonCoreDatas core;
    QVERIFY(core.fromString(QString::fromUtf8(ButtonCoreDatas::defaultDatas())));
    // For the rendering type 2 means uniform, for the text alignment it means centred; the data of
    // textAlign and renderingTypeLabels show the other values.
    QCOMPARE(core.renderingType(), 2);
    QCOMPARE(core.textStyle().align(), 2);
    // One base colour gives the others. In Qt darker(150) divides the brightness by 1.5, so the
    // 178 of this blue becomes about 119. lighter(150) multiplies it, which would pass 255, so Qt
    // caps it and lowers the saturation instead.
    const QColor normal(0x1f, 0x5f, 0xb2);
    const StateButtonProperty &state = core.normalState();
    QVERIFY(state.isEnabled());
    QVERIFY(state.isLinked());
    QCOMPARE(state.backgroundColor(), WColorRGBA(normal));
    QCOMPARE(state.firstBorderColor(), WColorRGBA(normal.darker(150)));
    QCOMPARE(state.secondBorderColor(), WColorRGBA(normal.lighter(150)));
    QCOMPARE(state.gradientColor(), WColorRGBA(normal));
    QCOMPARE(state.textColor(), WColorRGBA(Qt::white));
    // The hover state starts from a base colour of its own and derives its border in the same way.
    const QColor over(0x00, 0x92, 0xff);
    QVERIFY(core.overState().isEnabled());
    QCOMPARE(core.overState().backgroundColor(), WColorRGBA(over));
    QCOMPARE(core.overState().firstBorderColor(), WColorRGBA(over.darker(150)));
    QCOMPARE(core.overState().textColor(), WColorRGBA(Qt::white));
    // The defaults hold no label in any language; whoever makes the button adds the text.
    QVERIFY(core.texts().label().keys().isEmpty());
    // Fixes the names and the order of the members in the default XML; a member added to the core
    // has to be added here.
    QCOMPARE(memberNames(QString::fromUtf8(ButtonCoreDatas::defaultDatas())),
             QStringList({"type_rendering", "shadow", "radius", "resp_values", "margin_h", "text_button",
                          "state_normal", "state_over", "main_img_usages", "txt_core"}));
}

void TestButtonCore::glossyShine()
{
    ButtonSite site({{QStringLiteral("960"), QSize(200, 40)}});
    QVERIFY(site.project);
    // Selects the glossy rendering. Its boxes come in a fixed order, gradient, inner, then shine,
    // all ahead of the label.
    site.holder->core().renderingType() = 0;
    const ButtonSite::Output out = site.generate(Project::GENERATION_LOCAL);
    QVERIFY2(
        out.html.contains(QStringLiteral("<div title=\"\"class='cont-button'><div class='gradient-box'></div>"
                                         "<div class='inner-box'></div><div class='halo-box'></div>"
                                         "<div class=\"text_content-wrap\">")),
        qPrintable(out.html));
    // On this button of 200 by 40 the shine lies one pixel in from each side, 1 + 198 + 1 = 200.
    // It reaches from 1 down to 1 + 18 = 19, one pixel above the middle at 20.
    const QStringList shine = rulesOf(out.css, QStringLiteral(".comp_0 .halo-box"));
    QCOMPARE(shine.size(), 1);
    // Looked up one by one, and with the gradient cut off after its first colour, so the order of
    // the declarations and the second colour stay free.
    for (const QString &declaration : QStringList{
             "position:absolute;", "top:1px;", "left:1px;", "width:198px;", "height:18px;",
             "border-top-left-radius:3px;", "border-bottom-left-radius:3px;", "border-top-right-radius:3px;",
             "border-bottom-right-radius:3px;", "background:linear-gradient(180deg,rgba(255,255,255,0.4),"})
        QVERIFY2(shine.first().contains(declaration), qPrintable(shine.first()));
    // The normal state's gradient with its transition, the hover state's without.
    const QStringList gradient = rulesOf(out.css, QStringLiteral(".comp_0 .gradient-box"));
    // The gradient box has the full height of the button, 40, and inherits its width, unlike the
    // shine above it.
    QCOMPARE(gradient.size(), 1);
    QVERIFY2(gradient.first().contains(QStringLiteral("height:40px;left:0px;position:absolute;top:0px;"
                                                      "transition:background 0.4s;width:inherit;")),
             qPrintable(gradient.first()));
    const QStringList hover = rulesOf(out.css, QStringLiteral(".comp_0 .gradient-box:hover"));
    QCOMPARE(hover.size(), 1);
    QVERIFY(!hover.first().contains(QStringLiteral("transition")));
}

// On the left or right, the padding is the smaller of the margin and half the button's width less
// the font size, rounded to a whole pixel. Width 40 with font size 16 gives 20 - 16 = 4, which is
// below the margin of 30; width 41 gives 4.5, written as 5. With a margin of 2, the 2 wins over
// the 4.
void TestButtonCore::labelPadding_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("declarations");
    QTest::newRow("left: half the width less the font size, below the margin")
        << 1 << 30 << 16 << 40 << "font-size:16px;padding-left:4px;";
    QTest::newRow("left on a narrow button: a negative padding")
        << 1 << 30 << 13 << 20 << "font-size:13px;padding-left:-3px;";
    QTest::newRow("left: the margin when it is smaller")
        << 1 << 2 << 16 << 40 << "font-size:16px;padding-left:2px;";
    QTest::newRow("left: a half pixel rounded upwards")
        << 1 << 30 << 16 << 41 << "font-size:16px;padding-left:5px;";
    QTest::newRow("right: on the right") << 3 << 30 << 16 << 40 << "font-size:16px;padding-right:4px;";
    // The numbers are those of the first row, so the missing padding comes from the alignment
    // alone.
    QTest::newRow("centred: no padding") << 2 << 30 << 16 << 40 << "font-size:16px;";
}

void TestButtonCore::labelPadding()
{
    QFETCH(int, align);
    QFETCH(int, margin);
    QFETCH(int, fontSize);
    QFETCH(int, width);
    QFETCH(QString, declarations);
    ButtonSite site({{QStringLiteral("960"), QSize(width, 28)}});
    QVERIFY(site.project);
    ButtonCoreDatas &core = site.holder->core();
    core.textStyle().setAlign(align);
    core.marginH() = margin;
    // Sets the font size without naming a screen; the rule of the 960 screen must show it all the
    // same.
    core.respValues().fontSize().setNoRespValue(fontSize);
    const ButtonSite::Output out = site.generate(Project::GENERATION_LOCAL);
    // The screen's rule is the second one of this selector. When it is missing, value(1) gives an
    // empty text, so the comparison fails and nothing is read past the end of the list.
    QCOMPARE(rulesOf(out.css, QStringLiteral(".comp_0 .text_content")).value(1), declarations);
}

void TestButtonCore::textAlign_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("value");
    QTest::newRow("2 centre") << 2 << "text-align:center;";
    QTest::newRow("1 left") << 1 << "text-align:left;";
    QTest::newRow("3 right") << 3 << "text-align:right;";
    // A stored number outside 1 to 3 still has to give a valid declaration.
    QTest::newRow("another value: left") << 9 << "text-align:left;";
}

void TestButtonCore::textAlign()
{
    QFETCH(int, align);
    QFETCH(QString, value);
    // The writer is static and needs neither a core nor a site, so an empty block of its own shows
    // exactly what it adds.
    CssBlock block;
    ButtonCoreDatas::writeTextAlignCss(&block, align);
    QCOMPARE(block.declarations(), value);
}

void TestButtonCore::fontFamilyOnlyThroughTheFontWriter()
{
    ButtonSite site(ONE_SCREEN);
    QVERIFY(site.project);
    // Written as it stands, the quote and the brace in this name would end the declaration and its
    // rule and open a new rule for the body.
    site.holder->core().textStyle().setFontFamily(QStringLiteral("Arial'}body{display:none"));
    const ButtonSite::Output out = site.generate(Project::GENERATION_LOCAL);
    QVERIFY(!out.css.contains(QStringLiteral("display:none")));
    // The family is left out altogether and not written in a shortened form, so the label takes
    // the font it inherits.
    QVERIFY(!out.css.contains(QStringLiteral("font-family")));
}

void TestButtonCore::disabledOverStateWritesNoHover()
{
    ButtonSite site(ONE_SCREEN);
    QVERIFY(site.project);
    site.holder->core().overState().enabled() = false;
    // A vector picture in the preview is the case in which the hover state adds a rule for the
    // paths of the inline SVG, as vectorPicture shows. With the state off, that rule must be
    // missing along with the one for the background.
    site.holder->core().normalState().pictoType() = StateButtonProperty::PICTO_VECTOR;
    const ButtonSite::Output out = site.generate(Project::GENERATION_PREVIEW);
    QVERIFY2(!out.css.contains(QStringLiteral(":hover")), qPrintable(out.css));
}

// The type of the run decides the form of the icon. The 28 in each row is the height of the
// button: it is the font size of the icon font's element, or both sides of the square around the
// inline SVG.
void TestButtonCore::vectorPicture_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("declarations");
    QTest::addColumn<bool>("fontAwesome");
    // The selector in this row has two spaces before the i. They are needed, since rulesOf
    // compares selectors literally.
    QTest::newRow("published: the icon font's element")
        << int(Project::GENERATION_LOCAL)
        << "<div class=\"text_content\"><i style='height:1em;color:rgba(255,255,255,1);' "
           "class=\"trvo-picto-vector fas fa-paper-plane\"></i>&nbsp; Send</div>"
        << ".comp_0  i"
        << "font-size:28px;" << true;
    QTest::newRow("preview: inline SVG in the fitted size")
        << int(Project::GENERATION_PREVIEW)
        << "<div class=\"text_content\"><div class='trvo-preview-fa' "
           "style='display:block;margin:0px;padding:0px;line-height:0px;'><svg version=\"1.1\" id=\"my_id\""
        << ".comp_0 .trvo-preview-fa"
        << "height:28px;width:28px;" << false;
    QTest::newRow("editor's view: inline SVG in the fitted size")
        << int(EDITOR_VIEW) << "<div class='trvo-preview-fa' "
        << ".comp_0 .trvo-preview-fa"
        << "height:28px;width:28px;" << false;
}

void TestButtonCore::vectorPicture()
{
    QFETCH(int, type);
    QFETCH(QString, markup);
    QFETCH(QString, selector);
    QFETCH(QString, declarations);
    QFETCH(bool, fontAwesome);
    ButtonSite site(ONE_SCREEN);
    QVERIFY(site.project);
    site.holder->core().texts().label().setPlainText(LANG, QStringLiteral("Send"));
    StateButtonProperty &normal = site.holder->core().normalState();
    normal.pictoType() = StateButtonProperty::PICTO_VECTOR;
    // Key and sub-key show up in the published classes: paper-plane in solid becomes fas
    // fa-paper-plane.
    normal.svgPicto().setType(1);
    normal.svgPicto().setKey(QStringLiteral("paper-plane"));
    normal.svgPicto().setSubKey(QStringLiteral("solid"));
    const ButtonSite::Output out = site.generate(type);
    QVERIFY2(out.html.contains(markup), qPrintable(out.html));
    QCOMPARE(rulesOf(out.css, selector), QStringList{declarations});
    // Inline SVG does not need the icon font, so the preview and the editor's view leave its flag
    // off.
    QCOMPARE(out.fontAwesome, fontAwesome);
    // Inline icons take the hover text colour.
    QCOMPARE(rulesOf(out.css, QStringLiteral(".comp_0 path:hover")).isEmpty(), fontAwesome);
    if (!fontAwesome) {
        // The normal text colour is written into the SVG itself and the hover colour into the
        // rule; in the default core both are white.
        QVERIFY(out.html.contains(QStringLiteral("fill=\"%1\"").arg(WHITE)));
        QCOMPARE(rulesOf(out.css, QStringLiteral(".comp_0 path:hover")),
                 QStringList{QStringLiteral("fill:%1;").arg(WHITE)});
    }
}

void TestButtonCore::imagePicture()
{
    ButtonSite site(ONE_SCREEN);
    QVERIFY(site.project);
    // The picture is twice as wide as high, so fitting it shows in the numbers: inside a square of
    // 28 it becomes 28 by 14.
    const QString uid = site.importPng(QSize(100, 50));
    QVERIFY(!uid.isEmpty());
    site.holder->core().normalState().picto().setUuidRes(uid);
    // Works out the usage from the core's picture. It has to run before the page is generated,
    // because the published picture is made for that usage.
    site.prepareSave();
    // The usage holds the square that the picture has to fit into; the fitted size of 28 by 14
    // appears in the CSS alone.
    QCOMPARE(site.holder->core().mainImageUsage().size(), QSize(28, 28));

    const ButtonSite::Output published = site.generate(Project::GENERATION_LOCAL);
    QCOMPARE(rulesOf(published.css, QStringLiteral(".comp_0 .button-picto")),
             QStringList{"height:14px;width:28px;"});
    QVERIFY2(published.html.contains(
                 QStringLiteral("trvo_res/Images/0-28-picto.png\" class='button-picto' alt=\"\">"
                                "&nbsp; My default button")),
             qPrintable(published.html));

    const ButtonSite::Output editor = site.generate(EDITOR_VIEW);
    // The editor's view shows the project's own file and not a published copy, so the expected
    // file name is taken from the resource index.
    const QString projectFile = site.resources()->findFile(uid)->localFilePath(site.project.get());
    QVERIFY2(editor.html.contains(QStringLiteral("<img src=\"file:///")), qPrintable(editor.html));
    QVERIFY2(
        editor.html.contains(QFileInfo(projectFile).fileName() + QStringLiteral("\" class='button-picto'")),
        qPrintable(editor.html));

    // A picture the project's index does not list is left out of the page;
    // its usage stays, and so its published files, until the index lists
    // it again.
    site.holder->core().normalState().picto().setUuidRes(QStringLiteral("nowhere"));
    site.prepareSave();
    QCOMPARE(site.holder->core().mainImageUsage().src(), uid);
    const ButtonSite::Output missing = site.generate(Project::GENERATION_LOCAL);
    // A usage that is still filled must not be enough to write the element or its rule.
    QVERIFY(!missing.html.contains(QStringLiteral("<img")));
    QVERIFY(rulesOf(missing.css, QStringLiteral(".comp_0 .button-picto")).isEmpty());
}

// The usage column is the size expected after prepareSave; QSize(-1, -1) is Qt's unset size.
void TestButtonCore::imagePictureUsage_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<int>("pictoType");
    QTest::addColumn<QSize>("usage");
    // One usage serves both screens, so the larger side has to win: made for 28, the picture would
    // be enlarged on the screen that shows it at 30.
    QTest::newRow("the largest side over the screens") << false << 0 << QSize(30, 30);
    QTest::newRow("an SVG file: published unscaled") << true << 0 << QSize(-1, -1);
    QTest::newRow("a vector picture: no usage") << false << 1 << QSize(-1, -1);
}

void TestButtonCore::imagePictureUsage()
{
    QFETCH(bool, svg);
    QFETCH(int, pictoType);
    QFETCH(QSize, usage);
    // 28 on the 960 screen (the button's height), 30 on the 320 screen.
    ButtonSite site({{QStringLiteral("960"), QSize(165, 28)}, {QStringLiteral("320"), QSize(100, 40)}});
    QVERIFY(site.project);
    const QString uid = svg ? site.import(QStringLiteral("drawing.svg"), QStringLiteral("drawing.svg"))
                            : site.importPng(QSize(100, 50));
    QVERIFY(!uid.isEmpty());
    StateButtonProperty &normal = site.holder->core().normalState();
    normal.picto().setUuidRes(uid);
    // The uid of the image stays set in all rows, so for the last one the picture type alone must
    // keep the usage empty.
    normal.pictoType() = pictoType;
    site.prepareSave();
    const WebImageUsage &written = site.holder->core().mainImageUsage();
    QCOMPARE(written.size(), usage);
    // Tells the two rows with an unset size apart: the SVG file keeps its source and is published
    // as it is, while the vector picture has no source at all.
    QCOMPARE(written.src(), pictoType == 0 ? uid : QString());
}

void TestButtonCore::labelAndTooltipAsPlainText()
{
    ButtonSite site(ONE_SCREEN);
    QVERIFY(site.project);
    // The text mixes tags with characters that need escaping. The b tags must vanish, and the
    // ampersand and the quotes that remain must become entities, in the label and in the title
    // attribute, where a bare quote would end the value.
    const QString text = QStringLiteral("<b>A</b> & \"B\"");
    site.holder->core().texts().label().setPlainText(LANG, text);
    site.holder->core().texts().tooltip().setPlainText(LANG, text);
    const ButtonSite::Output out = site.generate(Project::GENERATION_LOCAL);
    QVERIFY2(out.html.contains(QStringLiteral("<div title=\"A &amp; &quot;B&quot;\"class='cont-button'>")),
             qPrintable(out.html));
    QVERIFY2(out.html.contains(QStringLiteral("<div class=\"text_content\"> A &amp; &quot;B&quot;</div>")),
             qPrintable(out.html));
}

void TestButtonCore::withoutItemContextNothing()
{
    ButtonCoreDatas core;
    // Filled beforehand to show that the core replaces the output and does not append to it, even
    // when it has nothing to write.
    QString out = QStringLiteral("former");
    ButtonCoreRenderContext context;
    core.generateHtml(&out, &context);
    QCOMPARE(out, QString());

    // Entries without per-screen values write no label size.
    ButtonSite site(ONE_SCREEN);
    QVERIFY(site.project);
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    // Null stands in the place of the per-screen values. The label's text and the size of the box
    // are still written; the label's font size is the part that depends on those values.
    ButtonCoreRenderContext withoutValues =
        ButtonCoreRenderContext::ofComponent(&generation.item(), site.holder, nullptr);
    site.holder->core().generateHtml(&out, &withoutValues);
    QVERIFY(out.contains(QStringLiteral("My default button")));
    QCOMPARE(generation.screenCss(QStringLiteral("960"), QStringLiteral(".text_content")), QString());
    QVERIFY(!generation.screenCss(QStringLiteral("960"), QStringLiteral(".cont-button")).isEmpty());
}

void TestButtonCore::styleExchange()
{
    ButtonCoreDatas core;
    QVERIFY(core.fromString(QString::fromUtf8(ButtonCoreDatas::defaultDatas())));
    core.texts().label().setPlainText(LANG, QStringLiteral("Go"));
    StyleExchangeRequest describe;
    // The list is not empty when the core gets it: the core must add its type behind the existing
    // one and not replace the list.
    describe.acceptedTypes << QStringLiteral("Other");
    core.exchangeStyle(describe);
    QCOMPARE(describe.acceptedTypes, QStringList({"Other", "ButtonCoreDatas"}));

    StyleExchangeRequest copy;
    copy.mode = StyleExchangeMode::Copy;
    // Label and content are set in advance to show what becomes of each: the label passes into the
    // container, while the former XML is replaced by the core's.
    copy.label = QStringLiteral("Button zone");
    copy.container.setXmlDatas("former");
    core.exchangeStyle(copy);
    QCOMPARE(copy.typeName, QStringLiteral("ButtonCoreDatas"));
    QCOMPARE(copy.container.label(), QStringLiteral("Button zone"));
    QCOMPARE(QString::fromUtf8(copy.container.xmlDatas()), core.toString());

    StyleExchangeRequest apply;
    apply.mode = StyleExchangeMode::Apply;
    // The core leaves an apply request alone. The button component answers it, since resultXml has
    // to hold the whole component and not just its core.
    core.exchangeStyle(apply);
    QVERIFY(apply.resultXml.isEmpty());
    QVERIFY(apply.acceptedTypes.isEmpty());
}

// The values 0 to 2 are the rendering types used in the tests above; 5 lies outside them and must
// give a visible placeholder, not an empty label.
void TestButtonCore::renderingTypeLabels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::newRow("0") << 0 << "Glossy rendering";
    QTest::newRow("1") << 1 << "Gradient rendering";
    QTest::newRow("2") << 2 << "Uniform rendering";
    QTest::newRow("5") << 5 << "???";
}

void TestButtonCore::renderingTypeLabels()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    QCOMPARE(ButtonCoreDatas::renderingTypeLabel(type), label);
}

APP_TEST_MAIN(TestButtonCore)
#include "tst_buttoncore.moc"
