/*
 * Tests a form and its inputs from stored data to generated page. The data tests write forms to
 * XML and read them back, among them one without a version whose texts have to move to their newer
 * place. The page tests build a small site, place forms and inputs on its home page, and compare
 * the HTML and CSS generated or the form and inputs found. Forms and inputs are tied together by
 * an identifier, the one given to placeForm and placeInput, with the first form of the page as the
 * fallback. Each page test builds its own site, so nothing placed carries over.
 */
#include "AppTestMain.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_LineEdit.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/LangKey.h"
#include "FormV2Site.h"
#include "HTMLUtils.h"
#include "Project/Screens/ScreenScaleRequest.h"

#include <QDomDocument>
#include <QRegularExpression>

namespace {

const QString LANG = QStringLiteral("fr");

// The XML of a form of the first data version whose per-language records
// ("en" and "fr") hold the button's texts and the message.
QString firstVersionFormXml()
{
    // The older XML is made from a current form, so that everything but the version and the texts
    // has the form's present structure.
    DataItemForm form;
    // Called for its side effect: asking for a language's data creates its record, and the result
    // is not needed. Without the two calls there would be no records to fill in below.
    form.multilingualData(LangKey(QStringLiteral("en")));
    form.multilingualData(LangKey(QStringLiteral("fr")));
    QDomDocument document;
    document.setContent(form.toString());
    QDomElement root = document.documentElement();
    // A file without this element counts as one of the first version, and that is what makes the
    // reading convert it.
    root.removeChild(root.firstChildElement(QStringLiteral("comp_version")));
    const QDomNodeList records =
        root.firstChildElement(QStringLiteral("mlng")).elementsByTagName(QStringLiteral("VAL"));
    // The node list is live and follows changes to the document, but the loop adds text nodes
    // only, so the number of VAL elements stays the same while it runs.
    for (int i = 0; i < records.size(); ++i) {
        QDomElement record = records.at(i).toElement();
        const QString code = record.firstChildElement(QStringLiteral("key")).text();
        QDomElement core = record.firstChildElement(QStringLiteral("core_datas"));
        // The label and tooltip lie inside the record's core_datas element, the message directly
        // in the record. The language code is added to each text, as in "Envoyer fr", so a text
        // that ended up under the wrong language would be noticed.
        const QList<QPair<QDomElement, QString>> texts{
            {core.firstChildElement(QStringLiteral("label")), QStringLiteral("Envoyer ") + code},
            {core.firstChildElement(QStringLiteral("tooltip")), QStringLiteral("Astuce ") + code},
            {record.firstChildElement(QStringLiteral("mess_sucess")), QStringLiteral("Merci ") + code}};
        // Copying the pair is harmless: a QDomElement refers to its node, so appending to the copy
        // changes the document itself.
        for (auto text : texts)
            text.first.appendChild(document.createTextNode(text.second));
    }
    // An indent of -1 writes no white space between the elements, so no line breaks can be mixed
    // into the texts.
    return document.toString(-1);
}

} // namespace

// The second-generation form's data (keys, older files, a new form), its
// send button and scoped check-input CSS, the inputs it lists in keyboard
// order and how an input finds its form.
class TestFormComponent : public QObject
{
    Q_OBJECT

private slots:
    void storedKeysInOrder()
    {
        DataItemForm form;
        const QStringList keys = rootElementNames(form.toString());
        const QStringList own{
            "resp", "mlng", "button_core", "CommonFormStyleDatas", "send_props", "txt_message_sucess"};
        // Compares the end of the list only: the form's own keys must come last and in this order,
        // while the keys before them may change without breaking the test.
        QCOMPARE(keys.mid(keys.size() - own.size()), own);
        QCOMPARE(rootElementNames(form.sendProps().toString()),
                 (QStringList{"field_from", "field_to", "field_mail_object", "type_send", "custom_php",
                              "sync_instance"}));
        for (const QString &id : {QStringLiteral("DataItemForm"), QStringLiteral("DataResponsiveForm"),
                                  QStringLiteral("DataMultiLingualForm")}) {
            // Creates an object from nothing but its class name, which works only if the class is
            // registered under that name. The pointer is tested before className() is called, so a
            // missing class gives a failed check and not a crash.
            std::unique_ptr<Serializable> created(Serializable::newInstance(id));
            QVERIFY2(created && created->className() == id, qPrintable(id));
        }
        QVERIFY(!form.core().overState().enabled());
        // A form that was only constructed has version 1. It becomes 2 with the first reading, as
        // the next two tests show.
        QCOMPARE(form.componentVersion(), 1);
    }

    void firstVersionTextsMoveOnce()
    {
        const QString xml = firstVersionFormXml();
        // Makes sure that the input really is without a version; otherwise the test could pass
        // without any conversion having taken place.
        QVERIFY(!rootElementNames(xml).contains(QStringLiteral("comp_version")));
        DataItemForm read;
        QVERIFY(read.fromString(xml));
        QCOMPARE(read.componentVersion(), 2);
        for (const QString &code : {QStringLiteral("en"), QStringLiteral("fr")}) {
            QCOMPARE(read.core().texts().label().toPlainText(code), QStringLiteral("Envoyer ") + code);
            QCOMPARE(read.core().texts().tooltip().toPlainText(code), QStringLiteral("Astuce ") + code);
            QCOMPARE(read.successMessage().toPlainText(code), QStringLiteral("Merci ") + code);
        }
        // Written and read again: version 2, nothing converted a second time.
        read.core().texts().label().setPlainText(QStringLiteral("fr"), QStringLiteral("changed"));
        // The changed label is what tells a plain reading from a repeated conversion: it has to
        // come back as "changed" and not as "Envoyer fr". Comparing the two written texts then
        // covers the rest of the data.
        const QString written = read.toString();
        DataItemForm again;
        QVERIFY(again.fromString(written));
        QCOMPARE(again.core().texts().label().toPlainText(QStringLiteral("fr")), QStringLiteral("changed"));
        QCOMPARE(again.toString(), written);
    }

    void aNewFormIsASendButton()
    {
        std::unique_ptr<DataItemForm> form = fromDefaultContent(DataItemForm(), LANG);
        QVERIFY(form);
        // The first reading of a new form ran the conversion on its empty map.
        QCOMPARE(form->componentVersion(), 2);
        QCOMPARE(form->core().texts().label().toPlainText(LANG), QStringLiteral("Send form"));
        const StateButtonProperty &normal = form->core().normalState();
        QCOMPARE(normal.pictoType(), int(StateButtonProperty::PICTO_VECTOR));
        QCOMPARE(normal.svgPicto().type(), 1);
        QCOMPARE(normal.svgPicto().key(), QStringLiteral("paper-plane"));
        QCOMPARE(normal.svgPicto().subKey(), QStringLiteral("solid"));
        for (const QString &screen : {QStringLiteral("320"), QStringLiteral("960"), QStringLiteral("1440")})
            QCOMPARE(normal.pictoSizeForScreen(screen), 17);
        // Only the 960 screen has a size at the start, 165 by 28 pixels; the map must hold no
        // entry for any other screen.
        QCOMPARE(form->defaultSizes(),
                 (QMap<ScreenResponsive, QSize>{{ScreenResponsive("960"), QSize(165, 28)}}));
        QVERIFY(!form->scaleFonts(ScreenScaleRequest()));
        QVERIFY(!form->supportsFeature(DataItemBase::FEATURE_FLOATING_MODE));
        const ComponentDescriptor descriptor = form->descriptor();
        QCOMPARE(descriptor.name, QStringLiteral("Form button zone"));
        QCOMPARE(descriptor.icon, QStringLiteral(":/components/button.png"));
    }

    void sendButtonElement()
    {
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        DataItemForm *form = placeForm(site, QStringLiteral("form_a"), LANG);
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        form->generateHtml(&generation.item());
        const QString html = generation.item().html();
        // The outer element has the class of compVisId, the inner one a class list that starts
        // with compId and ends with trvoRipple. The anchors at both ends allow nothing around the
        // two elements, while the part around the label stays open. The form's identifier must
        // appear in the click handler, since that is how the script knows which form to send.
        const QString element =
            QStringLiteral("^<div class=\"%1\"><div  onclick=\"javascript:TrvoFormV2.send\\('form_a'\\)\"  "
                           "class='%2[^']* trvoRipple'>.*Send form.*</div></div>$")
                .arg(generation.item().compVisId(), generation.item().compId());
        // The dot has to match line breaks as well, because the button's markup may run over
        // several lines.
        QVERIFY2(QRegularExpression(element, QRegularExpression::DotMatchesEverythingOption)
                     .match(html)
                     .hasMatch(),
                 qPrintable(html));
    }

    void checkInputCss_data()
    {
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<bool>("customColors");
        QTest::newRow("one form: one block scoped to its inputs") << QStringList{"form_a"} << true;
        QTest::newRow("two forms: two scoped blocks") << QStringList{"form_a", "form_b"} << true;
        QTest::newRow("custom colours off: none") << QStringList{"form_a"} << false;
    }

    void checkInputCss()
    {
        QFETCH(QStringList, forms);
        QFETCH(bool, customColors);
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        // One generation serves all forms of the row, so the CSS of each is added to the same
        // extraCss(). Each form still gets an item context of its own in the loop.
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        for (const QString &identifier : forms) {
            DataItemForm *form = placeForm(site, identifier, LANG);
            form->inputStyles().checkStyle().setCustomColors(customColors);
            ItemGenerationContext item(&generation.components());
            form->generateHtml(&item);
        }
        const QString css = generation.components().extraCss();
        // With custom colours off the CSS has to be completely empty, which leaves no blocks to
        // look at.
        if (!customColors) {
            QCOMPARE(css, QString());
            return;
        }
        // Each block starts with @supports, so the first piece of the split is what comes before
        // the first block and is dropped. Two forms leave two pieces, and piece i belongs to form
        // i because the forms were generated in that order.
        const QStringList blocks = css.split(QStringLiteral("@supports")).mid(1);
        QCOMPARE(blocks.size(), forms.size());
        for (int i = 0; i < forms.size(); ++i) {
            const QString block = blocks.at(i);
            // The form's identifier is part of the selector, which keeps the colours of one form
            // away from the inputs of another on the same page.
            const QString selector = QStringLiteral(".trvo-form-input[data-uuid-form='%1']").arg(forms.at(i));
            QVERIFY2(block.contains(selector + QStringLiteral("[type='checkbox'], ") + selector +
                                    QStringLiteral("[type='radio'] {")),
                     qPrintable(block));
            // Double braces left over would mean that a placeholder of the CSS template was not
            // filled in.
            QVERIFY(!block.contains(QStringLiteral("{{")));
            QVERIFY(block.contains(QStringLiteral("--active: rgba(57,120,252,1);")));
            QVERIFY(block.contains(QStringLiteral("--border: rgba(55,120,252,1);")));
            QVERIFY(block.contains(QStringLiteral("--background: rgba(255,255,255,1);")));
            // The main colour at 30 % opacity, in the 8-bit alpha of CSS colours (77 / 255).
            QVERIFY(block.contains(QStringLiteral("--focus: 2px rgba(57,120,252,0.302);")));
            // The end of the block is checked too, so that its last rule is also scoped to the
            // form and nothing but white space follows it.
            QVERIFY(block.trimmed().endsWith(
                selector + QStringLiteral(" *:before, *:after {\n  box-sizing: border-box;\n}")));
        }
    }

    void inputsInKeyboardOrder_data()
    {
        QTest::addColumn<QList<QPointF>>("widest");
        QTest::addColumn<QList<QPointF>>("narrowest");
        QTest::addColumn<QList<int>>("order");
        // Both inputs have their centre at 100 on the widest screen, so the smaller x of 150 puts
        // the second input first. On the narrowest screen the first input is higher, 50 against
        // 90, which must not count.
        QTest::newRow("equal tops: left first") << QList<QPointF>{{400, 100}, {150, 100}}
                                                << QList<QPointF>{{100, 50}, {100, 90}} << QList<int>{1, 0};
        // The two screens disagree here: the first input is at 300 on the widest and at 10 on the
        // narrowest. The widest decides, so it comes second.
        QTest::newRow("lower on the widest screen, higher on the narrowest: later")
            << QList<QPointF>{{150, 300}, {150, 100}} << QList<QPointF>{{100, 10}, {100, 200}}
            << QList<int>{1, 0};
        QTest::newRow("top to bottom")
            << QList<QPointF>{{150, 100}, {150, 200}, {150, 300}} << QList<QPointF>{} << QList<int>{0, 1, 2};
    }

    void inputsInKeyboardOrder()
    {
        QFETCH(QList<QPointF>, widest);
        QFETCH(QList<QPointF>, narrowest);
        QFETCH(QList<int>, order);
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        DataItemForm *form = placeForm(site, QStringLiteral("form_a"), LANG);
        QList<DataItemFormV2_LineEdit *> inputs;
        for (int i = 0; i < widest.size(); ++i) {
            QMap<QString, QPointF> centres{{"960", widest.at(i)}};
            // The list for the narrowest screen may be shorter or empty, as in the last row; such
            // inputs get a centre for the 960 screen only.
            if (i < narrowest.size())
                centres.insert(QStringLiteral("320"), narrowest.at(i));
            inputs << placeInput<DataItemFormV2_LineEdit>(site, QStringLiteral("form_a"), centres, LANG);
        }
        // The order column holds positions in the list of placed inputs. They are turned into
        // UIDs, since these are what the form's list is compared by.
        QStringList expected;
        for (int index : order)
            expected << inputs.at(index)->getUID();
        QCOMPARE(inputUids(form->inputsOfForm(site.project->homePage())), expected);

        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        // The index counts from 0 and the tab index from 1, so the first input in keyboard order
        // gives 0 here and tabindex 1 below.
        QCOMPARE(form->inputIndex(&generation.item(), inputs.at(order.first())), 0);
        QCOMPARE(
            DataItemForm::tabIndexAttribute(form->inputIndex(&generation.item(), inputs.at(order.first()))),
            QStringLiteral("tabindex=\"1\" "));
    }

    void tabIndexAttribute_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("attribute");
        // The attribute ends with a blank so that the next one can follow it directly. The index
        // -1, which inputIndex() returns for an input of another form, gives an empty text and so
        // leaves the input without a tab index.
        QTest::newRow("first input: tab index 1") << 0 << "tabindex=\"1\" ";
        QTest::newRow("third input: tab index 3") << 2 << "tabindex=\"3\" ";
        QTest::newRow("not an input of the form: nothing") << -1 << "";
    }

    void tabIndexAttribute()
    {
        QFETCH(int, index);
        QFETCH(QString, attribute);
        QCOMPARE(DataItemForm::tabIndexAttribute(index), attribute);
    }

    // Two inputs name no form of the page, one with an unknown identifier and one with none. Both
    // go to the first form placed, so the form with no input of its own ends up with two, and the
    // second form keeps just the one that names it.
    void anInputBelongsToTheFormItsHtmlNames()
    {
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        DataItemForm *first = placeForm(site, QStringLiteral("form_a"), LANG);
        DataItemForm *second = placeForm(site, QStringLiteral("form_b"), LANG);
        DataItemFormV2_LineEdit *own = placeInput<DataItemFormV2_LineEdit>(
            site, QStringLiteral("form_b"), {{"960", QPointF(150, 100)}}, LANG);
        DataItemFormV2_LineEdit *orphan = placeInput<DataItemFormV2_LineEdit>(
            site, QStringLiteral("gone"), {{"960", QPointF(150, 200)}}, LANG);
        DataItemFormV2_LineEdit *unnamed =
            placeInput<DataItemFormV2_LineEdit>(site, QString(), {{"960", QPointF(150, 300)}}, LANG);
        BasePage *page = site.project->homePage();
        QCOMPARE(inputUids(first->inputsOfForm(page)), (QStringList{orphan->getUID(), unnamed->getUID()}));
        QCOMPARE(inputUids(second->inputsOfForm(page)), QStringList{own->getUID()});
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        // The input belongs to the first form, so the second has no position for it and returns
        // -1.
        QCOMPARE(second->inputIndex(&generation.item(), orphan), -1);
    }

    void findAssociatedForm_data()
    {
        QTest::addColumn<QString>("formUid");
        QTest::addColumn<int>("forms");
        QTest::addColumn<int>("expected");
        // Identifiers count from 1 and the expected index from 0, so form_2 is at index 1. An
        // expected value of -1 stands for a null pointer.
        QTest::newRow("its identifier: that form") << "form_2" << 3 << 1;
        QTest::newRow("an unknown identifier: the first form") << "gone" << 3 << 0;
        QTest::newRow("no identifier: the first form") << "" << 2 << 0;
        QTest::newRow("no form on the page: none") << "form_1" << 0 << -1;
    }

    void findAssociatedForm()
    {
        QFETCH(QString, formUid);
        QFETCH(int, forms);
        QFETCH(int, expected);
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        QList<DataItemForm *> placed;
        for (int i = 1; i <= forms; ++i)
            placed << placeForm(site, QStringLiteral("form_%1").arg(i), LANG);
        DataItemFormV2_LineEdit *input =
            placeInput<DataItemFormV2_LineEdit>(site, formUid, {{"960", QPointF(10, 10)}}, LANG);
        // The test for a negative index has to come before the list is accessed, as at(-1) is not
        // a valid call.
        QCOMPARE(input->findAssociatedForm(site.project->homePage()),
                 expected < 0 ? nullptr : placed.at(expected));
        // Without a page there is nothing to search, and the result is null even if forms exist in
        // the site.
        QCOMPARE(input->findAssociatedForm(nullptr), nullptr);
    }

    void inputWriterContract_data()
    {
        QTest::addColumn<bool>("withForm");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("box");
        // The two blanks before data-uuid-form come from the tab index attribute, which ends with
        // a blank, and from one more blank that is written in any case. In the row without a form,
        // the attribute is empty and the blanks around it remain.
        QTest::newRow("with its form: tab order, identifier, the form's font size and font")
            << true << "<input type='text' tabindex=\"1\"  data-uuid-form=\"form_a\" "
            << "font-size:13px;height:30px !important;max-height:30px !important;width:220px !important;";
        QTest::newRow("no form on the page: empty identifier, only the size")
            << false << "<input type='text'  data-uuid-form=\"\" "
            << "height:30px !important;max-height:30px !important;width:220px !important;";
    }

    void inputWriterContract()
    {
        QFETCH(bool, withForm);
        QFETCH(QString, attributes);
        QFETCH(QString, box);
        ImageSite site({"960"});
        QVERIFY(site.project);
        if (withForm)
            placeForm(site, QStringLiteral("form_a"), LANG);
        // The input is placed without an identifier, yet the first row expects form_a in its HTML:
        // what is written is the identifier of the form found, not the one stored.
        auto *input =
            placeInput<DataItemFormV2_LineEdit>(site, QString(), {{"960", QPointF(150, 100)}}, LANG);
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        input->generateHtml(&generation.item());
        const QString html = generation.item().html();
        QVERIFY2(html.contains(QStringLiteral("<div class='%1").arg(generation.item().compId())),
                 qPrintable(html));
        QVERIFY2(html.contains(attributes), qPrintable(html));
        // The name is made from the input's UID in a form that is valid as a CSS id. It is the
        // same name that phpFieldName() gives, as the last test shows.
        QVERIFY2(html.contains(QStringLiteral("name=\"field_id_%1\" ")
                                   .arg(HTMLUtils::formatCompliantcssId(input->getUID()))),
                 qPrintable(html));
        QCOMPARE(generation.screenCss("960", "input"), box);
        // The font rules come from the form's style and are the same on each screen, so they are
        // in the global CSS. An input without a form must have neither of them.
        const QString font = generation.globalCss("input");
        QCOMPARE(font.contains(QLatin1String("font-family:")), withForm);
        QCOMPARE(font.contains(QLatin1String("color:rgba(0,0,0,1);")), withForm);
    }

    void phpFieldName()
    {
        DataItemFormV2_LineEdit input;
        // The name depends on the input alone, so it can be asked for without a page.
        QCOMPARE(input.phpFieldName(nullptr),
                 QStringLiteral("field_id_") + HTMLUtils::formatCompliantcssId(input.getUID()));
        QVERIFY(input.isMandatory());
        // The blank at the start lets the attribute be added directly behind another one.
        QCOMPARE(input.requiredAttribute(), QStringLiteral(" required"));
        QCOMPARE(input.maxChars(), 256);
        const QStringList keys = rootElementNames(input.toString());
        // The input's own keys start at "resp". Counting from there, the comparison doesn't depend
        // on how many keys come before it, nor on those that follow these four.
        QCOMPARE(keys.mid(keys.indexOf(QStringLiteral("resp")), 4),
                 (QStringList{"resp", "label_name", "mandatory", "associatedFormUid"}));
    }
};

APP_TEST_MAIN(TestFormComponent)
#include "tst_formcomponent.moc"
