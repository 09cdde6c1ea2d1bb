/*
 * Checks the classic form input components through their stored keys, defaults, generated HTML and
 * CSS, font scaling, default content and editor descriptor. Inputs are made by class id through
 * the Serializable factory, so the tests depend on the ids that saved projects contain. Tests that
 * need generated output put one input on a fixture site with InputSite, set its properties, call
 * written(), then read the HTML or the CSS that the same generation collected. The other tests
 * work on a bare input or on a stored page loaded from test data. Data functions supply rows to
 * the test of the same name.
 */
#include "AppTestMain.h"
#include "ComponentItems/Forms/Classic/DataMultiLingualFormInput.h"
#include "ComponentItems/Forms/Classic/DataResponsiveFormInput.h"
#include "ComponentItems/Forms/DataItemFormInput.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/PageData.h"
#include "FileUtils.h"
#include "ImageSite.h"
#include "MediaSite.h"
#include "Project/Screens/ScreenScaleRequest.h"

#include <QRegularExpression>

namespace {

const QString LANG = QStringLiteral("fr");
const QString UID = QStringLiteral("in42");

// An input of the stored class id, created as a page document creates its
// components, placed on the home page of the fixture site (single screen
// "960"), its text in the generated language set.
struct InputSite
{
    // Builds the site with the single screen 960, then attaches the input to it. When the factory
    // yields no form input for the id, the constructor stops early and input stays null, which
    // writtenElement checks before using it.
    explicit InputSite(const QString &classId) : site({"960"})
    {
        input = dynamic_cast<DataItemFormInput *>(Serializable::newInstance(classId));
        if (!input)
            return;
        // A fixed UID makes the generated element ids predictable: writtenElement expects
        // form_inputid_in42.
        input->forceUID(UID);
        DataResponsiveComp *record =
            input->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("960"))));
        // This size reappears in the CSS rows as width:150px and height:20px, so changing it here
        // means changing writtenCss_data too.
        record->geometry().setSize(QSize(150, 20));
        record->geometry().setPos(QPointF(75, 10));
        // From here the home page's item list holds the pointer as well, and this struct never
        // deletes it.
        site.project->homePage()->pageData()->items().append(input);
    }
    // Sets the text for LANG, the same language that written() generates. Text stored under
    // another language would not be what these tests mean to check. The cast is unchecked and
    // relies on the language record being a DataMultiLingualFormInput.
    void setText(const QString &text)
    {
        static_cast<DataMultiLingualFormInput *>(input->multilingualData(LangKey(LANG)))->setText(text);
    }
    QString written()
    {
        // A new generation on each call keeps output of an earlier call out of the result. It is
        // kept as a member because writtenCss asks it for the screen and global CSS after the HTML
        // has been returned.
        generation =
            std::make_unique<ImageSite::Generation>(site.project.get(), Project::GENERATION_LOCAL, LANG);
        input->generateHtml(&generation->item());
        return generation->item().html();
    }

    // The generation is built from a raw pointer to this site's project. Members are destroyed in
    // reverse order of declaration, so site must stay declared before generation to outlive it.
    ImageSite site;
    DataItemFormInput *input = nullptr;
    std::unique_ptr<ImageSite::Generation> generation;
};

} // namespace

// The classic form inputs of older projects: their stored form, the
// elements and CSS they write into the site's pages, and what they share.
class TestClassicFormInputs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and calls a slot ending in _data first, to fill the
    // table for the slot it is named after. Renaming one of a pair without the other separates a
    // test from its rows.
    void storedKeysInOrder_data();
    void storedKeysInOrder();
    void aStoredPageReadsBackUnchanged();
    void newInputDefaults();
    void writtenElement_data();
    void writtenElement();
    void listOptions_data();
    void listOptions();
    void writtenCss_data();
    void writtenCss();
    void scaleFonts_data();
    void scaleFonts();
    void defaultContent_data();
    void defaultContent();
    void descriptor_data();
    void descriptor();
};

void TestClassicFormInputs::storedKeysInOrder_data()
{
    // QFETCH finds a column by the name and type of its variable, so these names must match the
    // variables in the test body exactly.
    QTest::addColumn<QString>("classId");
    QTest::addColumn<QString>("recordId");
    QTest::addColumn<QStringList>("own");
    // Keys that all five inputs share, in the order they are stored. The rows append the keys
    // particular to a class after them; the drop-down list adds none.
    const QStringList base{"input_name", "mandatory", "col_label", "resp", "mlng"};
    QTest::newRow("one-line input") << "DataItemFormLineEdit"
                                    << "DataResponsiveFormLineEdit"
                                    << base + QStringList{"max_chars", "type_input_text"};
    QTest::newRow("radio button") << "DataItemFormRadioBox"
                                  << "DataResponsiveFormRadioBox" << base + QStringList{"text_properties"};
    QTest::newRow("check box") << "DataItemFormCheckbox"
                               << "DataResponsiveFormCheckbox" << base + QStringList{"text_properties"};
    QTest::newRow("drop-down list") << "DataItemFormListBox"
                                    << "DataResponsiveFormListBox" << base;
    QTest::newRow("multi-line input") << "DataItemFormLargeTextEdit"
                                      << "DataResponsiveFormLargeTextEdit" << base + QStringList{"max_chars"};
}

void TestClassicFormInputs::storedKeysInOrder()
{
    QFETCH(QString, classId);
    QFETCH(QString, recordId);
    QFETCH(QStringList, own);
    // Both the component and its per-screen record must be creatable from their stored ids and
    // must report the same id back, otherwise a saved project could not be matched to its classes.
    for (const QString &id : {classId, recordId}) {
        std::unique_ptr<Serializable> created(Serializable::newInstance(id));
        QVERIFY2(created && created->className() == id, qPrintable(id));
    }
    std::unique_ptr<Serializable> input(Serializable::newInstance(classId));
    const QStringList keys = rootElementNames(input->toString());
    // The list must be longer than the expected tail, which proves that other keys are stored
    // ahead of the form input's own.
    QVERIFY2(keys.size() > own.size(), qPrintable(keys.join(',')));
    // Only the tail is compared, so keys stored earlier can change without touching this test. For
    // the drop-down list the last five names must equal base, in that order.
    QCOMPARE(keys.mid(keys.size() - own.size()), own);
}

void TestClassicFormInputs::aStoredPageReadsBackUnchanged()
{
    // The site's contact page as an older version stored it, holding the
    // five classic inputs.
    const QString contact = QStringLiteral("618f8a40e84c4a8b8001de271152b17f");
    // The callback receives the site folder and swaps the contact page for the test data before
    // the project is inspected. QFile::copy does not overwrite an existing file, so the old page
    // has to be removed first; the result is false if either step fails.
    ImageSite site({"960"}, [&contact](const QString &folder) {
        const QString path = folder + QStringLiteral("pages/") + contact + QStringLiteral(".xml");
        return QFile::remove(path) && QFile::copy(QFINDTESTDATA("../data/forms/classic_inputs.xml"), path);
    });
    QVERIFY(site.project);
    Page *page = nullptr;
    for (Page *candidate : site.project->pages()) {
        if (candidate->uid() == contact)
            page = candidate;
    }
    QVERIFY(page);
    // The checks below address inputs by position, so the class order is verified first: 0 is the
    // one-line input, 1 the radio button, 3 the list and 4 the multi-line input.
    const QList<DataItemFormInput *> inputs = page->formInputItems();
    QStringList classes;
    for (const DataItemFormInput *input : inputs)
        classes << input->className();
    QCOMPARE(classes, QStringList({"DataItemFormLineEdit", "DataItemFormRadioBox", "DataItemFormCheckbox",
                                   "DataItemFormListBox", "DataItemFormLargeTextEdit"}));
    QCOMPARE(inputs.at(0)->inputName(), QStringLiteral("email"));
    QVERIFY(inputs.at(0)->isEmailInput());
    // The values expected from the file differ from those of a new input, so they cannot pass by
    // falling back to defaults: 80 characters instead of 256, optional instead of mandatory, a
    // dark grey label instead of black and a 15 pixel font instead of 13.
    QCOMPARE(inputs.at(0)->maxChars(), 80);
    QCOMPARE(inputs.at(0)->postedCharLimit(), 80);
    QVERIFY(!inputs.at(1)->isMandatory());
    // The radio button reports a limit of 0, while the two text inputs report the character limits
    // stored for them.
    QCOMPARE(inputs.at(1)->postedCharLimit(), 0);
    QCOMPARE(inputs.at(4)->postedCharLimit(), 500);
    QCOMPARE(inputs.at(1)->labelColor().color(), QColor(0x20, 0x20, 0x20));
    auto *radio = dynamic_cast<DataResponsiveFormInput *>(
        inputs.at(1)->responsiveData(ScreenKey(ScreenResponsive(QStringLiteral("960")), false)));
    QVERIFY(radio);
    QCOMPARE(radio->fontSize(), 15);

    // The page is generated in English here, so the option text Red comes from the stored English
    // record rather than from the language the other tests use.
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("en"),
                                     page);
    inputs.at(3)->generateHtml(&generation.item());
    QVERIFY2(
        generation.item().html().contains(QStringLiteral("<option value=\"r\"  label=\"Red\" >Red</option>")),
        qPrintable(generation.item().html()));

    // Written again, the page reads back the same.
    PageData again;
    // Compares two serialized forms instead of the file itself: the loaded page is written, read
    // into an empty PageData and written again. A key that is written but not read back would make
    // the strings differ.
    QVERIFY(again.fromString(page->pageData()->toString()));
    QCOMPARE(again.toString(), page->pageData()->toString());
}

void TestClassicFormInputs::newInputDefaults()
{
    // The loop variable is a QString by value because the list holds plain string literals, each
    // of which is converted on its turn.
    for (const QString id : {"DataItemFormLineEdit", "DataItemFormRadioBox", "DataItemFormCheckbox",
                             "DataItemFormListBox", "DataItemFormLargeTextEdit"}) {
        std::unique_ptr<Serializable> created(Serializable::newInstance(id));
        auto *input = dynamic_cast<DataItemFormInput *>(created.get());
        QVERIFY2(input, qPrintable(id));
        // New inputs start out mandatory, which is why tests that expect an element without the
        // required attribute call setMandatory(false) first.
        QVERIFY(input->isMandatory());
        QCOMPARE(input->textInputType(), DataItemFormInput::TextInputType::Plain);
        QCOMPARE(input->maxChars(), 256);
        QCOMPARE(input->labelColor().color(), QColor(Qt::black));
        QCOMPARE(input->inputName(), QString());
        // An empty name stays empty in the model, and only the name written to HTML falls back to
        // noname.
        QCOMPARE(input->htmlName(), QStringLiteral("noname"));
        // The attribute text carries its own leading blank. Templates that already put a blank
        // before it therefore write two blanks when the input is mandatory and one when it is
        // optional, and the rows of writtenElement_data depend on that.
        QCOMPARE(input->requiredAttribute(), QStringLiteral(" required"));
    }
}

void TestClassicFormInputs::writtenElement_data()
{
    QTest::addColumn<QString>("classId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<bool>("email");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("element");
    // Radio buttons and check boxes write this id on the input and again in the label's for
    // attribute, which ties the two together in the browser. The rows use %1 for both places, and
    // one arg call fills them both.
    const QString id = QStringLiteral("form_inputid_") + UID;
    QTest::newRow("mandatory one-line input: two blanks before required")
        << "DataItemFormLineEdit"
        << "email" << true << false << "Your mail"
        << "<div class='comp_0'><input type='text' value=\"\" class='trvo-form-input trvo-form-lineedit' "
           "name=\"email\" maxlength=\"256\" placeholder=\"Your mail\"  required/></div>";
    QTest::newRow("optional one-line input: one blank before the end")
        << "DataItemFormLineEdit"
        << "email" << false << false << "Your mail"
        << "name=\"email\" maxlength=\"256\" placeholder=\"Your mail\" />";
    QTest::newRow("e-mail input is of type email") << "DataItemFormLineEdit"
                                                   << "email" << false << true << ""
                                                   << "<input type='email' value=\"\"";
    QTest::newRow("unnamed input is written noname") << "DataItemFormLineEdit"
                                                     << "" << false << false << ""
                                                     << "name=\"noname\"";
    QTest::newRow("placeholder escaped in its attribute") << "DataItemFormLineEdit"
                                                          << "email" << false << false << "a\"b<c"
                                                          << "placeholder=\"a&quot;b&lt;c\" />";
    // For a radio button the text serves twice, as the posted value and as the visible label. The
    // check box below uses it as label only and posts the fixed value on.
    QTest::newRow("optional radio button, its label as value")
        << "DataItemFormRadioBox"
        << "size" << false << false << "Small"
        << QStringLiteral(
               "<div class='comp_0'><input  class='trvo-form-input trvo-form-radio' type=\"radio\" "
               "id=\"%1\"  name=\"size\" value=\"Small\" ><div>&nbsp;</div><label for=\"%1\">Small</label>"
               "</div>")
               .arg(id);
    QTest::newRow("radio label escaped as value and as text")
        << "DataItemFormRadioBox"
        << "size" << true << false << "<b>&"
        << QStringLiteral(
               "value=\"&lt;b&gt;&amp;\"  required><div>&nbsp;</div><label for=\"%1\">&lt;b&gt;&amp;</label>")
               .arg(id);
    QTest::newRow("check box posts on, in its flex wrapper")
        << "DataItemFormCheckbox"
        << "news" << true << false << "Send me news"
        << QStringLiteral(
               "<div style='display:flex;border-radius: 3px;' class='comp_0'><input "
               "class='trvo-form-input trvo-form-checkbox' type=\"checkbox\" id=\"%1\"  name=\"news\" "
               "value=\"on\"  required><div>&nbsp;</div><label for=\"%1\">Send me news</label></div>")
               .arg(id);
    // The first option has an empty value. In HTML a required select whose chosen value is empty
    // does not pass validation, so the visitor has to pick a real entry.
    QTest::newRow("drop-down list with its options")
        << "DataItemFormListBox"
        << "color" << true << false << "Red|r"
        << "<div class='comp_0'><select class='trvo-form-input trvo-form-list' name=\"color\"  required>"
           "<option value=\"\" label=\"---\" >---</option><option value=\"r\"  label=\"Red\" >Red</option>"
           "</select></div>";
    QTest::newRow("multi-line input")
        << "DataItemFormLargeTextEdit"
        << "message" << false << false << "Say"
        << "<div class='comp_0'><textarea class='trvo-form-input trvo-form-textarea' name=\"message\" "
           "maxlength=\"256\" placeholder=\"Say\" ></textarea></div>";
    // Names are escaped as well as texts: a quote in the name must not end the attribute early and
    // let the rest through as markup.
    QTest::newRow("a name from a file escaped in its attribute") << "DataItemFormLargeTextEdit"
                                                                 << "a\"><script>" << false << false << ""
                                                                 << "name=\"a&quot;&gt;&lt;script&gt;\"";
}

void TestClassicFormInputs::writtenElement()
{
    QFETCH(QString, classId);
    QFETCH(QString, name);
    QFETCH(bool, mandatory);
    QFETCH(bool, email);
    QFETCH(QString, text);
    QFETCH(QString, element);
    InputSite f(classId);
    QVERIFY(f.input);
    f.input->setInputName(name);
    f.input->setMandatory(mandatory);
    // The type is set on every class, though only the one-line input has a row that expects a
    // different element for it.
    f.input->setTextInputType(email ? DataItemFormInput::TextInputType::Email
                                    : DataItemFormInput::TextInputType::Plain);
    f.setText(text);
    const QString html = f.written();
    // Rows hold anything from one attribute to the whole element, so the test looks for a
    // fragment. On failure the complete HTML is printed, which shows blanks that differ.
    QVERIFY2(html.contains(element), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("compVis_0")), qPrintable(html));
}

void TestClassicFormInputs::listOptions_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QString>("options");
    // The option written ahead of the entries as long as no entry has an empty value of its own;
    // the rows below show both cases.
    const QString none = QStringLiteral("<option value=\"\" label=\"---\" >---</option>");
    // The value is trimmed and the label is not: Red, blank, bar, blank, r gives the value r and
    // the label Red with its trailing blank. A line without a bar, such as Green, is used as both
    // value and label.
    QTest::newRow("bar splits label and value; the blank before it stays")
        << "Red | r\nGreen\nBlue|b"
        << none + "<option value=\"r\"  label=\"Red \" >Red </option>"
                  "<option value=\"Green\"  label=\"Green\" >Green</option>"
                  "<option value=\"b\"  label=\"Blue\" >Blue</option>";
    QTest::newRow("an empty value replaces the --- option")
        << "Pick one|\nRed"
        << "<option value=\"\"  label=\"Pick one\" >Pick one</option><option value=\"Red\"  label=\"Red\" "
           ">Red</option>";
    // A bar splits a line only when there is text before it, so |x is kept whole as both value and
    // label.
    QTest::newRow("a leading bar belongs to the text")
        << "|x" << none + "<option value=\"|x\"  label=\"|x\" >|x</option>";
    // Labels are looked up by value when the options are written. Both lines have the value a, so
    // the later label A2 appears twice, while the number and order of options stay as entered.
    QTest::newRow("a later line of the same value renames both")
        << "A1|a\nA2|a"
        << none +
               "<option value=\"a\"  label=\"A2\" >A2</option><option value=\"a\"  label=\"A2\" >A2</option>";
    // Of the lines in this text, the empty ones vanish, Red becomes an option, and the line of
    // three blanks becomes an option with empty value and label. That empty value also suppresses
    // the --- option, as in the Pick one row.
    QTest::newRow("blank lines dropped, a line of blanks is an empty option")
        << "\n\nRed\n   \n"
        << "<option value=\"Red\"  label=\"Red\" >Red</option><option value=\"\"  label=\"\" ></option>";
    QTest::newRow("no options: --- alone") << "" << none;
    // Splitting at the bar comes first and escaping afterwards, so the label is <i> and the value
    // "x before either is made fit for the page.
    QTest::newRow("options escaped for the page")
        << "<i>|\"x" << none + "<option value=\"&quot;x\"  label=\"&lt;i&gt;\" >&lt;i&gt;</option>";
}

void TestClassicFormInputs::listOptions()
{
    QFETCH(QString, elements);
    QFETCH(QString, options);
    InputSite f(QStringLiteral("DataItemFormListBox"));
    f.input->setInputName(QStringLiteral("l"));
    f.input->setMandatory(false);
    f.setText(elements);
    const QString html = f.written();
    // The opening and closing tags surround the options, so an extra, absent or reordered option
    // fails the test even though only a substring is searched. The single blank after the name is
    // the optional form.
    const QString expected = QStringLiteral("<select class='trvo-form-input trvo-form-list' name=\"l\" >") +
                             options + QStringLiteral("</select>");
    QVERIFY2(html.contains(expected), qPrintable(html));
}

void TestClassicFormInputs::writtenCss_data()
{
    QTest::addColumn<QString>("classId");
    // The element inside the component whose screen CSS is read. It is empty for the radio button
    // and check box, where the expected font size sits on the component itself.
    QTest::addColumn<QString>("nested");
    QTest::addColumn<QStringList>("screenCss");
    QTest::addColumn<QStringList>("globalCss");
    // An empty global list is a check in its own right: it makes the test assert that no
    // display:flex is written for the class.
    QTest::newRow("one-line input sizes its input")
        << "DataItemFormLineEdit"
        << "input" << QStringList{"width:150px !important", "height:20px !important"} << QStringList();
    QTest::newRow("list sizes its select and centres it")
        << "DataItemFormListBox"
        << "select" << QStringList{"width:150px !important", "height:20px !important"}
        << QStringList{"display:flex", "align-items:center"};
    QTest::newRow("multi-line input sizes its textarea")
        << "DataItemFormLargeTextEdit"
        << "textarea" << QStringList{"width:150px !important", "height:20px !important"} << QStringList();
    QTest::newRow("radio button: label font size, colour and font")
        << "DataItemFormRadioBox"
        << "" << QStringList{"font-size:13px"}
        << QStringList{"color:", "font-family:", "display:flex", "align-items:center"};
    QTest::newRow("check box: label font size, colour and font")
        << "DataItemFormCheckbox"
        << "" << QStringList{"font-size:13px"}
        << QStringList{"color:", "font-family:", "display:flex", "align-items:center"};
}

void TestClassicFormInputs::writtenCss()
{
    QFETCH(QString, classId);
    QFETCH(QString, nested);
    QFETCH(QStringList, screenCss);
    QFETCH(QStringList, globalCss);
    InputSite f(classId);
    // The CSS exists only once the input has been generated, so written() must run before
    // screenCss and globalCss are asked. Its HTML is not needed here.
    f.written();
    const QString screen = f.generation->screenCss(QStringLiteral("960"), nested);
    for (const QString &piece : screenCss)
        QVERIFY2(screen.contains(piece), qPrintable(screen));
    const QString global = f.generation->globalCss();
    for (const QString &piece : globalCss)
        QVERIFY2(global.contains(piece), qPrintable(global));
    // Inputs without global expectations must not be given the flex centring of the list, radio
    // button and check box.
    if (globalCss.isEmpty())
        QVERIFY2(!global.contains(QStringLiteral("display:flex")), qPrintable(global));
}

void TestClassicFormInputs::scaleFonts_data()
{
    QTest::addColumn<QString>("classId");
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<int>("size");
    // 26 is the new label size of 13 pixels, seen in writtenCss_data, multiplied by the factor
    // 2.0.
    QTest::newRow("radio button scales its label") << "DataItemFormRadioBox" << true << 26;
    QTest::newRow("check box scales its label") << "DataItemFormCheckbox" << true << 26;
    // For classes without a font size the expected result is false, and the size column is only a
    // filler that the test does not read.
    QTest::newRow("one-line input has no font size") << "DataItemFormLineEdit" << false << 0;
    QTest::newRow("list has no font size") << "DataItemFormListBox" << false << 0;
    QTest::newRow("multi-line input has no font size") << "DataItemFormLargeTextEdit" << false << 0;
}

void TestClassicFormInputs::scaleFonts()
{
    QFETCH(QString, classId);
    QFETCH(bool, scaled);
    QFETCH(int, size);
    std::unique_ptr<Serializable> created(Serializable::newInstance(classId));
    auto *input = dynamic_cast<DataItemFormInput *>(created.get());
    const ScreenResponsive small(QStringLiteral("320")), large(QStringLiteral("960"));
    // Both screens are addressed before scaling, so that the request has a source record at 320
    // and a target record at 960 to work with.
    input->responsiveData(ScreenKey(small));
    input->responsiveData(ScreenKey(large));
    ScreenScaleRequest request;
    request.source = ScreenKey(small, false);
    request.target = ScreenKey(large, false);
    request.factor = 2.0;
    // The return value tells whether the class has a font to scale. The size is then read from the
    // target screen, where the scaled result must have been stored.
    QCOMPARE(input->scaleFonts(request), scaled);
    if (scaled)
        QCOMPARE(dynamic_cast<DataResponsiveFormInput *>(input->responsiveData(ScreenKey(large, false)))
                     ->fontSize(),
                 size);
}

void TestClassicFormInputs::defaultContent_data()
{
    QTest::addColumn<QString>("classId");
    QTest::addColumn<QString>("label");
    QTest::newRow("radio button") << "DataItemFormRadioBox"
                                  << "My default radio button";
    QTest::newRow("check box") << "DataItemFormCheckbox"
                               << "My default checkbox";
    QTest::newRow("one-line input has none") << "DataItemFormLineEdit"
                                             << "";
    QTest::newRow("list has none") << "DataItemFormListBox"
                                   << "";
}

void TestClassicFormInputs::defaultContent()
{
    QFETCH(QString, classId);
    QFETCH(QString, label);
    std::unique_ptr<Serializable> created(Serializable::newInstance(classId));
    const QByteArray content = static_cast<DataItemBase *>(created.get())->defaultContent(LangKey(LANG));
    // An empty label in the row means that the class offers no default content at all, so the byte
    // array itself must be empty and there is nothing to read back.
    if (label.isEmpty()) {
        QVERIFY(content.isEmpty());
        return;
    }
    // The content is parsed as a complete serialized component. That shows it names its own class
    // and can be turned into an input again, not merely that the label text occurs somewhere in
    // it.
    std::unique_ptr<Serializable> read(Serializable::newInstanceFromString(QString::fromUtf8(content)));
    auto *input = dynamic_cast<DataItemFormInput *>(read.get());
    QVERIFY2(input && input->className() == classId, content.constData());
    auto *record = static_cast<DataMultiLingualFormInput *>(input->multilingualData(LangKey(LANG, false)));
    QVERIFY(record);
    QCOMPARE(record->text(), label);
}

void TestClassicFormInputs::descriptor_data()
{
    QTest::addColumn<QString>("classId");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("defaultSize");
    // 30 for the inputs that draw a field of their own size, and 0 for the radio button and check
    // box.
    QTest::addColumn<int>("frameOffset");
    QTest::newRow("one-line input") << "DataItemFormLineEdit"
                                    << ":/components/form_text_input.png"
                                    << "FormLineEdit zone" << QSize(150, 20) << 30;
    QTest::newRow("radio button") << "DataItemFormRadioBox"
                                  << ":/components/form_radio_input.png"
                                  << "FormRadioBox zone" << QSize(150, 20) << 0;
    QTest::newRow("check box") << "DataItemFormCheckbox"
                               << ":/components/form_checkbox_input.png"
                               << "FormCheckbox zone" << QSize(150, 20) << 0;
    QTest::newRow("list") << "DataItemFormListBox"
                          << ":/components/form_list_input.png"
                          << "FormListBox zone" << QSize(150, 20) << 30;
    // Shares its icon with the one-line input but starts larger, at 180 by 60 instead of 150 by
    // 20.
    QTest::newRow("multi-line input") << "DataItemFormLargeTextEdit"
                                      << ":/components/form_text_input.png"
                                      << "FormLargeTextEdit zone" << QSize(180, 60) << 30;
}

void TestClassicFormInputs::descriptor()
{
    QFETCH(QString, classId);
    QFETCH(QString, icon);
    QFETCH(QString, name);
    QFETCH(QSize, defaultSize);
    QFETCH(int, frameOffset);
    std::unique_ptr<Serializable> created(Serializable::newInstance(classId));
    auto *input = static_cast<DataItemBase *>(created.get());
    const ComponentDescriptor descriptor = input->descriptor();
    QCOMPARE(descriptor.icon, icon);
    QCOMPARE(descriptor.name, name);
    QCOMPARE(descriptor.sheets.size(), 2);
    // The first of the two sheets must carry the same icon as the component, so a new icon has to
    // be changed in both places.
    QCOMPARE(descriptor.sheets.first().icon, icon);
    QCOMPARE(input->defaultSizes().value(ScreenResponsive(QStringLiteral("960"))), defaultSize);
    QCOMPARE(input->editorFrameOffset(), frameOffset);
    // The minimum size is the same for all five classes, so it is checked here directly instead of
    // through a column.
    QCOMPARE(input->minimumSize(), QSizeF(25, 20));
}

// The test class with Q_OBJECT is defined in this source file, not in a header, so the moc output
// has to be included below, after the class definition.
APP_TEST_MAIN(TestClassicFormInputs)
#include "tst_classicforminputs.moc"
