/*
 * Tests an upload input of a form twice over: as stored data and as the HTML and CSS it generates.
 * The data tests build components directly or read them back from default content, then compare
 * getters and written XML. The output tests make an ImageSite, append components to its home page,
 * open a Generation, call generateHtml and search what was collected. Sizes, texts and limits have
 * to be set before generateHtml, because the button width and the size box are derived from them.
 * Tests share no site or component, so they can run in isolation.
 */
#include "AppTestMain.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_InputUpload.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/LangKey.h"
#include "DragDrop/StyleExchangeRequest.h"
#include "HTMLUtils.h"
#include "ImageSite.h"

#include <QDomDocument>
#include <QRegularExpression>

namespace {

// One language serves for default content, typed labels and generation. A label set in another
// language than the generated one would not be found in the HTML.
const QString LANG = QStringLiteral("fr");
// Written as a CSS selector for the style lookups; the HTML checks drop the leading dot with
// mid(1) to get the bare class name.
const QString SIZE_BOX = QStringLiteral(".trvo-input-field-label-wrap");

// Pixels per screen key.
using WidthsByScreen = QMap<QString, int>;

// A new component as the palette makes one: the default content of a
// prototype in the language, read back.
template<class T> std::unique_ptr<T> newComponent(const T &prototype)
{
    // Values set on the prototype, such as the associated form, reach the new component only
    // through this text, so a test on the result also covers writing and reading.
    const QByteArray content = prototype.defaultContent(LangKey(LANG));
    // The type made here depends on the text, so the result is held by its base type until the
    // cast has confirmed it.
    std::unique_ptr<Serializable> made(Serializable::newInstanceFromString(QString::fromUtf8(content)));
    auto *component = dynamic_cast<T *>(made.get());
    // Ownership moves only when the cast succeeds. Otherwise made still owns the object and
    // destroys it, and the caller gets null; releasing before the check would leak an object of
    // another type.
    if (component)
        made.release();
    return std::unique_ptr<T>(component);
}

// Gives the component the same box on every screen.
void setBoxes(DataItemBase *component, const QSize &size)
{
    // The same two screens the sites below are made with. A test using a further screen has to set
    // the box for that one itself.
    for (const QString &screen : {QStringLiteral("320"), QStringLiteral("960")}) {
        DataResponsiveComp *record = component->responsiveComp(ScreenKey(ScreenResponsive(screen)));
        record->geometry().setSize(size);
        record->geometry().setPos(QPointF(200, 100));
    }
}

// A new form of the home page with the identifier.
void placeForm(ImageSite &site, const QString &identifier)
{
    // The form comes with its default content; only the identifier and the box are set. The
    // identifier is what the input's data-uuid-form attribute has to show later.
    std::unique_ptr<DataItemForm> form = newComponent(DataItemForm());
    form->setUuidSendButton(identifier);
    setBoxes(form.get(), QSize(165, 28));
    // The list keeps a plain pointer, so the unique_ptr has to let go here or the form would be
    // destroyed at the end of this function.
    site.project->homePage()->pageData()->items().append(form.release());
}

// A new upload input of the home page, 300 pixels wide on every screen.
DataItemFormV2_InputUpload *placeUpload(ImageSite &site, const QString &formUid = QString())
{
    DataItemFormV2_InputUpload prototype;
    // Set on the prototype rather than on the result, so it passes through the default content
    // like the other values. With the default argument the input names no form, yet fileElement
    // expects form_a in the output when that form is on the page.
    prototype.setAssociatedFormUid(formUid);
    std::unique_ptr<DataItemFormV2_InputUpload> upload = newComponent(prototype);
    setBoxes(upload.get(), QSize(300, 30));
    // The page's list gets the pointer first and the unique_ptr lets go on return. The caller may
    // use the returned pointer but must not delete it.
    site.project->homePage()->pageData()->items().append(upload.get());
    return upload.release();
}

// Builds the expected name from the input's UID in a form fit for a CSS id. The same string has to
// appear as the name attribute and as the argument of both script calls.
QString fieldName(const DataItemFormV2_InputUpload *upload)
{
    return QStringLiteral("field_id_") + HTMLUtils::formatCompliantcssId(upload->getUID());
}

// The XML of an upload input of the first data version whose per-language
// records hold the button's label and tool tip ("code" -> label, tool tip),
// its core already holding texts of its own.
QString firstVersionXml(const QMap<QString, QStringList> &records)
{
    // Starts from a component written in the present format and edits its XML back to the older
    // one, so the rest of the document stays as the class writes it.
    DataItemFormV2_InputUpload upload;
    for (const QString &code : records.keys()) {
        // The returned record is not used. The call is made so that the mlng element written below
        // has a VAL entry for this language.
        upload.multilingualData(LangKey(code));
        upload.core().texts().label().setPlainText(code, QStringLiteral("core label"));
        upload.core().texts().tooltip().setPlainText(code, QStringLiteral("core tooltip"));
    }
    QDomDocument document;
    document.setContent(upload.toString());
    QDomElement root = document.documentElement();
    // The missing version element marks the text as first version. With it left in, reading would
    // have no reason to move the button texts.
    root.removeChild(root.firstChildElement(QStringLiteral("comp_version")));
    // This list follows the document as it changes. The loop below adds only text nodes and no VAL
    // elements, so its size stays fixed while walking.
    const QDomNodeList entries =
        root.firstChildElement(QStringLiteral("mlng")).elementsByTagName(QStringLiteral("VAL"));
    for (int i = 0; i < entries.size(); ++i) {
        QDomElement entry = entries.at(i).toElement();
        // Records are found by the entry's own key, not by position, so the order of the VAL
        // entries does not matter. A code without a record gives an empty list, and value() then
        // yields an empty string instead of reading past the end.
        const QStringList texts = records.value(entry.firstChildElement(QStringLiteral("key")).text());
        QDomElement button = entry.firstChildElement(QStringLiteral("button_mlang"));
        button.firstChildElement(QStringLiteral("label"))
            .appendChild(document.createTextNode(texts.value(0)));
        button.firstChildElement(QStringLiteral("tooltip"))
            .appendChild(document.createTextNode(texts.value(1)));
    }
    // An indent of -1 adds no white space, so no line breaks or blanks are mixed into the texts
    // that are read back.
    return document.toString(-1);
}

} // namespace

// The file upload input: its data and older files, a new input, and the bar
// it writes into the page (button, size box, file element).
class TestFormUpload : public QObject
{
    Q_OBJECT

private slots:
    void storedKeysInOrder()
    {
        DataItemFormV2_InputUpload upload;
        const QStringList keys = rootElementNames(upload.toString());
        const QStringList own{"resp", "label_name", "mandatory",    "associatedFormUid",
                              "mlng", "button",     "width_button", "MaxUpload"};
        // Only the end of the list is compared: with 20 names in all, mid(12) leaves the last
        // eight. What is written before them may change without breaking this test, but these
        // eight must stay last and in this order.
        QCOMPARE(keys.mid(keys.size() - own.size()), own);
        std::unique_ptr<Serializable> created(
            Serializable::newInstance(QStringLiteral("DataItemFormV2_InputUpload")));
        // The factory has to know the class by its name. The cast gives null both for no object
        // and for one of another type, so one check covers both.
        QVERIFY(dynamic_cast<DataItemFormV2_InputUpload *>(created.get()));
        QCOMPARE(upload.maxUpload(), 1.0);
        QVERIFY(!upload.buttonWidth().isResponsive());
        // Nothing is stored yet, so the second argument comes back as the fallback. The generated
        // button is expected to use the same 80 pixels when no width is set.
        QCOMPARE(upload.buttonWidth().computedValue(QStringLiteral("960"), 80), 80);
        QVERIFY(upload.isMandatory());
    }

    void aNewUploadShowsTheUploadIcon()
    {
        DataItemFormV2_InputUpload prototype;
        // A value that is not a default, to show that a setting of the prototype survives the trip
        // through the default content.
        prototype.setAssociatedFormUid(QStringLiteral("form_b"));
        std::unique_ptr<DataItemFormV2_InputUpload> upload = newComponent(prototype);
        // newComponent gives null when the text makes no upload input, and every check below
        // dereferences the pointer.
        QVERIFY(upload);
        const StateButtonProperty &normal = upload->core().normalState();
        QCOMPARE(normal.pictoType(), int(StateButtonProperty::PICTO_VECTOR));
        QCOMPARE(normal.svgPicto().type(), 1);
        QCOMPARE(normal.svgPicto().key(), QStringLiteral("upload"));
        QCOMPARE(normal.svgPicto().subKey(), QStringLiteral("solid"));
        // The size is looked up per screen and has to be 15 on each one tried, including 1440,
        // which the sites in these tests do not use.
        for (const QString &screen : {QStringLiteral("320"), QStringLiteral("960"), QStringLiteral("1440")})
            QCOMPARE(normal.pictoSizeForScreen(screen), 15);
        // A null and an empty QString compare equal, so this and the next two checks pass for
        // either form of no text.
        QCOMPARE(upload->core().texts().label().toPlainText(LANG), QString());
        QCOMPARE(upload->core().texts().tooltip().toPlainText(LANG), QString());
        QCOMPARE(upload->mailLabel(), QString());
        QCOMPARE(upload->associatedFormUid(), QStringLiteral("form_b"));
        // The outer parentheses keep the commas of the braced map from being taken as separate
        // macro arguments.
        QCOMPARE(upload->defaultSizes(),
                 (QMap<ScreenResponsive, QSize>{{ScreenResponsive("960"), QSize(220, 30)}}));
        QCOMPARE(upload->minimumSize(), QSizeF(25, 20));
    }

    void descriptorTabs()
    {
        // The component is a temporary that is gone after this line, so the descriptor is kept as
        // an object of its own.
        const ComponentDescriptor descriptor = DataItemFormV2_InputUpload().descriptor();
        QCOMPARE(descriptor.name, QStringLiteral("FormV2_InputUpload zone"));
        QCOMPARE(descriptor.icon, QStringLiteral(":/components/form_input_file.png"));
        QStringList icons;
        for (const SheetDescriptor &sheet : descriptor.sheets)
            icons << sheet.icon;
        // Five sheets are required, but only the icons of the first three are fixed, in order. The
        // last two may change their icon without failing here.
        QCOMPARE(icons.size(), 5);
        QCOMPARE(icons.mid(0, 3), (QStringList{":/components/form_input_file.png", ":/components/button.png",
                                               ":/components/text.png"}));
    }

    void firstVersionTextsMoveIntoTheCore()
    {
        // The language fr has both texts and en has two empty ones, while the core holds "core
        // label" and "core tooltip" for both. A text left unmoved would therefore show up as one
        // of the core's.
        const QString xml = firstVersionXml({{"fr", {"A", "Astuce"}}, {"en", {"", ""}}});
        DataItemFormV2_InputUpload read;
        QVERIFY(read.fromString(xml));
        // The text had no version element, so 2 is the result of the conversion and not a value
        // read from it.
        QCOMPARE(read.componentVersion(), 2);
        QCOMPARE(read.core().texts().label().toPlainText(QStringLiteral("fr")), QStringLiteral("A"));
        QCOMPARE(read.core().texts().tooltip().toPlainText(QStringLiteral("fr")), QStringLiteral("Astuce"));
        // An empty text of an older file is taken as well.
        QCOMPARE(read.core().texts().label().toPlainText(QStringLiteral("en")), QString());
        QCOMPARE(read.core().texts().tooltip().toPlainText(QStringLiteral("en")), QString());
        // Written and read again: nothing converted a second time.
        read.core().texts().label().setPlainText(QStringLiteral("fr"), QStringLiteral("changed"));
        // The text is now neither the old record's "A" nor "core label", so a second conversion on
        // reading would replace "changed" and be noticed.
        const QString written = read.toString();
        DataItemFormV2_InputUpload again;
        QVERIFY(again.fromString(written));
        QCOMPARE(again.core().texts().label().toPlainText(QStringLiteral("fr")), QStringLiteral("changed"));
        // Writing what was just read has to give the same text, which shows that reading a
        // converted file alters nothing else either.
        QCOMPARE(again.toString(), written);
    }

    void aButtonStyleChangesNothing()
    {
        DataItemFormV2_InputUpload upload;
        StyleExchangeRequest describe;
        // The mode is left at its default here; an empty list of accepted types tells that the
        // input takes no style from another component.
        upload.exchangeStyle(describe);
        QVERIFY(describe.acceptedTypes.isEmpty());

        std::unique_ptr<DataItemForm> form = newComponent(DataItemForm());
        StyleExchangeRequest copy;
        copy.mode = StyleExchangeMode::Copy;
        // The style is copied from a real form, so the container applied below has content.
        // Applying an empty one would prove nothing.
        form->exchangeStyle(copy);
        const QString before = upload.toString();
        StyleExchangeRequest apply;
        apply.mode = StyleExchangeMode::Apply;
        apply.container = copy.container;
        upload.exchangeStyle(apply);
        // Two separate results are checked: the request reports no new XML, and the component
        // itself writes the same text as before.
        QVERIFY(apply.resultXml.isEmpty());
        QCOMPARE(upload.toString(), before);
    }

    void sizeLimit_data()
    {
        // The limit is held between 0.5 and 500 and then multiplied by 1048576. So 0.2 becomes 0.5
        // and gives 524288, 2.5 gives 2621440, and 800 becomes 500 and gives 524288000. The shown
        // text uses the limited number without trailing zeros.
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("below the least: half a megabyte") << 0.2 << "524288"
                                                          << "Max : 0.5 MB";
        QTest::newRow("the default: one megabyte") << 1.0 << "1048576"
                                                   << "Max : 1 MB";
        QTest::newRow("a fraction kept") << 2.5 << "2621440"
                                         << "Max : 2.5 MB";
        QTest::newRow("above the most: 500 megabytes") << 800.0 << "524288000"
                                                       << "Max : 500 MB";
    }

    void sizeLimit()
    {
        QFETCH(double, stored);
        QFETCH(QString, bytes);
        QFETCH(QString, text);
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        placeForm(site, QStringLiteral("form_a"));
        DataItemFormV2_InputUpload *upload = placeUpload(site);
        // maxUpload() gives a reference, so the number is stored as it stands, outside the range
        // too. Limiting it is therefore the work of the generation, and the last check shows that
        // it does not write the limited number back.
        upload->maxUpload() = stored;
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        upload->generateHtml(&generation.item());
        const QString html = generation.item().html();
        // The closing quote matters: without it the expected 524288 would also be found at the
        // start of 524288000.
        QVERIFY2(html.contains(QStringLiteral(" data-max-upload=\"%1\" ").arg(bytes)), qPrintable(html));
        // Both %1 marks are replaced by the one arg call, so the placeholder attribute and the
        // visible text must be identical.
        QVERIFY2(html.contains(QStringLiteral("<div class='trvo-input-field-label-wrap'><div "
                                              "class='trvo-input-field-label' data-label-placeholder='%1'>%1"
                                              "</div></div>")
                                   .arg(text)),
                 qPrintable(html));
        // The stored value is left as it is.
        QCOMPARE(upload->maxUpload(), stored);
    }

    void fileElement_data()
    {
        // The column "required" is the exact text between the size attribute and onchange, blanks
        // included. An optional input leaves the two blanks where "required" would stand.
        QTest::addColumn<bool>("withForm");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("required");
        QTest::newRow("mandatory, in a form") << true << true << "form_a"
                                              << "  required ";
        QTest::newRow("optional: two blanks before onchange") << true << false << "form_a"
                                                              << "  ";
        QTest::newRow("no form on the page: empty form id, same name") << false << true << ""
                                                                       << "  required ";
    }

    void fileElement()
    {
        QFETCH(bool, withForm);
        QFETCH(bool, mandatory);
        QFETCH(QString, formId);
        QFETCH(QString, required);
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        if (withForm)
            placeForm(site, QStringLiteral("form_a"));
        DataItemFormV2_InputUpload *upload = placeUpload(site);
        upload->setMandatory(mandatory);
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        upload->generateHtml(&generation.item());
        const QString html = generation.item().html();
        const QString name = fieldName(upload);
        // Each arg call applies only to the literal just before it: the first takes the form id,
        // the later ones the field name. The first literal ends without a blank because the
        // "required" column brings its own. The limit of 1048576 is the default of one megabyte.
        const QString input =
            QStringLiteral("<input type='file' data-uuid-form=\"%1\" data-max-upload=\"1048576\"")
                .arg(formId) +
            required + QStringLiteral("onchange=\"TrvoFormV2.changeInputFile('%1')\" ").arg(name) +
            QStringLiteral("value=\"\" class=' trvo-form-input trvo-form-input-file' "
                           "name=\"%1\"  />")
                .arg(name);
        // The closing tag right after the input shows that the file element is the last thing in
        // its container.
        QVERIFY2(html.contains(input + QStringLiteral("</div>")), qPrintable(html));
        // Anchored at the start, so the wrapper has to open the component's HTML. The class list
        // must begin with the component id and may go on with other classes. The three values are
        // inserted together and unescaped, so they must hold no characters special to a pattern.
        const QString wrapper =
            QStringLiteral("^<div class=\"%1\"><div  onclick=\"TrvoFormV2.clickFile\\('%2'\\)\"   "
                           " class='%3[^']*'>")
                .arg(generation.item().compVisId(), name, generation.item().compId());
        QVERIFY2(QRegularExpression(wrapper).match(html).hasMatch(), qPrintable(html));
        QVERIFY(!html.contains(QStringLiteral("tabindex")));
        // The size box follows the button, the file element the size box.
        QVERIFY(html.indexOf(QStringLiteral("cont-button")) < html.indexOf(SIZE_BOX.mid(1)));
        QVERIFY(html.indexOf(SIZE_BOX.mid(1)) < html.indexOf(QStringLiteral("<input")));
        // These rules are collected once for all screens. The whole text is compared, with its
        // declarations in alphabetical order, so a new declaration has to be added at its sorted
        // place.
        QCOMPARE(generation.globalCss(SIZE_BOX),
                 QStringLiteral("align-items:center;border:1px solid lightgray;border-radius:3px;"
                                "box-sizing:border-box;display:flex;flex-grow:2;height:100%;margin-left:5px;"
                                "overflow:hidden;"));
        QCOMPARE(generation.globalCss(QStringLiteral(".trvo-input-field-label")),
                 QStringLiteral(
                     "color:darkgray;font-size:13px;padding-left:5px;text-align:left;white-space:nowrap;"));
    }

    void buttonWidthPerScreen_data()
    {
        // The expected width is the smaller of the button's width, 80 when none is given, and the
        // component's width. A component of 60 gives min(80, 60) = 60, which leaves no room, so
        // the size box is hidden on that screen; one of 300 gives 80 and keeps it.
        QTest::addColumn<WidthsByScreen>("componentWidths");
        QTest::addColumn<WidthsByScreen>("buttonWidths");
        QTest::addColumn<WidthsByScreen>("expected");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("300 pixels wide: the default 80")
            << WidthsByScreen{{"320", 300}, {"960", 300}} << WidthsByScreen{}
            << WidthsByScreen{{"320", 80}, {"960", 80}} << QStringList{};
        QTest::newRow("60 pixels wide on one screen: the button fills it, no size box there")
            << WidthsByScreen{{"320", 60}, {"960", 300}} << WidthsByScreen{}
            << WidthsByScreen{{"320", 60}, {"960", 80}} << QStringList{"320"};
        QTest::newRow("a width per screen")
            << WidthsByScreen{{"320", 300}, {"960", 300}} << WidthsByScreen{{"320", 60}, {"960", 120}}
            << WidthsByScreen{{"320", 60}, {"960", 120}} << QStringList{};
        QTest::newRow("a button as wide as the component: no size box")
            << WidthsByScreen{{"320", 300}, {"960", 120}} << WidthsByScreen{{"320", 60}, {"960", 120}}
            << WidthsByScreen{{"320", 60}, {"960", 120}} << QStringList{"960"};
    }

    void buttonWidthPerScreen()
    {
        QFETCH(WidthsByScreen, componentWidths);
        QFETCH(WidthsByScreen, buttonWidths);
        QFETCH(WidthsByScreen, expected);
        QFETCH(QStringList, hidden);
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        placeForm(site, QStringLiteral("form_a"));
        DataItemFormV2_InputUpload *upload = placeUpload(site);
        // Replaces the 300 pixel box from placeUpload. The height stays 30, which the button's own
        // height is checked against below.
        for (auto it = componentWidths.begin(); it != componentWidths.end(); ++it)
            upload->responsiveComp(ScreenKey(ScreenResponsive(it.key())))
                ->geometry()
                .setSize(QSize(it.value(), 30));
        // The width starts as one value for all screens. It has to be made responsive before the
        // values are set, so that 60 and 120 can stand side by side.
        if (!buttonWidths.isEmpty())
            upload->buttonWidth().setResponsive(true);
        for (auto it = buttonWidths.begin(); it != buttonWidths.end(); ++it)
            upload->buttonWidth().setComputedValue(it.value(), it.key());
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        upload->generateHtml(&generation.item());
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const QString button = generation.screenCss(it.key(), QStringLiteral(".cont-button"));
            QVERIFY2(button.contains(QStringLiteral("width:%1px;").arg(it.value())), qPrintable(button));
            QVERIFY2(button.contains(QStringLiteral("height:30px;")), qPrintable(button));
            // Where the box is shown, the screen must have no rule for it at all; the display:flex
            // of the global rule then applies.
            QCOMPARE(generation.screenCss(it.key(), SIZE_BOX),
                     hidden.contains(it.key()) ? QStringLiteral("display:none;") : QString());
        }
    }

    void aTypedLabelShowsOnTheButton()
    {
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        placeForm(site, QStringLiteral("form_a"));
        DataItemFormV2_InputUpload *upload = placeUpload(site);
        upload->core().texts().label().setPlainText(LANG, QStringLiteral("Send a file"));
        // Each type gets a Generation of its own, so the second check cannot pass on HTML written
        // for the first.
        for (int type : {int(Project::GENERATION_LOCAL), 4}) {
            ImageSite::Generation generation(site.project.get(), type, LANG);
            upload->generateHtml(&generation.item());
            const QString html = generation.item().html();
            // The closing tag directly after the text shows that the label is the element's last
            // content, with nothing appended to it.
            QVERIFY2(html.contains(QStringLiteral("Send a file</div>")), qPrintable(html));
        }
    }
};

// Q_OBJECT is used in a source file, so the moc output has to be included after the class; it
// holds the meta-object through which QtTest finds the slots.
APP_TEST_MAIN(TestFormUpload)
#include "tst_formupload.moc"
