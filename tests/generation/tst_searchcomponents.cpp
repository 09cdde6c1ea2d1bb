/*
 * Checks the search field and the search button from their saved form to the generated page. The
 * component under test is built directly, by newSearchButton() or by placeComponent(), then
 * generated through an ImageSite::Generation, which collects the HTML, the CSS of the screens and
 * the modules the page needs. write() wraps that sequence for tests that want just the HTML and
 * the search flag. The remaining tests look at defaults and descriptors and need no site.
 */
#include "AppTestMain.h"
#include "ComponentItems/Search/DataItemSearchButton.h"
#include "ComponentItems/Search/DataItemSearchEdit.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/LangKey.h"
#include "ImageSite.h"
#include "MediaSite.h"

namespace {

// Texts are stored and pages generated under this same language; a placeholder set in another one
// would not be the text that generation looks up.
const QString LANG = QStringLiteral("fr");
// The generation type of the editor's own view of a component.
const int EDITOR_VIEW = 4;

// A search button as the palette makes one: the default content of a
// prototype, read back as a component.
std::unique_ptr<DataItemSearchButton> newSearchButton()
{
    DataItemSearchButton prototype;
    const QByteArray content = prototype.defaultContent(LangKey(LANG));
    // The object stays owned by its base type until the cast proves it is a button. Only then does
    // release() hand it over, so it has one owner at a time; content of another type is deleted
    // here and the caller gets null.
    std::unique_ptr<Serializable> made(Serializable::newInstanceFromString(QString::fromUtf8(content)));
    auto *button = dynamic_cast<DataItemSearchButton *>(made.get());
    if (button)
        made.release();
    return std::unique_ptr<DataItemSearchButton>(button);
}

struct Written
{
    QString html;
    // Whether generating the component asked for the search module.
    bool searchModule = false;
};

// The component placed alone on the home page at 180 x 25 on "960", written
// for the generation type.
template<class Component> Written write(ImageSite &site, Component *component, int type)
{
    // The geometry must be set before generateHtml() runs. For a component that placeComponent()
    // already placed, this replaces its 960 rectangle: the field of fieldElement() moves from (0,
    // 0) to (100, 50) and keeps its size.
    DataResponsiveComp *record =
        component->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("960"))));
    record->geometry().setSize(QSize(180, 25));
    record->geometry().setPos(QPointF(100, 50));
    ImageSite::Generation generation(site.project.get(), type, LANG);
    component->generateHtml(&generation.item());
    // Both values are read after generateHtml() has filled the generation, and before that local
    // object goes away.
    return {generation.item().html(), generation.components().modules().search};
}

} // namespace

// The site-search field and button: the element the site's search scripts
// look for, the field's CSS, and the switch that loads those scripts.
class TestSearchComponents : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in order; one ending in _data supplies the rows for the slot named
    // before the suffix.
    void fieldKeysAndDefaults();
    void fieldElement_data();
    void fieldElement();
    void fieldCssPerScreen();
    void searchModuleOutsideTheEditorOnly_data();
    void searchModuleOutsideTheEditorOnly();
    void aNewButtonShowsTheMagnifier();
    void buttonElement();
    void descriptors();
};

void TestSearchComponents::fieldKeysAndDefaults()
{
    DataItemSearchEdit field;
    const QStringList keys = rootElementNames(field.toString());
    const QStringList own{"resp", "mlng", "txt_PlaceHolder", "style_edit_search"};
    // Only the tail of the key list is compared, in order: with ten keys, mid(6) leaves the last
    // four. Keys written ahead of these may change without failing the test.
    QCOMPARE(keys.mid(keys.size() - own.size()), own);
    QCOMPARE(field.minimumSize(), QSizeF(25, 20));
    QCOMPARE(field.defaultSizes().value(ScreenResponsive(QStringLiteral("960"))), QSize(180, 25));
    QCOMPARE(field.style().textColor().color(), QColor(Qt::black));
    QVERIFY(!field.style().fontSize().isResponsive());
    // Reading saved content back creates objects from their class names, so each of these names
    // has to be known to the factory.
    for (const QString id : {"DataItemSearchEdit", "DataResponsiveSearchEdit", "DataItemSearchButton",
                             "DataResponsiveSearchButton"}) {
        std::unique_ptr<Serializable> created(Serializable::newInstance(id));
        QVERIFY2(created, qPrintable(id));
    }
}

void TestSearchComponents::fieldElement_data()
{
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("attribute");
    // The %1 is still open here; fieldElement() fills it with the site's own text.
    QTest::newRow("no placeholder gives the site's search text")
        << QString() << QStringLiteral("placeholder=\"%1\"/>");
    QTest::newRow("the user's placeholder") << "Find a page"
                                            << "placeholder=\"Find a page\"/>";
    QTest::newRow("a placeholder cannot close its attribute")
        << "a\"><script>x</script>"
        << "placeholder=\"a&quot;&gt;&lt;script&gt;x&lt;/script&gt;\"/>";
}

void TestSearchComponents::fieldElement()
{
    QFETCH(QString, placeholder);
    QFETCH(QString, attribute);
    ImageSite site({"960"});
    auto *field = placeComponent<DataItemSearchEdit>(site.project.get(), {{"960", QRect(0, 0, 180, 25)}});
    // An empty row leaves the field untouched, which is what makes generation fall back to the
    // site's text.
    if (!placeholder.isEmpty())
        field->placeholder().setPlainText(LANG, placeholder);
    else
        attribute = attribute.arg(QStringLiteral("Search placeholder"));
    const QString html = write(site, field, Project::GENERATION_LOCAL).html;
    // One unbroken string is searched for, so the order of the attributes, the quotes and the
    // leading space in the class all count.
    const QString input =
        QStringLiteral("<input type='search' value=\"\" class=' zq-search-action trvo-form-input "
                       "trvo-form-lineedit trvo-search-edit' name=\"\" maxlength=\"30\" ") +
        attribute;
    QVERIFY2(html.contains(input), qPrintable(html));
    // Holds for all rows: neither a user's text nor the component itself may put a bare script tag
    // in this HTML.
    QVERIFY(!html.contains(QLatin1String("<script>")));
}

void TestSearchComponents::fieldCssPerScreen()
{
    ImageSite site({"960", "320"});
    auto *field = placeComponent<DataItemSearchEdit>(
        site.project.get(), {{"960", QRect(0, 0, 180, 25)}, {"320", QRect(0, 0, 120, 30)}});
    // write() is not used because the CSS has to be read from the generation while it is still
    // alive.
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, LANG);
    field->generateHtml(&generation.item());
    // Height and width come from the rectangle of the same screen, 180 x 25 here and 120 x 30 on
    // "320". The two differ in both directions, so a mix-up of screens shows; the font size is
    // shared.
    QCOMPARE(generation.screenCss("960", "input"),
             QStringLiteral("font-size:13px;height:25px !important;max-height:25px !important;width:180px "
                            "!important;"));
    QCOMPARE(generation.screenCss("320", "input"),
             QStringLiteral("font-size:13px;height:30px !important;max-height:30px !important;width:120px "
                            "!important;"));
    const QString font = generation.globalCss("input");
    QVERIFY2(font.contains(QLatin1String("font-family:")), qPrintable(font));
    QVERIFY(font.contains(QLatin1String("color:rgba(0,0,0,1);")));
}

void TestSearchComponents::searchModuleOutsideTheEditorOnly_data()
{
    QTest::addColumn<bool>("button");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("module");
    // The casts give the values exactly the column's int type, which Qt Test checks for each row.
    QTest::newRow("field on the site") << false << int(Project::GENERATION_LOCAL) << true;
    QTest::newRow("field in the editor's view") << false << EDITOR_VIEW << false;
    QTest::newRow("button on the site") << true << int(Project::GENERATION_LOCAL) << true;
    QTest::newRow("button in the editor's view") << true << EDITOR_VIEW << false;
}

void TestSearchComponents::searchModuleOutsideTheEditorOnly()
{
    QFETCH(bool, button);
    QFETCH(int, type);
    QFETCH(bool, module);
    ImageSite site({"960"});
    Written written;
    // Declared after the site, so it is destroyed before it. The casts below restore the concrete
    // type that write() is instantiated with.
    std::unique_ptr<DataItemBase> component;
    if (button) {
        component = newSearchButton();
        written = write(site, static_cast<DataItemSearchButton *>(component.get()), type);
    } else {
        component = std::make_unique<DataItemSearchEdit>();
        written = write(site, static_cast<DataItemSearchEdit *>(component.get()), type);
    }
    // The marker class is expected in the editor's view too, so a false flag cannot be explained
    // by a component that generated nothing.
    QVERIFY2(written.html.contains(QLatin1String("zq-search-action")), qPrintable(written.html));
    QCOMPARE(written.searchModule, module);
}

void TestSearchComponents::aNewButtonShowsTheMagnifier()
{
    std::unique_ptr<DataItemSearchButton> button = newSearchButton();
    // Null means the default content did not read back as a button.
    QVERIFY(button);
    const QStringList keys = rootElementNames(button->toString());
    const QStringList own{"resp", "mlng", "button_core", "CommonFormStyleDatas"};
    QCOMPARE(keys.mid(keys.size() - own.size()), own);
    const StateButtonProperty &normal = button->core().normalState();
    QCOMPARE(normal.pictoType(), int(StateButtonProperty::PICTO_VECTOR));
    QCOMPARE(normal.svgPicto().type(), 1);
    QCOMPARE(normal.svgPicto().key(), QStringLiteral("search"));
    QCOMPARE(normal.svgPicto().subKey(), QStringLiteral("solid"));
    QCOMPARE(normal.pictoSizeForScreen(QStringLiteral("960")), 17);
    QVERIFY(!button->core().overState().enabled());
    // A button built without the palette's content has its over state off as well.
    QVERIFY(!DataItemSearchButton().core().overState().enabled());
}

void TestSearchComponents::buttonElement()
{
    ImageSite site({"960"});
    std::unique_ptr<DataItemSearchButton> button = newSearchButton();
    const QString html = write(site, button.get(), Project::GENERATION_LOCAL).html;
    // The leading space and the closing quote pin both classes to the end of the class attribute.
    QVERIFY2(html.contains(QLatin1String(" zq-search-action trvoRipple'>")), qPrintable(html));
}

void TestSearchComponents::descriptors()
{
    const ComponentDescriptor field = DataItemSearchEdit().descriptor();
    QCOMPARE(field.icon, QStringLiteral(":/components/search.png"));
    QCOMPARE(field.sheets.size(), 4);
    QCOMPARE(field.sheets.first().icon, QStringLiteral(":/components/sheets/form/design_input.png"));
    const ComponentDescriptor button = DataItemSearchButton().descriptor();
    QCOMPARE(button.icon, QStringLiteral(":/components/button.png"));
    QCOMPARE(button.sheets.size(), 4);
    // The button's default size differs from the field's 180 x 25.
    QCOMPARE(DataItemSearchButton().defaultSizes().value(ScreenResponsive(QStringLiteral("960"))),
             QSize(40, 30));
}

// The moc output is included after this because the Q_OBJECT class is declared in a source file,
// not a header.
APP_TEST_MAIN(TestSearchComponents)
#include "tst_searchcomponents.moc"
