/*
 * Builds a small site in memory, puts a drop-down list on its home page, generates that one list
 * and compares the HTML and CSS with expected strings. The helpers at the top make components from
 * their default content, and each _data slot fills the columns that the test of the same name
 * fetches. A form has to be in the project before the list gets an identifier, a tab index and
 * font rules, so several rows leave it out to check what disappears. The first and last tests work
 * on the stored XML instead, including the move of entries out of the per-language records.
 */
#include "AppTestMain.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_InputSelect.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/LangKey.h"
#include "ImageSite.h"
#include "MediaSite.h"

#include <QDomDocument>

namespace {

// Language of the default content and of the generated page. Texts stored under other codes must
// not show up in the element.
const QString LANG = QStringLiteral("fr");
const QString FORM_UID = QStringLiteral("f1");
// There is one blank between the two attributes here, while options written from a message or an
// entry have two. Comparisons are exact, so this blank tells the automatic option from an entry
// that happens to be empty.
const QString AUTOMATIC_OPTION = QStringLiteral("<option value=\"\" label=\"\" ></option>");

// A component as the palette or a form's tab makes one: the default content
// of the prototype, read back.
template<class Component> std::unique_ptr<Component> fromDefaultContent(const Component &prototype)
{
    // The prototype is only read. Its content becomes text and a separate object is built from
    // that text, so a setting made on the prototype, such as the form identifier, reaches the
    // result through its stored form.
    const QByteArray content = prototype.defaultContent(LangKey(LANG));
    std::unique_ptr<Serializable> made(Serializable::newInstanceFromString(QString::fromUtf8(content)));
    // If the text gives no object, or one of another class, the cast is null, "made" keeps
    // ownership and deletes what was read, and the caller gets an empty pointer. On success
    // ownership has to leave "made" before the return, or two pointers would delete the same
    // object.
    auto *component = dynamic_cast<Component *>(made.get());
    if (component)
        made.release();
    return std::unique_ptr<Component>(component);
}

// A new form of the home page with its identifier.
DataItemForm *placeForm(Project *project, const QString &identifier)
{
    DataItemForm *form = fromDefaultContent(DataItemForm()).release();
    // The list refers to its form by this identifier, and the generated element repeats it in
    // data-uuid-form.
    form->setUuidSendButton(identifier);
    DataResponsiveComp *record = form->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("960"))));
    record->geometry().setSize(QSize(165, 28));
    record->geometry().setPos(QPointF(100, 500));
    project->homePage()->pageData()->items().append(form);
    return form;
}

// A new list of the home page, added from the tab of the form named, at
// 220 x 30 on "960" and 120 x 40 on "320".
DataItemFormV2_InputSelect *placeList(Project *project, const QString &formUid)
{
    // The prototype just carries the form identifier into the default content. The list put on the
    // page is the object read back from it.
    DataItemFormV2_InputSelect prototype;
    prototype.setAssociatedFormUid(formUid);
    DataItemFormV2_InputSelect *list = fromDefaultContent(prototype).release();
    // The sizes differ between the screens, so a rule written for the wrong screen fails the CSS
    // comparison.
    const QMap<QString, QRect> boxes{{"960", QRect(10, 10, 220, 30)}, {"320", QRect(10, 10, 120, 40)}};
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
        DataResponsiveComp *record = list->responsiveComp(ScreenKey(ScreenResponsive(it.key())));
        record->geometry().setSize(it.value().size());
        // The position is the centre of the box, not its corner. Converting to QRectF first keeps
        // the exact middle: 220 x 30 at (10, 10) gives (120, 25), where the integer
        // QRect::center() would give (119, 24).
        record->geometry().setPos(QRectF(it.value()).center());
    }
    project->homePage()->pageData()->items().append(list);
    return list;
}

// The XML of a list of the first data version whose per-language records
// hold entries for "en" and "fr", and whose text already holds "de".
QString firstVersionListXml()
{
    DataItemFormV2_InputSelect list;
    // This text is already in the newer storage, under a language that no old record covers, so
    // the test can see whether the move keeps it.
    list.elements().setPlainText(QStringLiteral("de"), QStringLiteral("Rot\nGrün"));
    // For "en" the entries become "One en" and "Two|2". The code inside the first entry shows
    // later which record a text came from.
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("fr")})
        static_cast<DataMultiLingualFormV2_InputSelect *>(list.multilingualData(LangKey(code)))
            ->setElements(QStringLiteral("One %1\nTwo|2").arg(code));
    // The list is written as usual and its version element is then taken out, leaving a file that
    // states no version. The indent of -1 adds no line breaks or blanks of its own between the
    // elements.
    QDomDocument document;
    document.setContent(list.toString());
    QDomElement root = document.documentElement();
    root.removeChild(root.firstChildElement(QStringLiteral("comp_version")));
    return document.toString(-1);
}

} // namespace

// The second-generation drop-down list: its data and older files, how its
// entries are read, and the element and CSS it writes into the page.
class TestFormSelect : public QObject
{
    Q_OBJECT

private slots:
    void storedKeysAndANewList()
    {
        DataItemFormV2_InputSelect list;
        // The comparison starts seven keys before the end. Keys in front of those may change
        // unnoticed, but the names and order of the last seven are fixed.
        const QStringList keys = rootElementNames(list.toString());
        const QStringList own{"resp",
                              "label_name",
                              "mandatory",
                              "associatedFormUid",
                              "mlng",
                              "txt_ListDefaultMessage",
                              "txt_ElementsContent"};
        QCOMPARE(keys.mid(keys.size() - own.size()), own);
        // An unknown class name would leave "created" null, and the && stops before it is used.
        // The className() check also ties the object to the name it was asked for.
        for (const QString &id : {QStringLiteral("DataItemFormV2_InputSelect"),
                                  QStringLiteral("DataMultiLingualFormV2_InputSelect")}) {
            std::unique_ptr<Serializable> created(Serializable::newInstance(id));
            QVERIFY2(created && created->className() == id, qPrintable(id));
        }
        QCOMPARE(list.minimumSize(), QSizeF(25, 20));
        QCOMPARE(list.defaultSizes(),
                 (QMap<ScreenResponsive, QSize>{{ScreenResponsive("960"), QSize(220, 30)}}));

        // From here on the list comes from default content, unlike the plainly constructed one
        // above. It starts mandatory, with no entries and no message, which is why later tests
        // expect "required" and the automatic option without setting anything.
        DataItemFormV2_InputSelect prototype;
        prototype.setAssociatedFormUid(FORM_UID);
        std::unique_ptr<DataItemFormV2_InputSelect> made = fromDefaultContent(prototype);
        QVERIFY(made);
        QCOMPARE(made->associatedFormUid(), FORM_UID);
        QCOMPARE(made->mailLabel(), QStringLiteral("Label of my input field"));
        QVERIFY(made->isMandatory());
        QCOMPARE(made->elements().toPlainText(LANG), QString());
        QCOMPARE(made->defaultMessage().toPlainText(LANG), QString());

        const ComponentDescriptor descriptor = list.descriptor();
        QCOMPARE(descriptor.name, QStringLiteral("FormV2 select zone"));
        QCOMPARE(descriptor.icon, QStringLiteral(":/components/form_list_input.png"));
        QCOMPARE(descriptor.sheets.size(), 3);
        QCOMPARE(descriptor.sheets.at(0).icon, QStringLiteral(":/components/form_list_input.png"));
        QCOMPARE(descriptor.sheets.at(0).label, QString());
        QCOMPARE(descriptor.sheets.at(1).icon, QStringLiteral(":/components/sheets/form/design_input.png"));
    }

    void options_data()
    {
        // The message and lines are plain texts for LANG, with one entry a line. The last column
        // is the exact markup between the select tags, blanks included.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("options");
        QTest::newRow("nothing: the empty option alone") << QString() << QString() << AUTOMATIC_OPTION;
        // The message becomes the label of the option with the empty value and takes the place of
        // the automatic one. An entry without a bar uses its text as both value and label.
        QTest::newRow("a message and two plain entries")
            << "M"
            << "Red\nGreen"
            << "<option value=\"\"  label=\"M\" >M</option><option value=\"Red\"  label=\"Red\" >Red</option>"
               "<option value=\"Green\"  label=\"Green\" >Green</option>";
        // The value loses its outer blanks but the label keeps the one before the bar: "Red | r"
        // gives value "r" and label "Red ".
        QTest::newRow("label, bar and value")
            << QString() << "Red | r"
            << AUTOMATIC_OPTION + "<option value=\"r\"  label=\"Red \" >Red </option>";
        // A bar at the end gives an empty value. As the list then has an empty choice of its own,
        // the automatic option is left out.
        QTest::newRow("an entry with an empty value replaces the empty option")
            << QString() << "Pick one|\nRed"
            << "<option value=\"\"  label=\"Pick one\" >Pick one</option>"
               "<option value=\"Red\"  label=\"Red\" >Red</option>";
        // A bar separates only when some label stands before it. Here the whole text "|x" serves
        // as value and label.
        QTest::newRow("a bar first is text")
            << QString() << "|x" << AUTOMATIC_OPTION + "<option value=\"|x\"  label=\"|x\" >|x</option>";
        // The split is at the last bar, so "a|b|c" becomes label "a|b" and value "c".
        QTest::newRow("with two bars the first stays in the label")
            << QString() << "a|b|c" << AUTOMATIC_OPTION + "<option value=\"c\"  label=\"a|b\" >a|b</option>";
        // Splitting at the line breaks gives an empty piece, three blanks and another empty piece.
        // The empty pieces vanish, while the blanks become an entry with empty value and label,
        // which replaces the automatic option.
        QTest::newRow("blank lines dropped, a line of blanks is an empty entry")
            << QString() << "\n   \n"
            << "<option value=\"\"  label=\"\" ></option>";
        QTest::newRow("inner blanks made single")
            << QString() << "  Dark    red  |  dr  "
            << AUTOMATIC_OPTION + "<option value=\"dr\"  label=\"Dark red \" >Dark red </option>";
        // Both lines keep their place, but each option shows the label of the last line with that
        // value, so "A1" appears nowhere.
        QTest::newRow("one value twice: two options with the later label")
            << QString() << "A1|a\nA2|a"
            << AUTOMATIC_OPTION + "<option value=\"a\"  label=\"A2\" >A2</option>"
                                  "<option value=\"a\"  label=\"A2\" >A2</option>";
        QTest::newRow("a hostile label is escaped")
            << QString() << "a\"b<c&'|v"
            << AUTOMATIC_OPTION +
                   "<option value=\"v\"  label=\"a&quot;b&lt;c&amp;&#39;\" >a&quot;b&lt;c&amp;&#39;</option>";
        // The text after the bar would close the attribute and the tag if written as it is. The
        // message is written twice, as an attribute and as the option's text, and both places need
        // the escaping.
        QTest::newRow("a hostile value and message are escaped")
            << "</select><script>alert(1)</script>"
            << "x|\"><b>"
            << "<option value=\"\"  label=\"&lt;/select&gt;&lt;script&gt;alert(1)&lt;/script&gt;\" "
               ">&lt;/select&gt;&lt;script&gt;alert(1)&lt;/script&gt;</option>"
               "<option value=\"&quot;&gt;&lt;b&gt;\"  label=\"x\" >x</option>";
    }

    void options()
    {
        QFETCH(QString, message);
        QFETCH(QString, lines);
        QFETCH(QString, options);
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        placeForm(site.project.get(), FORM_UID);
        DataItemFormV2_InputSelect *list = placeList(site.project.get(), FORM_UID);
        list->defaultMessage().setPlainText(LANG, message);
        list->elements().setPlainText(LANG, lines);
        // Entries in a second language: the exact comparison below fails if they enter a page
        // generated for LANG.
        list->elements().setPlainText(QStringLiteral("en"), QStringLiteral("Other language"));
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        list->generateHtml(&generation.item());
        const QString html = generation.item().html();
        // Both markers are filled in a single arg call, so a percent sign inside the options would
        // stay plain text.
        const QString select =
            QStringLiteral(
                "<select tabindex=\"1\"  data-uuid-form=\"f1\" class='trvo-form-input trvo-form-list "
                "select-css' name=\"field_%1\"  required>%2</select>")
                .arg(list->cssId(), options);
        // The closing div directly after the select shows that nothing else follows it in its box.
        // The failure text prints both strings, since contains() alone gives no hint of where they
        // differ.
        QVERIFY2(html.contains(select + QStringLiteral("</div>")),
                 qPrintable(html + QStringLiteral("\n") + select));
        QVERIFY(!html.contains(QLatin1String("<script>")));
    }

    void element_data()
    {
        // The opening tag keeps its %1 because the list's CSS id is known only once the list
        // exists.
        QTest::addColumn<bool>("withForm");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QString>("opening");
        QTest::newRow("mandatory, in its form") << true << true
                                                << "<select tabindex=\"1\"  data-uuid-form=\"f1\" "
                                                   "class='trvo-form-input trvo-form-list select-css' "
                                                   "name=\"field_%1\"  required>";
        // An optional list keeps one blank before the closing bracket, where a mandatory one has
        // two blanks and "required".
        QTest::newRow("optional, in its form") << true << false
                                               << "<select tabindex=\"1\"  data-uuid-form=\"f1\" "
                                                  "class='trvo-form-input trvo-form-list select-css' "
                                                  "name=\"field_%1\" >";
        QTest::newRow("no form: no identifier, no keyboard order")
            << false << true
            << "<select  data-uuid-form=\"\" class='trvo-form-input trvo-form-list select-css' "
               "name=\"field_%1\"  required>";
    }

    void element()
    {
        QFETCH(bool, withForm);
        QFETCH(bool, mandatory);
        QFETCH(QString, opening);
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        if (withForm)
            placeForm(site.project.get(), FORM_UID);
        // The list names FORM_UID in every row. What changes is whether a form with that
        // identifier exists, so the attribute is filled from the form found and not simply copied
        // from the list.
        DataItemFormV2_InputSelect *list = placeList(site.project.get(), FORM_UID);
        list->setMandatory(mandatory);
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        list->generateHtml(&generation.item());
        const QString html = generation.item().html();
        QVERIFY2(
            html.contains(opening.arg(list->cssId()) + AUTOMATIC_OPTION + QStringLiteral("</select></div>")),
            qPrintable(html));
    }

    void css_data()
    {
        // A font size of 0 means that the form's style is left untouched, not that a size of zero
        // is set.
        QTest::addColumn<bool>("withForm");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<QString>("css960");
        QTest::addColumn<QString>("css320");
        // The box sizes from placeList return here: 220 x 30 as width and maximum height on "960",
        // 120 x 40 on "320". No fixed height is expected.
        QTest::newRow("the form's default size: 16")
            << true << 0 << "font-size:16px;max-height:30px !important;width:220px !important;"
            << "font-size:16px;max-height:40px !important;width:120px !important;";
        QTest::newRow("the form's list size")
            << true << 21 << "font-size:21px;max-height:30px !important;width:220px !important;"
            << "font-size:21px;max-height:40px !important;width:120px !important;";
        QTest::newRow("no form: size only")
            << false << 0 << "max-height:30px !important;width:220px !important;"
            << "max-height:40px !important;width:120px !important;";
    }

    void css()
    {
        QFETCH(bool, withForm);
        QFETCH(int, fontSize);
        QFETCH(QString, css960);
        QFETCH(QString, css320);
        ImageSite site({"320", "960"});
        QVERIFY(site.project);
        if (withForm) {
            DataItemForm *form = placeForm(site.project.get(), FORM_UID);
            // The value is set without naming a screen, so the row with 21 expects 21px on both.
            if (fontSize)
                form->inputStyles().selectStyle().fontSize().setNoRespValue(fontSize);
            form->inputStyles().selectStyle().textColor() = WColorRGBA(QColor(10, 20, 30));
        }
        DataItemFormV2_InputSelect *list = placeList(site.project.get(), FORM_UID);
        ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
        list->generateHtml(&generation.item());
        QCOMPARE(generation.screenCss("960", "select"), css960);
        QCOMPARE(generation.screenCss("320", "select"), css320);
        // The flex rules are expected with and without a form, so this check stands before the
        // early return.
        const QString box = generation.globalCss();
        QVERIFY2(box.contains(QLatin1String("display:flex;")) &&
                     box.contains(QLatin1String("align-items:center;")),
                 qPrintable(box));
        const QString font = generation.globalCss("select");
        // Without a form there is no style to take a font from, so the select must have no global
        // rules at all.
        if (!withForm) {
            QCOMPARE(font, QString());
            return;
        }
        QVERIFY2(font.contains(QLatin1String("font-family:")) &&
                     font.contains(QLatin1String("font-weight:400;")),
                 qPrintable(font));
        QVERIFY2(font.contains(QLatin1String("color:rgba(10,20,30,1);")), qPrintable(font));
    }

    void firstVersionElementsMoveOnce()
    {
        const QString xml = firstVersionListXml();
        // Guards the sample: with a version element left in, the reading below would not test the
        // old format.
        QVERIFY(!rootElementNames(xml).contains(QStringLiteral("comp_version")));
        DataItemFormV2_InputSelect read;
        QVERIFY(read.fromString(xml));
        // The raised number is what tells a later reading that the move has been done.
        QCOMPARE(read.componentVersion(), 2);
        for (const QString &code : {QStringLiteral("en"), QStringLiteral("fr")})
            QCOMPARE(read.elements().toPlainText(code), QStringLiteral("One %1\nTwo|2").arg(code));
        QCOMPARE(read.elements().toPlainText(QStringLiteral("de")), QStringLiteral("Rot\nGrün"));
        // Written back with version 2 and the old records; read again, nothing moves twice.
        read.elements().setPlainText(LANG, QStringLiteral("changed"));
        // The file now holds "changed" in the text and still "One fr" in the old record. A reader
        // that ignored the version would copy the old entries over the new text.
        const QString written = read.toString();
        QVERIFY(rootElementNames(written).contains(QStringLiteral("mlng")));
        DataItemFormV2_InputSelect again;
        QVERIFY(again.fromString(written));
        QCOMPARE(again.componentVersion(), 2);
        QCOMPARE(again.elements().toPlainText(LANG), QStringLiteral("changed"));
    }
};

// The Q_OBJECT class is defined in a source file, so the moc code is included at the end, after
// the class it needs to see.
APP_TEST_MAIN(TestFormSelect)
#include "tst_formselect.moc"
