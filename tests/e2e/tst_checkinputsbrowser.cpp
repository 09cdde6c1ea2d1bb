/*
 * Builds a small site with one form, publishes it to a local folder and checks in headless
 * Chromium how its check boxes, switches and radio buttons behave. CheckSite holds the open
 * project and its form; a test places inputs on the home page, then asks for the page to be shown,
 * and what it reads back is JSON keyed by each input's element id. Inputs have to be placed and
 * configured before showHome, because that call publishes the site as it then stands.
 */
#include "../generation/CheckInputSite.h"
#include "AppTestMain.h"
#include "HTMLUtils.h"
#include "LocalPublicationFixture.h"
#include "Project/Page.h"
#include "PublishedHomeScript.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString LANG = QStringLiteral("fr");

// The end-to-end site open for publication to a local folder, on the 960
// screen only, with a form at the bottom of its home page.
struct CheckSite
{
    // When the project can't be opened the constructor returns early and form stays null, so a
    // test has to check project before it calls placeCheck, which reads the form's id.
    CheckSite()
    {
        project =
            openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
        if (!project)
            return;
        setWorkScreens(project.get(), {"960"});
        form = newFromDefaultContent(DataItemForm(), LANG).release();
        form->setUuidSendButton(QStringLiteral("f1"));
        place(form, QPointF(200, 700));
    }

    // A check input of the kind added from the form's tab, with the label,
    // at that height.
    DataItemFormV2_BaseCheck *placeCheck(int kind, const QString &label, double y)
    {
        // The prototype only serves as a template: newFromDefaultContent makes the item that is
        // placed. The form's id is therefore set on the prototype first. The tests use kind 0 for
        // a check box, 1 for a radio button and 2 for a switch.
        std::unique_ptr<DataItemFormV2_BaseCheck> prototype = checkPrototype(kind);
        prototype->setAssociatedFormUid(form->uuidSendButton());
        DataItemFormV2_BaseCheck *input = newFromDefaultContent(*prototype, LANG).release();
        input->inputLabel().setPlainText(LANG, label);
        place(input, QPointF(200, y));
        return input;
    }

    // Gives the component a 300 by 30 box on the 960 screen and adds it to the home page. Callers
    // have released it from its unique_ptr, so nothing in this struct deletes it.
    void place(DataItemBase *component, const QPointF &centre)
    {
        DataResponsiveComp *record =
            component->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("960"))));
        record->geometry().setSize(QSize(300, 30));
        record->geometry().setPos(centre);
        project->homePage()->pageData()->items().append(component);
    }

    // Saves the home page, publishes the site and runs the page script on
    // the home page served over loopback, clicking the labels of the inputs.
    PageScriptRun showHome(const QStringList &clicks)
    {
        // The ids travel as one comma-separated argument, in click order, so an id can't contain a
        // comma.
        return runOnPublishedHome(project.get(), QStringLiteral(E2E_NODE_MODULES),
                                  QFINDTESTDATA("check_inputs_page.js"), {clicks.join(QLatin1Char(','))});
    }

    // Members are destroyed in reverse order, so the project goes before the two folders it works
    // in, and the home goes last.
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project;
    // Not owned here; placed on the home page by the constructor.
    DataItemForm *form = nullptr;
};

QString elementId(const DataItemBase *input)
{
    // Has to match the id written in the published page, since the tests use it both to click and
    // to look up results.
    return QStringLiteral("form_inputid_") + HTMLUtils::formatCompliantcssId(input->getUID());
}

} // namespace

// Check boxes, switches and radio buttons of a form published to a local
// folder and used in headless Chromium.
class TestCheckInputsBrowser : public QObject
{
    Q_OBJECT

private slots:
    void labelsToggleTheirInputs();
    void labelsStayText_data();
    void labelsStayText();
};

// Clicking a label toggles its input; the two radio buttons of group 3
// share one name, so only the last chosen stays checked.
void TestCheckInputsBrowser::labelsToggleTheirInputs()
{
    // Checked before the site is built, so a missing package is reported as such rather than as a
    // page failure.
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    CheckSite site;
    QVERIFY(site.project);
    DataItemFormV2_BaseCheck *box = site.placeCheck(0, QStringLiteral("Newsletter"), 100);
    DataItemFormV2_BaseCheck *toggle = site.placeCheck(2, QStringLiteral("Dark mode"), 160);
    // The cast isn't checked at run time: it relies on kind 1 giving a radio button.
    auto *first = static_cast<DataItemFormV2_InputRadio *>(site.placeCheck(1, QStringLiteral("Tea"), 220));
    auto *second =
        static_cast<DataItemFormV2_InputRadio *>(site.placeCheck(1, QStringLiteral("Coffee"), 280));
    // Set after placing but before showHome, so the published page has both buttons in group 3.
    first->radioGroupIndex() = 3;
    second->radioGroupIndex() = 3;

    // The box comes first and last, so the fifth click has to undo the first.
    const PageScriptRun page = site.showHome(
        {elementId(box), elementId(toggle), elementId(first), elementId(second), elementId(box)});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    QVERIFY2(page.result.value("problems").toArray().isEmpty(), output.constData());
    const QJsonObject inputs = page.result.value("inputs").toObject();
    QCOMPARE(inputs.size(), 4);
    const QJsonObject shownBox = inputs.value(elementId(box)).toObject();
    QCOMPARE(shownBox.value("type").toString(), QStringLiteral("checkbox"));
    QCOMPARE(shownBox.value("label").toString(), QStringLiteral("Newsletter"));
    QCOMPARE(shownBox.value("checked").toBool(), false);
    const QJsonObject shownToggle = inputs.value(elementId(toggle)).toObject();
    QCOMPARE(shownToggle.value("type").toString(), QStringLiteral("checkbox"));
    // A switch has the type of a check box, so only its class tells them apart. Splitting on
    // spaces asks for the whole word among the classes.
    QVERIFY(shownToggle.value("className").toString().split(' ').contains(QStringLiteral("switch")));
    const QJsonObject shownFirst = inputs.value(elementId(first)).toObject();
    const QJsonObject shownSecond = inputs.value(elementId(second)).toObject();
    QCOMPARE(shownFirst.value("type").toString(), QStringLiteral("radio"));
    // Saving names the form as the page stores it.
    const QString groupName = QStringLiteral("radio_") + site.form->uuidSendButton() + QStringLiteral("_3");
    QCOMPARE(shownFirst.value("name").toString(), groupName);
    QCOMPARE(shownSecond.value("name").toString(), groupName);
    QCOMPARE(shownFirst.value("value").toString(), QStringLiteral("Tea"));
    QCOMPARE(shownSecond.value("value").toString(), QStringLiteral("Coffee"));

    const QJsonArray clicks = page.result.value("afterClicks").toArray();
    QCOMPARE(clicks.size(), 5);
    // Ids checked after the given click, counted from 0. The lists are compared with their order,
    // which is the order of placing: box, toggle, first, second.
    auto checked = [&](int step) {
        QStringList ids;
        for (const QJsonValue &id : clicks.at(step).toArray())
            ids << id.toString();
        return ids;
    };
    QCOMPARE(checked(0), QStringList{elementId(box)});
    QCOMPARE(checked(1), (QStringList{elementId(box), elementId(toggle)}));
    QCOMPARE(checked(2), (QStringList{elementId(box), elementId(toggle), elementId(first)}));
    // Choosing the second radio button drops the first, while the box and the switch keep their
    // state.
    QCOMPARE(checked(3), (QStringList{elementId(box), elementId(toggle), elementId(second)}));
    QCOMPARE(checked(4), (QStringList{elementId(toggle), elementId(second)}));
}

void TestCheckInputsBrowser::labelsStayText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("markup and quotes: the text alone") << "<b>Yes \"sir\"</b> & co"
                                                       << "Yes \"sir\" & co";
    // "%2" is also a place marker for QString::arg, so a label put through a further arg call
    // could lose it.
    QTest::newRow("a percent sequence stays as typed") << "50%2 off"
                                                       << "50%2 off";
    // The label has quotes but no tags, so it has to come back whole, as plain text.
    QTest::newRow("a label closing the attribute runs nothing")
        << "x\" onfocus=\"window.injected=true\" autofocus=\""
        << "x\" onfocus=\"window.injected=true\" autofocus=\"";
    // Only the tags go; the text between them stays and joins "ok".
    QTest::newRow("a script element runs nothing") << "<script>window.injected=true</script>ok"
                                                   << "window.injected=trueok";
}

// A radio button posts and shows its label as typed, without its tags, and
// nothing in a label runs.
void TestCheckInputsBrowser::labelsStayText()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    CheckSite site;
    QVERIFY(site.project);
    DataItemFormV2_BaseCheck *radio = site.placeCheck(1, typed, 100);

    const PageScriptRun page = site.showHome({elementId(radio)});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    QVERIFY2(page.result.value("problems").toArray().isEmpty(), output.constData());
    const QJsonObject inputs = page.result.value("inputs").toObject();
    QCOMPARE(inputs.size(), 1);
    const QJsonObject input = inputs.value(elementId(radio)).toObject();
    QCOMPARE(input.value("value").toString(), shown);
    QCOMPARE(input.value("label").toString(), shown);
    // mid(10) drops "form_input" and keeps "id_" with the uid, so "form_inputid_X" gives the name
    // "field_id_X". With no group index set, the name comes from the input itself.
    QCOMPARE(input.value("name").toString(), QStringLiteral("field_") + elementId(radio).mid(10));
    QCOMPARE(page.result.value("afterClicks").toArray().at(0).toArray().size(), 1);
    QVERIFY2(!page.result.value("injected").toBool(), output.constData());
}

// The moc include below is needed because a class with Q_OBJECT is defined in a .cpp file.
APP_TEST_MAIN(TestCheckInputsBrowser)
#include "tst_checkinputsbrowser.moc"
