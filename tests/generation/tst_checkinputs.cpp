/*
 * Checks the check box, switch and radio button of the second form version by building them,
 * generating their page and comparing the HTML and CSS text with literal expectations. Tests that
 * need a page set up a CheckInputSite, place a form and inputs on it, and only then create a
 * Generation, which collects the element's HTML and the style sheets. The write helper drives that
 * last step and idOf supplies the part of the expected text that depends on the component's uid.
 * Other tests work on the component alone, by serialising it, editing the XML and reading it back.
 * An input is tied to its form by the form uid "f1", so both must be given the same one.
 */
#include "AppTestMain.h"
#include "CheckInputSite.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "HTMLUtils.h"
#include "TestFormV2Input.h"

#include <QDomDocument>

namespace {

// Labels are set and pages generated in this one language; a label set in another language would
// not be the text the generated element is compared with.
const QString LANG = QStringLiteral("fr");

// The uid of the component as its element id and name end.
QString idOf(const DataItemBase *component)
{
    // The uid goes through the same CSS formatting the expected attributes rely on, so the result
    // can be put after "form_input", "field_" and in the label's "for".
    return QStringLiteral("id_") + HTMLUtils::formatCompliantcssId(component->getUID());
}

// The component's HTML written for a run of the type.
QString write(ImageSite::Generation &generation, DataItemFormV2_BaseCheck *input)
{
    // The HTML ends up in the generation's item and the CSS stays in the generation, which is why
    // callers can ask for globalCss() or screenCss() after this call.
    input->generateHtml(&generation.item());
    return generation.item().html();
}

// The XML of a check box of the first data version whose per-language
// records hold the labels.
QString firstVersionXml(const QMap<QString, QString> &labels)
{
    // Starts from what the current class writes and turns it back into the older layout, so the
    // rest of the XML follows the present keys without a stored sample.
    DataItemFormV2_InputCheckBox input;
    // The call is made for its effect and its result is dropped: a record per language has to
    // exist before serialising, because the loop further down fills only the VAL elements it
    // finds.
    for (auto it = labels.begin(); it != labels.end(); ++it)
        input.multilingualData(LangKey(it.key()));
    QDomDocument document;
    document.setContent(input.toString());
    // A QDomElement refers to the node inside the document rather than to a copy, so removing the
    // version here and adding label text below changes what document.toString() returns.
    QDomElement root = document.documentElement();
    root.removeChild(root.firstChildElement(QStringLiteral("comp_version")));
    const QDomNodeList records =
        root.firstChildElement(QStringLiteral("mlng")).elementsByTagName(QStringLiteral("VAL"));
    for (int i = 0; i < records.size(); ++i) {
        QDomElement record = records.at(i).toElement();
        // The label is looked up by the record's own key and not by position, so the order in
        // which the records were written does not matter. A code that is not in the map gets an
        // empty text.
        const QString code = record.firstChildElement(QStringLiteral("key")).text();
        record.firstChildElement(QStringLiteral("label"))
            .appendChild(document.createTextNode(labels.value(code)));
    }
    // An indent of -1 makes Qt add no whitespace at all, so no line breaks or spaces slip in
    // around the texts that the tests compare exactly.
    return document.toString(-1);
}

} // namespace

// The check box, switch and radio button: their data and older files, the
// element each writes for the page and for the editor, the radio groups'
// names and mail labels, and user labels that must stay text.
class TestCheckInputs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the helper type is registered before
    // publishedElement places an input of it.
    void initTestCase() { registerTestFormV2Input(); }

    // Pins the names and order of the stored keys and the class names from which a stored
    // component is created again. Changing either would leave existing projects unreadable or
    // written differently.
    void storedKeysAndClasses()
    {
        DataItemFormV2_InputRadio radio;
        QCOMPARE(radio.radioGroupIndex(), -1);
        const QStringList keys = rootElementNames(radio.toString());
        // Only the tail of the key list is compared, so keys written before these eight may change
        // without touching this test, while a key added after them or moved among them fails it.
        const QStringList own{"resp", "label_name",     "mandatory",         "associatedFormUid",
                              "mlng", "txt_InputLabel", "radio_group_index", "custom_radio_php_value"};
        QCOMPARE(keys.mid(keys.size() - own.size()), own);
        for (const QString &id :
             {QStringLiteral("DataItemFormV2_InputCheckBox"), QStringLiteral("DataItemFormV2_InputSwitch"),
              QStringLiteral("DataItemFormV2_InputRadio")}) {
            // The unique_ptr takes over the new instance, and the null test comes first in the
            // condition so that className() is not called when the id is unknown.
            std::unique_ptr<Serializable> created(Serializable::newInstance(id));
            QVERIFY2(created && created->className() == id, qPrintable(id));
        }
    }

    void newInputs_data()
    {
        // The number selects the component throughout these tests: 0 is the check box, 1 the radio
        // button and 2 the switch. newInputs compares it with checkKind(), so the rows must follow
        // the values of that enumeration.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QSize>("box");
        QTest::newRow("check box") << 0 << "FormV2_CheckBox zone"
                                   << ":/components/form_checkbox_input.png" << QSize(20, 20);
        QTest::newRow("radio button") << 1 << "FormV2 Radio zone"
                                      << ":/components/form_radio_input.png" << QSize(20, 20);
        QTest::newRow("switch") << 2 << "FormV2 Input switch zone"
                                << ":/components/form_input_switch.png" << QSize(38, 20);
    }

    // Follows the path of an input added from the palette: a prototype gives its default content,
    // and a second component is made from that content. The checks are on the second one, so they
    // also show that the values survive the trip.
    void newInputs()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, icon);
        QFETCH(QSize, box);
        std::unique_ptr<DataItemFormV2_BaseCheck> prototype = checkPrototype(kind);
        // Set on the prototype alone. The new input can have "f1" only if the default content
        // carries the form's uid along.
        prototype->setAssociatedFormUid(QStringLiteral("f1"));
        std::unique_ptr<DataItemFormV2_BaseCheck> made = newFromDefaultContent(*prototype, LANG);
        QVERIFY(made);
        QCOMPARE(made->className(), prototype->className());
        QCOMPARE(made->associatedFormUid(), QStringLiteral("f1"));
        QCOMPARE(made->mailLabel(), QStringLiteral("Label of my input field"));
        QCOMPARE(made->inputLabel().toPlainText(LANG), QStringLiteral("My value default"));
        QCOMPARE(int(made->checkKind()), kind);
        QCOMPARE(made->boxSize(), box);
        QCOMPARE(made->minimumSize(), QSizeF(50, 25));
        QCOMPARE(made->defaultSizes(),
                 (QMap<ScreenResponsive, QSize>{{ScreenResponsive("960"), QSize(220, 30)}}));
        // The group index exists on radio buttons only, so the cast skips this check for the other
        // two kinds. A value of -1 means the new button belongs to no group.
        if (auto *radio = dynamic_cast<DataItemFormV2_InputRadio *>(made.get()))
            QCOMPARE(radio->radioGroupIndex(), -1);
        const ComponentDescriptor descriptor = made->descriptor();
        QCOMPARE(descriptor.name, name);
        QCOMPARE(descriptor.icon, icon);
        QCOMPARE(descriptor.sheets.size(), 3);
        QCOMPARE(descriptor.sheets.at(0).icon, icon);
        QCOMPARE(descriptor.sheets.at(1).icon, QStringLiteral(":/components/sheets/form/design_input.png"));
    }

    void firstVersionLabelsMoveOnce_data()
    {
        QTest::addColumn<QString>("label");
        // The empty row matters because an empty label must still replace the text. A move that
        // skipped empty labels would pass the first row and fail this one.
        QTest::newRow("a label is moved into the text") << "A";
        QTest::newRow("an empty label empties the text") << "";
    }

    // Reads a first version file, where the labels sit in the per-language records, and expects
    // them in the input text with the version raised to 2. It then saves and reloads to show that
    // the move is not repeated.
    void firstVersionLabelsMoveOnce()
    {
        QFETCH(QString, label);
        DataItemFormV2_InputCheckBox read;
        // A text is present before reading so that the result can be told apart from a text that
        // was never touched: with the empty label, "fr" has to go from "before" to "".
        read.inputLabel().setPlainText(QStringLiteral("fr"), QStringLiteral("before"));
        QVERIFY(read.fromString(firstVersionXml({{"fr", label}, {"en", "B"}})));
        QCOMPARE(read.componentVersion(), 2);
        QCOMPARE(read.inputLabel().toPlainText(QStringLiteral("fr")), label);
        QCOMPARE(read.inputLabel().toPlainText(QStringLiteral("en")), QStringLiteral("B"));
        // The text now differs from the old label. If reading the saved file moved the label
        // again, "fr" would be back at "A" or empty instead of "changed".
        read.inputLabel().setPlainText(QStringLiteral("fr"), QStringLiteral("changed"));
        const QString written = read.toString();
        DataItemFormV2_InputCheckBox again;
        QVERIFY(again.fromString(written));
        QCOMPARE(again.inputLabel().toPlainText(QStringLiteral("fr")), QStringLiteral("changed"));
        // Reading and writing again must give the same string, so a reload adds, drops and
        // reorders nothing.
        QCOMPARE(again.toString(), written);
    }

    // Takes the two radio keys through reading, saving, reading again and copying, since a key
    // left out of any one of these steps would be lost without an error.
    void radioKeysSurviveAReload()
    {
        DataItemFormV2_InputRadio radio;
        QDomDocument document;
        document.setContent(radio.toString());
        QDomElement root = document.documentElement();
        // The default value is an empty element, so the text is added as a new child node. The
        // group index below already has a text child, and there the value of that child is
        // replaced.
        root.firstChildElement(QStringLiteral("custom_radio_php_value"))
            .appendChild(document.createTextNode(QStringLiteral("kept value")));
        root.firstChildElement(QStringLiteral("radio_group_index"))
            .firstChild()
            .setNodeValue(QStringLiteral("7"));
        // The values "kept value" and 7 both differ from a new radio button's, whose index is -1,
        // so finding them here proves they were read and are not defaults.
        DataItemFormV2_InputRadio read;
        QVERIFY(read.fromString(document.toString(-1)));
        QCOMPARE(read.customPhpValue(), QStringLiteral("kept value"));
        QCOMPARE(read.radioGroupIndex(), 7);
        DataItemFormV2_InputRadio again;
        QVERIFY(again.fromString(read.toString()));
        QCOMPARE(again.customPhpValue(), QStringLiteral("kept value"));
        DataItemFormV2_InputRadio copy;
        copy.copy(again);
        QCOMPARE(copy.customPhpValue(), QStringLiteral("kept value"));
        QCOMPARE(copy.radioGroupIndex(), 7);
    }

    void publishedElement_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("expected");
        // The %1 stands for the component's id, which is not known until the test has placed it.
        // QString::arg replaces each occurrence at once, so the id in "id", "name" and "for" comes
        // from a single call.
        const QString label = QStringLiteral("<label style='font-size:inherit;padding-left: 0.4em;' "
                                             "for=\"form_input%1\">My value default</label>");
        QTest::newRow("check box") << 0 << -1
                                   << "<input tabindex=\"2\"  data-uuid-form=\"f1\" class='trvo-form-input "
                                      "trvo-form-checkbox' type=\"checkbox\" id=\"form_input%1\"  "
                                      "name=\"field_%1\"   required/>" +
                                          label;
        QTest::newRow("switch: a check box with the switch class")
            << 2 << -1
            << "<input tabindex=\"2\"  data-uuid-form=\"f1\" class='trvo-form-input trvo-form-checkbox "
               "switch' "
               "type=\"checkbox\" id=\"form_input%1\"  name=\"field_%1\"   required/>" +
                   label;
        QTest::newRow("radio without group: its own field, the label as value")
            << 1 << -1
            << "<input tabindex=\"2\"  data-uuid-form=\"f1\" class='trvo-form-input trvo-form-checkbox' "
               "type=\"radio\" id=\"form_input%1\"  name=\"field_%1\"  value=\"My value default\"  "
               "required/>" +
                   label;
        // A group replaces the component's id in the name by the form's uid and the group index,
        // here radio_f1_3, while the element id stays its own so that the label still points to
        // this button.
        QTest::newRow("radio of group 3: the group's name")
            << 1 << 3
            << "<input tabindex=\"2\"  data-uuid-form=\"f1\" class='trvo-form-input trvo-form-checkbox' "
               "type=\"radio\" id=\"form_input%1\"  name=\"radio_f1_3\"  value=\"My value default\"  "
               "required/>" +
                   label;
    }

    void publishedElement()
    {
        QFETCH(int, kind);
        QFETCH(int, group);
        QFETCH(QString, expected);
        CheckInputSite site;
        QVERIFY(site.project);
        site.placeForm(QStringLiteral("f1"));
        // Another input of the same form goes on the page first, so that the tested one is the
        // form's second field. That is where the tabindex of 2 in the expected elements comes
        // from.
        auto *first = new TestFormV2Input;
        first->setAssociatedFormUid(QStringLiteral("f1"));
        site.place(first, QPointF(150, 100));
        DataItemFormV2_BaseCheck *input = site.placeCheck(kind, QStringLiteral("f1"), 200);
        if (auto *radio = dynamic_cast<DataItemFormV2_InputRadio *>(input))
            radio->radioGroupIndex() = group;
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        const QString html = write(generation, input);
        // The surrounding "'>" and "</div>" are part of the searched text, so the element must
        // fill its box completely, with nothing before the input or after the label.
        QVERIFY2(html.contains(QStringLiteral("'>") + expected.arg(idOf(input)) + QStringLiteral("</div>")),
                 qPrintable(html));
    }

    void boxCss_data()
    {
        QTest::addColumn<bool>("withForm");
        QTest::newRow("with a form: the form's font size, font and colour") << true;
        QTest::newRow("without form: no font nor colour") << false;
    }

    // Checks where each style goes: layout, colour and font family into the global sheet, the font
    // size into the sheet of each screen. Without the form the layout remains and the font and
    // colour are absent.
    void boxCss()
    {
        QFETCH(bool, withForm);
        CheckInputSite site;
        QVERIFY(site.project);
        if (withForm) {
            DataItemForm *form = site.placeForm(QStringLiteral("f1"));
            form->inputStyles().checkStyle().textColor() = WColorRGBA(QColor(10, 20, 30));
        }
        // The input names form "f1" in both rows. In the second row no such form is on the page,
        // which is the case of a reference that finds nothing.
        DataItemFormV2_BaseCheck *input = site.placeCheck(0, QStringLiteral("f1"), 200);
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        const QString html = write(generation, input);
        const QString global = generation.globalCss();
        QVERIFY2(global.contains(QStringLiteral("display:flex;")), qPrintable(global));
        QVERIFY(global.contains(QStringLiteral("align-items:center;")));
        QVERIFY(!global.contains(QStringLiteral("overflow")));
        QCOMPARE(global.contains(QStringLiteral("color:rgba(10,20,30,1);")), withForm);
        QCOMPARE(global.contains(QStringLiteral("font-family")), withForm);
        for (const QString &screen : {QStringLiteral("320"), QStringLiteral("960")})
            QCOMPARE(generation.screenCss(screen).contains(QStringLiteral("font-size:13px;")), withForm);
        // Without its form the input is still written, but with an empty form identifier. The two
        // spaces after "<input" show that the tabindex is left out as well.
        if (!withForm)
            QVERIFY2(html.contains(QStringLiteral("<input  data-uuid-form=\"\" class=")), qPrintable(html));
    }

    void editorPaintsTheBox_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("customColors");
        QTest::addColumn<QString>("padding");
        // The padding is the width of the box plus the usual 0.4em gap: 20px for the check box and
        // radio button, 38px for the switch. These are the widths newInputs expects from
        // boxSize().
        QTest::newRow("editor, check box: no input, room for the box")
            << 0 << 4 << true << "padding-left:CALC(20px + 0.4em);";
        QTest::newRow("editor, radio: no input, room for the box")
            << 1 << 4 << true << "padding-left:CALC(20px + 0.4em);";
        QTest::newRow("editor, switch: room for the wider box")
            << 2 << 4 << true << "padding-left:CALC(38px + 0.4em);";
        QTest::newRow("editor without custom colours: the input")
            << 0 << 4 << false << "padding-left: 0.4em;";
        QTest::newRow("preview: the input") << 2 << 1 << true << "padding-left: 0.4em;";
        QTest::newRow("publication: the input") << 1 << 3 << true << "padding-left: 0.4em;";
    }

    // The real input is left out only when both conditions hold: the editor's generation type 4
    // and custom colours in the form's check style. In the other rows the input is written and the
    // label keeps its plain padding.
    void editorPaintsTheBox()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(bool, customColors);
        QFETCH(QString, padding);
        CheckInputSite site;
        QVERIFY(site.project);
        site.placeForm(QStringLiteral("f1"))->inputStyles().checkStyle().setCustomColors(customColors);
        DataItemFormV2_BaseCheck *input = site.placeCheck(kind, QStringLiteral("f1"), 200);
        ImageSite::Generation generation(site.project.get(), type, LANG);
        const QString html = write(generation, input);
        // CALC appears in exactly the rows where the editor paints the box itself, so the padding
        // column also tells whether an input element is expected.
        const bool painted = padding.contains(QStringLiteral("CALC"));
        QCOMPARE(html.contains(QStringLiteral("<input ")), !painted);
        QVERIFY2(html.contains(QStringLiteral("<label style='font-size:inherit;") + padding +
                               "' for=\"form_input" + idOf(input) + "\">My value default</label>"),
                 qPrintable(html));
        // Clipping depends on the editor type alone. The row without custom colours has it too,
        // although its input is written.
        QCOMPARE(generation.globalCss().contains(QStringLiteral("overflow:hidden;")), type == 4);
    }

    void namesAndMailLabels_data()
    {
        QTest::addColumn<bool>("withForm");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("formGroups");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mailLabel");
        QTest::newRow("no group: its own field and label") << true << -1 << 0 << "field_%1"
                                                           << "Own label";
        QTest::newRow("group 3: the form's group name and label") << true << 3 << 4 << "radio_f1_3"
                                                                  << "Group 3";
        QTest::newRow("group 2 without form: no form identifier in the name") << false << 2 << 0 << "radio__2"
                                                                              << "Untitled radio button";
        // The index is out of range for a form holding groups 0 and 1. The name is still built
        // from it, and only the mail label falls back to the untitled text.
        QTest::newRow("group 5 beyond the form's two groups: untitled") << true << 5 << 2 << "radio_f1_5"
                                                                        << "Untitled radio button";
    }

    // Two radio buttons with the same index are compared, because sharing one name is what makes a
    // browser treat them as a single choice. The page must then carry the same name that
    // phpFieldName() returns.
    void namesAndMailLabels()
    {
        QFETCH(bool, withForm);
        QFETCH(int, group);
        QFETCH(int, formGroups);
        QFETCH(QString, name);
        QFETCH(QString, mailLabel);
        CheckInputSite site;
        QVERIFY(site.project);
        DataItemForm *form = withForm ? site.placeForm(QStringLiteral("f1")) : nullptr;
        // A row without a form must ask for zero groups, as the loop body uses the form pointer.
        // The labels carry their position counted from 0, so four groups give "Group 0" to "Group
        // 3" and index 3 finds the last.
        for (int i = 0; i < formGroups; ++i) {
            FormRadioGroupProperty entry;
            entry.setMailLabel(QStringLiteral("Group %1").arg(i));
            form->inputStyles().radioGroups().append(entry);
        }
        auto *radio = static_cast<DataItemFormV2_InputRadio *>(site.placeCheck(1, QStringLiteral("f1"), 200));
        auto *other = static_cast<DataItemFormV2_InputRadio *>(site.placeCheck(1, QStringLiteral("f1"), 300));
        radio->radioGroupIndex() = group;
        other->radioGroupIndex() = group;
        radio->setMailLabel(QStringLiteral("Own label"));
        // replace() is used rather than arg() because the group names have no %1, and arg() warns
        // when there is no place marker. It changes the string, hence the copy.
        const QString expectedName = QString(name).replace(QStringLiteral("%1"), idOf(radio));
        QCOMPARE(radio->phpFieldName(form), expectedName);
        QCOMPARE(radio->fieldLabel(site.home()), mailLabel);
        // With index -1 each button takes its name from its own uid, so the names must differ.
        // From index 0 on they must be equal.
        QCOMPARE(other->phpFieldName(form) == radio->phpFieldName(form), group >= 0);
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        QVERIFY(write(generation, radio)
                    .contains(QStringLiteral(" name=\"") + expectedName + QStringLiteral("\" ")));
    }

    void labelsStayText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("markup and quotes in a radio's label") << 1 << "<b>Yes \"sir\"</b> & co"
                                                              << "Yes &quot;sir&quot; &amp; co";
        // "%2" looks like a place marker of QString::arg. The row fails if the label is inserted
        // into a template that is then filled with further arguments.
        QTest::newRow("a percent sequence in a radio's label") << 1 << "50%2 off"
                                                               << "50%2 off";
        // The element's class and style attributes are delimited by single quotes, so a single
        // quote in a label has to be written as an entity too.
        QTest::newRow("an attribute-closing label of a check box") << 0 << "x' onmouseover='alert(1)"
                                                                   << "x&#39; onmouseover=&#39;alert(1)";
    }

    void labelsStayText()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        CheckInputSite site;
        QVERIFY(site.project);
        site.placeForm(QStringLiteral("f1"));
        DataItemFormV2_BaseCheck *input = site.placeCheck(kind, QStringLiteral("f1"), 200);
        input->inputLabel().setPlainText(LANG, typed);
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        const QString html = write(generation, input);
        QVERIFY2(html.contains(QStringLiteral("\">") + written + QStringLiteral("</label>")),
                 qPrintable(html));
        // A radio button repeats its label as the value to be submitted, so the escaped text must
        // appear there as well. The check box writes no value attribute with it.
        QCOMPARE(html.contains(QStringLiteral(" value=\"") + written + QStringLiteral("\" ")), kind == 1);
        QVERIFY(html.contains(QStringLiteral(" name=\"field_") + idOf(input) + QStringLiteral("\" ")));
        QVERIFY(!html.contains(QStringLiteral("<b>")));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// class definition, for the test to link.
APP_TEST_MAIN(TestCheckInputs)
#include "tst_checkinputs.moc"
