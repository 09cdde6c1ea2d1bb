/*
 * Publishes a page with two forms, each with a check box and a switch, and tests how the inputs
 * look in Chromium. Two small input classes defined here write the HTML and CSS through the same
 * base class helpers as form inputs. The helpers place forms first, since an input needs the
 * identifier of its form. The project is then saved, published and served by PHP, and a page
 * script reports what the browser shows. The results are matched to the expectations by form and
 * kind of input.
 */
#include "../generation/ImageSite.h"
#include "AppTestMain.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "DatasMultiPart/LangKey.h"
#include "HTMLUtils.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Stands for the check box: an input element of type checkbox written by
// the input writers' rules, with the label style of its form and no size of
// its own.
class TestCheckInput : public DataItemFormV2Input
{
public:
    // The name is static so that initTestCase can register the class without an instance;
    // className() returns the same text, which keeps both in step.
    static QString staticClassName() { return QStringLiteral("DataItemFormV2_InputCheckBox"); }
    QString className() const override { return staticClassName(); }
    // Extra CSS class for the input. It is appended directly to "trvo-form-input", so a text that
    // is not empty must begin with a space.
    virtual QString kindClass() const { return QString(); }
    void generateHtml(ItemGenerationContext *context) override
    {
        // The form may be null, in which case no check style is passed on.
        DataItemForm *form = findAssociatedForm(context->componentContext()->page());
        writeInputCss(context, QStringLiteral("input"), form ? &form->inputStyles().checkStyle() : nullptr,
                      13, {});
        // One arg() call fills the four markers together, so a percent sign in one value cannot
        // disturb the next.
        setInputHtml(context, QStringLiteral("<input type='checkbox' %1 data-uuid-form=\"%2\" "
                                             "class=' trvo-form-input%3' name=\"%4\"/>")
                                  .arg(formTabIndex(context, form), formIdentifierValue(form), kindClass(),
                                       phpFieldName(form)));
    }
};

// Stands for the switch: a check box of class "switch".
class TestSwitchInput : public TestCheckInput
{
public:
    static QString staticClassName() { return QStringLiteral("DataItemFormV2_InputSwitch"); }
    QString className() const override { return staticClassName(); }
    // With the leading space the attribute ends in "trvo-form-input switch", two separate classes.
    QString kindClass() const override { return QStringLiteral(" switch"); }
};

// Returns the first page labelled "Home", or null when there is none, which the caller must check
// before placing components.
BasePage *homeOf(Project *project)
{
    for (BasePage *page : project->basePages()) {
        if (page->pageData()->label() == QLatin1String("Home"))
            return page;
    }
    return nullptr;
}

// Places the component in the box of the screen "960" on the page.
template<class Component> Component *place(BasePage *page, Component *component, const QRect &box)
{
    DataResponsiveComp *record =
        component->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("960"))));
    record->geometry().setSize(box.size());
    // The geometry stores the centre, not the corner. The conversion to QRectF comes first because
    // QRect::center() works in whole pixels: for the box (400, 100, 165, 28) it would give (482,
    // 113) instead of (482.5, 114).
    record->geometry().setPos(QRectF(box).center());
    page->pageData()->items().append(component);
    page->setModified();
    return component;
}

// A new form whose identifier is made from its uid, as its tab makes it.
QString placeForm(BasePage *page, const QColor &mainColour, int top)
{
    auto *form = new DataItemForm;
    // A new form starts from its default content in French; the identifier and the colour are set
    // on top of that.
    form->fromString(QString::fromUtf8(form->defaultContent(LangKey(QStringLiteral("fr")))));
    form->setUuidSendButton(HTMLUtils::formatCompliantFolder(form->getUID()));
    form->inputStyles().checkStyle().mainColor() = WColorRGBA(mainColour);
    return place(page, form, QRect(400, top, 165, 28))->uuidSendButton();
}

// Places an input of the given class and ties it to the form whose identifier placeForm()
// returned.
template<class Input> void placeInput(BasePage *page, const QString &formUid, const QRect &box)
{
    auto *input = new Input;
    input->setAssociatedFormUid(formUid);
    place(page, input, box);
}

} // namespace

// Two forms of a published page with a check box and a switch each, in
// headless Chromium: each form's check CSS shapes its own inputs and checks
// them in its own main colour.
class TestFormChecksBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test runs initTestCase before the test slots, so both classes are registered before
        // the first input is created.
        Serializable::initClassIdOf<TestCheckInput>(TestCheckInput::staticClassName());
        Serializable::initClassIdOf<TestSwitchInput>(TestSwitchInput::staticClassName());
    }
    void eachFormChecksItsInputsInItsOwnColour();
};

void TestFormChecksBrowser::eachFormChecksItsInputsInItsOwnColour()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ScopedHome home;
    // The directories are declared before the project and the server, so they are removed after
    // both have been destroyed.
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    QVERIFY(project);
    // The one work screen is "960", the same screen for which place() fills in the geometry.
    setWorkScreens(project.get(), {"960"});
    project->langSettings().setMultilangEnabled(false);
    BasePage *page = homeOf(project.get());
    QVERIFY(page);
    // The two colours differ so that a style leaking from one form to the other shows. In decimal
    // the first is 57, 120, 252, the form in which the browser reports it.
    const QString first = placeForm(page, QColor(0x39, 0x78, 0xfc), 100);
    const QString second = placeForm(page, QColor(200, 30, 40), 300);
    // The boxes are 30 and 50 pixels wide while the expected widths are 21 and 38, so the sizes
    // have to come from the form's check style and not from the box.
    placeInput<TestCheckInput>(page, first, QRect(50, 100, 30, 30));
    placeInput<TestSwitchInput>(page, first, QRect(50, 150, 50, 30));
    placeInput<TestCheckInput>(page, second, QRect(50, 300, 30, 30));
    placeInput<TestSwitchInput>(page, second, QRect(50, 350, 50, 30));
    QString error;
    QVERIFY2(page->save(&error), qPrintable(error));

    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());
    PhpServer server(site);
    QVERIFY(server.isStarted());
    const PageScriptRun run =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("form_checks_page.js"),
                      server.url(QStringLiteral("index.html")), {});
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    // The raw output serves as the failure message, to show everything the script reported.
    const QByteArray &output = run.output;
    QVERIFY2(run.result.value("problems").toArray().isEmpty(), output.constData());
    QVERIFY2(run.result.value("outside").toArray().isEmpty(), output.constData());

    struct Expected
    {
        // The identifier of the form that owns the input; with isSwitch it makes the key for the
        // lookup below.
        QString form;
        bool isSwitch;
        QString width;
        QString background;
    };
    const QList<Expected> expected{{first, false, "21px", "rgb(57, 120, 252)"},
                                   {first, true, "38px", "rgb(57, 120, 252)"},
                                   {second, false, "21px", "rgb(200, 30, 40)"},
                                   {second, true, "38px", "rgb(200, 30, 40)"}};
    // The inputs of the page, by form and kind.
    QMap<QPair<QString, bool>, QJsonObject> shown;
    for (const QJsonValue &value : run.result.value("inputs").toArray()) {
        const QJsonObject input = value.toObject();
        shown.insert({input.value("form").toString(), input.value("isSwitch").toBool()}, input);
    }
    // Four different pairs of form and kind must be present; an input reported under the wrong
    // form would leave one pair out.
    QVERIFY2(shown.size() == expected.size(), output.constData());
    for (const Expected &entry : expected) {
        const QJsonObject input = shown.value({entry.form, entry.isSwitch});
        QCOMPARE(input.value("width").toString(), entry.width);
        // The corner radius is compared for switches alone, as the table holds no value for check
        // boxes.
        if (entry.isSwitch)
            QCOMPARE(input.value("radius").toString(), QStringLiteral("11px"));
        QCOMPARE(input.value("checkedBackground").toString(), entry.background);
    }
}

APP_TEST_MAIN(TestFormChecksBrowser)
#include "tst_formchecksbrowser.moc"
