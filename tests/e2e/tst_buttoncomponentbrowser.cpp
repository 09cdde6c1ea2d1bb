#include "../generation/ImageSite.h"
#include "CheckBox.h"
#include "ComboBoxChoice.h"
#include "ComponentItems/Button/DataItemButton.h"
#include "ComponentItems/Button/DataItemButtonV2.h"
#include "Controls/Link/LinkWidget/LinkWidget.h"
#include "Controls/Link/TypeSwitchLang/SwitchLangWidget.h"
#include "DatasMultiPart/LangKey.h"
#include "EditorTestMain.h"
#include "EditorWindowOver.h"
#include "LinkModel/EntityRefPage.h"
#include "LocalPublicationFixture.h"
#include "Project/Page.h"
#include "PublishedHomeScript.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// The end-to-end site open for publication to a local folder, on the 960
// screen only.
struct ButtonSite
{
    ButtonSite()
    {
        project =
            openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
        if (project)
            setWorkScreens(project.get(), {"960"});
    }
    // Saves the home page, publishes the site and runs the page script on
    // the home page served over loopback.
    PageScriptRun showHome(const QString &script)
    {
        return runOnPublishedHome(project.get(), QStringLiteral(E2E_NODE_MODULES), script);
    }

    // The home page holding one button of the palette whose link animates
    // clicks, shown in Chromium: the link's a element inside the ripple
    // wrapper around the button box, the box's colours, and a click that
    // draws the wave and leads to the path.
    void verifyRippleLeadsTo(const QString &path)
    {
        const PageScriptRun page = showHome(QFINDTESTDATA("ripple_page.js"));
        QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
        const QByteArray &output = page.output;
        const QJsonObject &result = page.result;
        QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());
        QVERIFY2(result.value("wrapper").toBool(), output.constData());
        QVERIFY2(result.value("anchorInside").toBool(), output.constData());
        QCOMPARE(result.value("background").toString(), QStringLiteral("rgb(31, 95, 178)"));
        QCOMPARE(result.value("hoverBackground").toString(), QStringLiteral("rgb(0, 146, 255)"));
        QVERIFY2(result.value("ripple").toBool(), output.constData());
        QCOMPARE(result.value("status").toInt(), 200);
        QVERIFY2(result.value("landed").toString().endsWith(path), output.constData());
    }

    // A new button of the palette on the home page, 165 x 28 at (200, 100).
    DataItemButtonV2 *placeButton()
    {
        const QByteArray content = DataItemButtonV2().defaultContent(LangKey(QStringLiteral("fr")));
        auto *button =
            dynamic_cast<DataItemButtonV2 *>(Serializable::newInstanceFromString(QString::fromUtf8(content)));
        if (!button)
            return nullptr;
        project->homePage()->pageData()->items().append(button);
        DataResponsiveComp *record =
            button->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("960"))));
        record->geometry().setSize(QSize(165, 28));
        record->geometry().setPos(QPointF(200, 100));
        return button;
    }

    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project;
};

} // namespace

// Buttons published to a local folder and shown in headless Chromium: one as
// the palette makes it, linked to the site's second page with the click
// animation, and clicked; one given a link to the other language and the
// click animation in the editor's link tab, and clicked; one showing an icon of the icon catalogue; a
// classic one as an older page file stores it, then hovered.
class TestButtonComponentBrowser : public QObject
{
    Q_OBJECT

private slots:
    void aClickShowsTheRippleAndOpensTheLinkedPage();
    void aLanguageLinkFromTheLinkTabRipplesToTheOtherLanguage();
    void aVectorIconShowsItsGlyph();
    void aStoredClassicButtonShowsItsTextsAsTyped();
};

void TestButtonComponentBrowser::aClickShowsTheRippleAndOpensTheLinkedPage()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ButtonSite fixture;
    Project *project = fixture.project.get();
    QVERIFY(project);
    Page *second = nullptr;
    for (Page *page : project->pages()) {
        if (!second && page != project->homePage())
            second = page;
    }
    QVERIFY(second);
    second->pageData()->properties().setCustomPageName(QStringLiteral("second"));
    QString error;
    QVERIFY2(second->save(&error), qPrintable(error));

    DataItemButtonV2 *button = fixture.placeButton();
    QVERIFY(button);
    auto *target = new EntityRefPage;
    target->setPageUid(second->uid());
    target->setOpenNewWindow(false);
    button->link().setType(LINK_PAGE);
    button->link().setTarget(target);
    button->link().setAnimateClick(true);

    fixture.verifyRippleLeadsTo(QStringLiteral("/fr/second.html"));
}

void TestButtonComponentBrowser::aLanguageLinkFromTheLinkTabRipplesToTheOtherLanguage()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ButtonSite fixture;
    Project *project = fixture.project.get();
    QVERIFY(project);
    DataItemButtonV2 *placed = fixture.placeButton();
    QVERIFY(placed);
    {
        EditorWindowOver editor(project);
        SheetLinkWidget *tab = editor.linkTabOf(project->homePage(), placed);
        QVERIFY(tab);
        LinkWidget *chooser = tab->linkWidget();
        chooseComboEntry(chooser->kindCombo(), int(LINK_SWITCH_LANG));
        auto *languages = qobject_cast<SwitchLangWidget *>(chooser->secondaryWidget()->currentEditor());
        QVERIFY(languages);
        chooseComboEntry(languages->languageCombo(), QStringLiteral("en"));
        QVERIFY(chooser->animateClickBox());
        chooser->animateClickBox()->click();
    }
    // As the link tab left it.
    auto *button = dynamic_cast<DataItemButtonV2 *>(project->homePage()->pageData()->items().last());
    QVERIFY(button);
    QCOMPARE(button->link().type(), int(LINK_SWITCH_LANG));
    QVERIFY(button->link().isAnimateClick());

    fixture.verifyRippleLeadsTo(QStringLiteral("/en/index.html"));
}

void TestButtonComponentBrowser::aVectorIconShowsItsGlyph()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ButtonSite fixture;
    QVERIFY(fixture.project);
    DataItemButtonV2 *button = fixture.placeButton();
    QVERIFY(button);
    // The page script tells buttons apart by their tool tips.
    button->core().texts().tooltip().setPlainText(QStringLiteral("fr"), QStringLiteral("icon"));
    StateButtonProperty &normal = button->core().normalState();
    normal.pictoType() = StateButtonProperty::PICTO_VECTOR;
    normal.svgPicto().setType(1);
    normal.svgPicto().setKey(QStringLiteral("paper-plane"));
    normal.svgPicto().setSubKey(QStringLiteral("solid"));

    const PageScriptRun page = fixture.showHome(QFINDTESTDATA("button_page.js"));
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());
    QVERIFY2(result.value("iconFontReady").toBool(), output.constData());
    const QJsonObject glyph = result.value("icon").toObject().value("icon").toObject();
    QVERIFY2(glyph.value("family").toString().contains(QStringLiteral("Font Awesome")), output.constData());
    QVERIFY2(glyph.value("width").toDouble() > 0, output.constData());
}

void TestButtonComponentBrowser::aStoredClassicButtonShowsItsTextsAsTyped()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ButtonSite fixture;
    QVERIFY(fixture.project);
    // A glossy button 165 x 28 labelled "<i>x</i> & y", as an older version
    // wrote it into its page file.
    QFile stored(QFINDTESTDATA("../data/buttons/classic_glossy_button.xml"));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    auto *button = dynamic_cast<DataItemButton *>(
        Serializable::newInstanceFromString(QString::fromUtf8(stored.readAll())));
    QVERIFY(button);
    // Its hover state switched on, with a text colour of its own.
    button->overState().enabled() = true;
    button->overState().textColor() = WColorRGBA(QColor(0xff, 0xff, 0x00));
    fixture.project->homePage()->pageData()->items().append(button);

    const PageScriptRun page = fixture.showHome(QFINDTESTDATA("classic_button_page.js"));
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());
    QVERIFY2(result.value("found").toBool(), output.constData());
    QVERIFY2(result.value("backgroundImage").toString().startsWith(QLatin1String("linear-gradient(")),
             output.constData());
    // The shine: the width inside the 1 px borders, 46 % of the height.
    QCOMPARE(result.value("haloWidth").toDouble(), 163.0);
    QCOMPARE(result.value("haloHeight").toDouble(), 13.0);
    QCOMPARE(result.value("label").toString(), QStringLiteral("<i>x</i> & y"));
    QCOMPARE(result.value("labelElements").toInt(), 0);
    QCOMPARE(result.value("title").toString(), QStringLiteral("say \"hi\" <b>"));
    // Hovered: the over state's gradient from its background (Qt's blue), its text colour.
    const QString hover = result.value("hoverBackgroundImage").toString();
    QVERIFY2(hover.startsWith(QLatin1String("linear-gradient(")) &&
                 hover.contains(QLatin1String("rgb(0, 0, 255)")),
             output.constData());
    QCOMPARE(result.value("hoverColor").toString(), QStringLiteral("rgb(255, 255, 0)"));
}

EDITOR_TEST_MAIN(TestButtonComponentBrowser)
#include "tst_buttoncomponentbrowser.moc"
