/*
 * Runs the same kinds of checks on two input classes: a Kind or a class name picks the class, and
 * the test then reads the settings of a new input or generates its HTML and CSS. Expected markup
 * and styles are data rows, and checkElement compares a whole element inside its box. Where a row
 * asks for a form, it is placed before the input, and its line-edit style supplies the font of
 * both kinds. The last test starts from XML of data version 1 and follows the placeholders from
 * the per-language records into the input's own multi-language text.
 */
#include "AppTestMain.h"
#include "ComponentItems/Forms/DataItemFormV2_InputLargeText.h"
#include "ComponentItems/Forms/DataItemFormV2_LineEdit.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "FormV2Site.h"
#include "HTMLUtils.h"

#include <QDomDocument>

namespace {

// Forms, inputs and generation share this language, so the default texts are stored under the code
// that is later published.
const QString LANG = QStringLiteral("fr");
// Holds a double quote, a less-than sign, an ampersand and an apostrophe. The constant below is
// the same text with those four written as entities.
const QString HOSTILE = QStringLiteral("a\"b<c&'");
const QString HOSTILE_ATTRIBUTE = QStringLiteral("a&quot;b&lt;c&amp;&#39;");

// Data rows carry the kind as an int, which QTest columns accept without further declaration, and
// the tests cast it back.
enum class Kind { LineEdit, LargeText };

// A new input of the kind placed on "960" (and "320") from the tab of the
// form named, or the palette's when empty.
DataItemFormV2Input *placeInputOf(Kind kind, ImageSite &site, const QString &formUid)
{
    // Only centres are given, no sizes. The CSS rows therefore expect the default size on both
    // screens, for example 220 x 30 for the one-line input.
    const QMap<QString, QPointF> centres{{"960", QPointF(200, 100)}, {"320", QPointF(100, 100)}};
    // placeInput is a template and needs its class at compile time, so this branch turns the
    // run-time kind into one of two instances.
    if (kind == Kind::LineEdit)
        return placeInput<DataItemFormV2_LineEdit>(site, formUid, centres, LANG);
    return placeInput<DataItemFormV2_InputLargeText>(site, formUid, centres, LANG);
}

SmtMultiLangTextItem &placeholderOf(DataItemFormV2Input *input)
{
    // An input that is not a line edit is taken for the multi-line one without a check. Callers
    // must pass one of these two classes and not null, and a third kind would need a branch of its
    // own.
    if (auto *lineEdit = dynamic_cast<DataItemFormV2_LineEdit *>(input))
        return lineEdit->placeholder();
    return static_cast<DataItemFormV2_InputLargeText *>(input)->placeholder();
}

// The XML of an input of the first data version whose per-language records
// ("en" and "fr") hold placeholders, and whose own placeholder has a text in
// "de" only.
template<class Input, class Record> QString firstVersionXml()
{
    // A plainly constructed input writes data version 1. The test confirms this on the finished
    // text before relying on it.
    Input input;
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("fr")}) {
        // Record has to be the class that Input uses for its per-language data. With a wrong
        // pairing the cast gives null and the text is skipped, so the mistake shows up later as a
        // missing "Old en".
        auto *record = dynamic_cast<Record *>(input.multilingualData(LangKey(code)));
        if (record)
            record->setPlaceholder(QStringLiteral("Old ") + code);
    }
    // Stored in the newer place, in a language without an old record, to show that the move adds
    // to the existing texts and does not replace them all.
    input.placeholder().setPlainText(QStringLiteral("de"), QStringLiteral("Neu"));
    return input.toString();
}

QString componentVersionOf(const QString &xml)
{
    // If the element is missing, the null QDomElement has an empty text, so the result differs
    // from both "1" and "2".
    QDomDocument document;
    document.setContent(xml);
    return document.documentElement().firstChildElement(QStringLiteral("comp_version")).text();
}

} // namespace

// The one-line and multi-line text inputs of second-generation forms: their
// stored keys, the elements and CSS they publish with and without a form,
// and the reading of files of the first data version.
class TestFormTextInputs : public QObject
{
    Q_OBJECT

private slots:
    void storedKeysInOrder_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("own");
        // The two classes store their placeholder under different keys, "txt_PlaceHolder" and
        // "placeholder". Existing files depend on both spellings, so they can't be unified without
        // a conversion.
        QTest::newRow("one-line input") << "DataItemFormV2_LineEdit"
                                        << QStringList{"mlng", "max_chars", "type_input_text",
                                                       "UseEmailFieldInReplyTo", "txt_PlaceHolder"};
        QTest::newRow("multi-line input")
            << "DataItemFormV2_InputLargeText" << QStringList{"mlng", "max_chars", "placeholder"};
    }

    void storedKeysInOrder()
    {
        QFETCH(QString, className);
        QFETCH(QStringList, own);
        std::unique_ptr<Serializable> created(Serializable::newInstance(className));
        QVERIFY(created && created->className() == className);
        const QStringList keys = rootElementNames(created->toString());
        const QStringList base{"resp", "label_name", "mandatory", "associatedFormUid"};
        // Compares the end of the key list: 4 + 5 = 9 keys for the one-line input and 4 + 3 = 7
        // for the multi-line one. Keys in front of these are not checked.
        QCOMPARE(keys.mid(keys.size() - own.size() - base.size()), base + own);
        auto *input = dynamic_cast<DataItemFormV2Input *>(created.get());
        QVERIFY(input->isPolyUse());
        // A new input must already give a record for a language. firstVersionXml depends on this
        // to fill "en" and "fr".
        QVERIFY(input->multilingualData(LangKey(LANG)));
        // The record classes have to be known to the factory under their own names too, not just
        // the inputs that hold them.
        const QString record = className == "DataItemFormV2_LineEdit"
                                   ? "DataMultiLingualFormV2_LineEdit"
                                   : "DataMultiLingualFormV2_InputLargeText";
        std::unique_ptr<Serializable> records(Serializable::newInstance(record));
        QVERIFY2(records && records->className() == record, qPrintable(record));
    }

    void sizesAndDescriptors_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("defaultSize");
        QTest::addColumn<QSizeF>("minimum");
        QTest::addColumn<QString>("name");
        QTest::newRow("one-line input: 220 x 30, at least 25 x 20")
            << int(Kind::LineEdit) << QSize(220, 30) << QSizeF(25, 20) << "FormV2_LineEdit zone";
        QTest::newRow("multi-line input: 150 x 100, at least 30 x 30")
            << int(Kind::LargeText) << QSize(150, 100) << QSizeF(30, 30) << "FormV2 Large text zone";
    }

    void sizesAndDescriptors()
    {
        QFETCH(int, kind);
        QFETCH(QSize, defaultSize);
        QFETCH(QSizeF, minimum);
        QFETCH(QString, name);
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        // No form is placed in this test, so the identifier read back below is the stored one,
        // whether or not such a form exists.
        DataItemFormV2Input *input = placeInputOf(Kind(kind), site, QStringLiteral("f1"));
        QCOMPARE(input->defaultSizes(),
                 (QMap<ScreenResponsive, QSize>{{ScreenResponsive(QStringLiteral("960")), defaultSize}}));
        QCOMPARE(input->minimumSize(), minimum);
        // A new input belongs to the form whose tab made it, with the default texts.
        QCOMPARE(input->associatedFormUid(), QStringLiteral("f1"));
        QCOMPARE(input->mailLabel(), QStringLiteral("Label of my input field"));
        QCOMPARE(placeholderOf(input).toPlainText(LANG), QStringLiteral("My value placeholder"));
        QVERIFY(input->isMandatory());
        QCOMPARE(input->maxChars(), 256);
        // Both kinds share their icons and the number of sheets. In the descriptor, the name is
        // what differs between the rows.
        const ComponentDescriptor descriptor = input->descriptor();
        QCOMPARE(descriptor.name, name);
        QCOMPARE(descriptor.icon, QStringLiteral(":/components/form_text_input.png"));
        QCOMPARE(descriptor.sheets.size(), 3);
        QCOMPARE(descriptor.sheets.at(0).icon, QStringLiteral(":/components/form_text_input.png"));
        QCOMPARE(descriptor.sheets.at(1).icon, QStringLiteral(":/components/sheets/form/design_input.png"));
    }

    void lineEditElement_data()
    {
        // The type column is the number of a TextType: 0 is expected to give type='text' and 1
        // type='email'. The %1 in each element is filled with the PHP field name.
        QTest::addColumn<bool>("withForm");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("element");
        // Limit, placeholder and mandatory flag equal the defaults of a new input, so apart from
        // the type set here this is the markup of an input that has not been edited.
        QTest::newRow("first input of a form, mandatory")
            << true << 0 << true << 256 << "My value placeholder"
            << "<input type='text' tabindex=\"1\"  data-uuid-form=\"f1\" value=\"\" class=' trvo-form-input "
               "trvo-form-lineedit' name=\"%1\" maxlength=\"256\" placeholder=\"My value placeholder\" "
               "required/>";
        // The limit is far above the default of 256 and must come out unchanged. An optional input
        // ends with "/>" directly after the placeholder, with no blank left over.
        QTest::newRow("e-mail type, optional, limit from the tab")
            << true << 1 << false << 7000 << "Mail"
            << "<input type='email' tabindex=\"1\"  data-uuid-form=\"f1\" value=\"\" class=' trvo-form-input "
               "trvo-form-lineedit' name=\"%1\" maxlength=\"7000\" placeholder=\"Mail\"/>";
        // The identifier attribute stays but is empty, while the tab index is left out completely.
        // The two blanks before data-uuid-form remain.
        QTest::newRow("no form: empty form identifier, no tab index")
            << false << 0 << true << 256 << "P"
            << "<input type='text'  data-uuid-form=\"\" value=\"\" class=' trvo-form-input "
               "trvo-form-lineedit' name=\"%1\" maxlength=\"256\" placeholder=\"P\" required/>";
        // Written as it is, the double quote in the text would end the attribute and the rest
        // would be read as further attributes.
        QTest::newRow("hostile placeholder stays inside its attribute")
            << true << 0 << false << 256 << HOSTILE
            << "<input type='text' tabindex=\"1\"  data-uuid-form=\"f1\" value=\"\" class=' trvo-form-input "
               "trvo-form-lineedit' name=\"%1\" maxlength=\"256\" placeholder=\"" +
                   HOSTILE_ATTRIBUTE + "\"/>";
        // An empty text does not remove the attribute, so the element has the same parts whatever
        // the placeholder is.
        QTest::newRow("empty placeholder: empty attribute")
            << true << 0 << true << 256 << ""
            << "<input type='text' tabindex=\"1\"  data-uuid-form=\"f1\" value=\"\" class=' trvo-form-input "
               "trvo-form-lineedit' name=\"%1\" maxlength=\"256\" placeholder=\"\" required/>";
    }

    void lineEditElement()
    {
        QFETCH(bool, withForm);
        QFETCH(int, type);
        QFETCH(bool, mandatory);
        QFETCH(int, limit);
        QFETCH(QString, placeholder);
        QFETCH(QString, element);
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        if (withForm)
            placeForm(site, QStringLiteral("f1"), LANG);
        // The input is made without naming a form, as from the palette. The rows that place a form
        // still expect its "f1" and tab index 1 in the element.
        auto *input = static_cast<DataItemFormV2_LineEdit *>(placeInputOf(Kind::LineEdit, site, QString()));
        input->setTextType(DataItemFormV2_LineEdit::TextType(type));
        input->setMandatory(mandatory);
        input->setMaxChars(limit);
        // Overwrites the default placeholder for LANG. For the row with the empty text this
        // matters, because "My value placeholder" would otherwise remain.
        input->placeholder().setPlainText(LANG, placeholder);
        checkElement(site, input, element);
    }

    void textareaElement_data()
    {
        QTest::addColumn<bool>("withForm");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("element");
        // Blanks count here. One blank follows the placeholder in any case and "required" brings
        // its own, so a mandatory textarea has two blanks there and an optional one has a single
        // blank before the bracket. The one-line input does not leave that extra blank.
        QTest::newRow("first input of a form, mandatory: two blanks before required")
            << true << true << 256 << "P"
            << "<textarea tabindex=\"1\"  data-uuid-form=\"f1\" class=' trvo-form-input trvo-form-textarea' "
               "name=\"%1\" maxlength=\"256\" placeholder=\"P\"  required></textarea>";
        QTest::newRow("optional, limit 1 from the tab: one blank before the end")
            << true << false << 1 << "P"
            << "<textarea tabindex=\"1\"  data-uuid-form=\"f1\" class=' trvo-form-input trvo-form-textarea' "
               "name=\"%1\" maxlength=\"1\" placeholder=\"P\" ></textarea>";
        QTest::newRow("no form: empty form identifier, no tab index")
            << false << true << 256 << "P"
            << "<textarea  data-uuid-form=\"\" class=' trvo-form-input trvo-form-textarea' "
               "name=\"%1\" maxlength=\"256\" placeholder=\"P\"  required></textarea>";
        // The text belongs in the attribute alone: the content between the tags stays empty, as in
        // the other rows.
        QTest::newRow("hostile placeholder stays inside its attribute")
            << true << false << 256 << HOSTILE
            << "<textarea tabindex=\"1\"  data-uuid-form=\"f1\" class=' trvo-form-input trvo-form-textarea' "
               "name=\"%1\" maxlength=\"256\" placeholder=\"" +
                   HOSTILE_ATTRIBUTE + "\" ></textarea>";
    }

    void textareaElement()
    {
        QFETCH(bool, withForm);
        QFETCH(bool, mandatory);
        QFETCH(int, limit);
        QFETCH(QString, placeholder);
        QFETCH(QString, element);
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        if (withForm)
            placeForm(site, QStringLiteral("f1"), LANG);
        // The base type is enough for the flag and the limit. The placeholder is reached through
        // placeholderOf, which finds the concrete class.
        DataItemFormV2Input *input = placeInputOf(Kind::LargeText, site, QString());
        input->setMandatory(mandatory);
        input->setMaxChars(limit);
        placeholderOf(input).setPlainText(LANG, placeholder);
        checkElement(site, input, element);
    }

    void inputCss_data()
    {
        // The element column is the tag name under which the rules are looked up. A form font size
        // of 0 means that the form's own default is kept.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("withForm");
        QTest::addColumn<int>("formFontSize");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("css960");
        QTest::addColumn<QString>("css320");
        // The one-line input has its height both fixed and capped at 30px. With no size set on the
        // form, the expected font size is 13px, unlike the 16px of the drop-down list.
        QTest::newRow("one-line input of a form: default size 13")
            << int(Kind::LineEdit) << true << 0 << "input"
            << "font-size:13px;height:30px !important;max-height:30px !important;width:220px !important;"
            << "font-size:13px;height:30px !important;max-height:30px !important;width:220px !important;";
        QTest::newRow("one-line input: the form style's size")
            << int(Kind::LineEdit) << true << 18 << "input"
            << "font-size:18px;height:30px !important;max-height:30px !important;width:220px !important;"
            << "font-size:18px;height:30px !important;max-height:30px !important;width:220px !important;";
        QTest::newRow("one-line input without a form: sizes only")
            << int(Kind::LineEdit) << false << 0 << "input"
            << "height:30px !important;max-height:30px !important;width:220px !important;"
            << "height:30px !important;max-height:30px !important;width:220px !important;";
        // The multi-line input has a fixed height but no maximum, so a cap added to code shared
        // with the one-line input would break this row.
        QTest::newRow("multi-line input of a form: no maximum height")
            << int(Kind::LargeText) << true << 0 << "textarea"
            << "font-size:13px;height:100px !important;width:150px !important;"
            << "font-size:13px;height:100px !important;width:150px !important;";
        QTest::newRow("multi-line input without a form: sizes only")
            << int(Kind::LargeText) << false << 0 << "textarea"
            << "height:100px !important;width:150px !important;"
            << "height:100px !important;width:150px !important;";
    }

    void inputCss()
    {
        QFETCH(int, kind);
        QFETCH(bool, withForm);
        QFETCH(int, formFontSize);
        QFETCH(QString, element);
        QFETCH(QString, css960);
        QFETCH(QString, css320);
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        if (withForm) {
            DataItemForm *form = placeForm(site, QStringLiteral("f1"), LANG);
            // Taken by reference, so the changes reach the form itself. The multi-line rows use
            // this same style and expect its colour in their textarea, so a separate style for
            // that kind would have to change this test.
            CommonForm_LineEdit_StyleDatas &style = form->inputStyles().lineEditStyle();
            style.textColor() = WColorRGBA(QColor(10, 20, 30));
            if (formFontSize)
                style.fontSize().setNoRespValue(formFontSize);
        }
        // The form and its style are complete before the input is generated, because the font
        // rules are written from them at that moment.
        DataItemFormV2Input *input = placeInputOf(Kind(kind), site, QStringLiteral("f1"));
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        input->generateHtml(&generation.item());
        QCOMPARE(generation.screenCss("960", element), css960);
        QCOMPARE(generation.screenCss("320", element), css320);
        const QString font = generation.globalCss(element);
        // Without a form there is no font or colour to write, so the element must have no global
        // rules and the checks below do not apply.
        if (!withForm) {
            QCOMPARE(font, QString());
            return;
        }
        // The global rules are searched for single declarations, while the screen rules above are
        // compared whole, so further global declarations may be added without failing here.
        QVERIFY2(font.contains(QLatin1String("font-family:")), qPrintable(font));
        QVERIFY2(font.contains(QLatin1String("color:rgba(10,20,30,1);")), qPrintable(font));
    }

    void firstVersionPlaceholdersMoveOnce_data()
    {
        // The XML is produced while the rows are set up, and each input class is paired with its
        // own record class.
        QTest::addColumn<QString>("xml");
        QTest::newRow("one-line input")
            << firstVersionXml<DataItemFormV2_LineEdit, DataMultiLingualFormV2_LineEdit>();
        QTest::newRow("multi-line input")
            << firstVersionXml<DataItemFormV2_InputLargeText, DataMultiLingualFormV2_InputLargeText>();
    }

    void firstVersionPlaceholdersMoveOnce()
    {
        QFETCH(QString, xml);
        // Guards the sample: if new inputs began to write version 2, there would be nothing left
        // to move and the checks below would test something else.
        QCOMPARE(componentVersionOf(xml), QStringLiteral("1"));
        // The class is found from the XML itself, so one test body serves both inputs. The result
        // is owned here and the input pointer below only looks into it.
        std::unique_ptr<Serializable> read(Serializable::newInstanceFromString(xml));
        auto *input = dynamic_cast<DataItemFormV2Input *>(read.get());
        QVERIFY(input);
        QCOMPARE(input->componentVersion(), 2);
        // A reference into the object that "read" owns, so the text changed through it later is
        // part of what read->toString() writes.
        SmtMultiLangTextItem &placeholder = placeholderOf(input);
        // The first two texts come from the old records. The third was in the input's own text
        // before and must survive the move.
        QCOMPARE(placeholder.toPlainText(QStringLiteral("en")), QStringLiteral("Old en"));
        QCOMPARE(placeholder.toPlainText(QStringLiteral("fr")), QStringLiteral("Old fr"));
        QCOMPARE(placeholder.toPlainText(QStringLiteral("de")), QStringLiteral("Neu"));
        // Written back as version 2 with the old records; read again, nothing moves.
        placeholder.setPlainText(QStringLiteral("fr"), QStringLiteral("changed"));
        // The old record still says "Old fr" beside the new "changed". The version 2 in the file
        // is what keeps the next reading from copying the old text back.
        const QString written = read->toString();
        QCOMPARE(componentVersionOf(written), QStringLiteral("2"));
        QVERIFY(rootElementNames(written).contains(QStringLiteral("mlng")));
        std::unique_ptr<Serializable> again(Serializable::newInstanceFromString(written));
        QVERIFY(again);
        QCOMPARE(placeholderOf(dynamic_cast<DataItemFormV2Input *>(again.get())).toPlainText("fr"),
                 QStringLiteral("changed"));
        // Writing once more must give the identical text, which shows that reading a version 2
        // file alters nothing that is stored, the old records included.
        QCOMPARE(again->toString(), written);
    }

private:
    // The input written alone for a local run: its element, with its PHP
    // field name, inside the component's box.
    static void checkElement(ImageSite &site, DataItemFormV2Input *input, const QString &element)
    {
        // The field name is a fixed prefix and the input's identifier in a form fit for CSS. It is
        // checked first because the expected element is built from it. A failed check returns from
        // this helper alone, so the tests call it as their last step.
        QCOMPARE(input->phpFieldName(nullptr),
                 QStringLiteral("field_id_") + HTMLUtils::formatCompliantcssId(input->getUID()));
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        input->generateHtml(&generation.item());
        const QString html = generation.item().html();
        // The text starts with the end of the box's opening tag and finishes with the closing div,
        // so the element must be the whole content of the box.
        const QString expected =
            QStringLiteral("'>") + element.arg(input->phpFieldName(nullptr)) + QStringLiteral("</div>");
        QVERIFY2(html.contains(expected), qPrintable(html + QStringLiteral("\n") + expected));
        // The box's class list has to begin with the component's id, which ties the element found
        // above to this input.
        QVERIFY(html.contains(QStringLiteral("<div class='") + generation.item().compId()));
    }
};

// The test class uses Q_OBJECT inside a source file, so its moc code has to be included after the
// class definition.
APP_TEST_MAIN(TestFormTextInputs)
#include "tst_formtextinputs.moc"
