/*
 * Checks a project's list of text styles and the ordered list of fonts that the web editor
 * receives. Most style tests start from initSampleStyles(), which gives the default style Corps
 * followed by Title 1, change the list through ProjectTextStyles and compare the labels read back
 * in order. Styles are addressed by CSS class name, so the tests take those names from the list
 * itself. The font tests load projects from temporary folders and read the result from the
 * WebViewEditorFontManager singleton, whose state outlasts a single test, so a hand-over is
 * expected to replace the previous fonts.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/ProjectTextFonts.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/ProjectTextStyles.h"
#include "LogCapture.h"
#include "LogRecord.h"
#include "ProjectTestHelpers.h"
#include "SmtWebfontContainer.h"
#include "StateFormatProperties.h"
#include "WebFont_GFont_Datas.h"
#include "WebViewEditorFontManager.h"

#include <QColor>
#include <QSignalSpy>

namespace {

const ScreenResponsive S320(QStringLiteral("320"));
const ScreenResponsive S1024(QStringLiteral("1024"));

QStringList labelsOf(const ProjectTextStyles &styles)
{
    QStringList labels;
    for (const FormatBlocStyle &style : styles.styles())
        labels << style.label();
    return labels;
}

QStringList fontNames(const QList<EditorTextFont> &fonts)
{
    QStringList names;
    for (const EditorTextFont &font : fonts)
        names << font.name();
    return names;
}

// Order counts here: the font tests compare whole lists, so the ten names must stand as the
// manager returns them, behind any web fonts.
const QStringList DEFAULT_FAMILIES = {QStringLiteral("Arial"),           QStringLiteral("Trebuchet MS"),
                                      QStringLiteral("Lucida Sans"),     QStringLiteral("Tahoma"),
                                      QStringLiteral("Verdana"),         QStringLiteral("Impact"),
                                      QStringLiteral("Courier New"),     QStringLiteral("Monaco"),
                                      QStringLiteral("Times New Roman"), QStringLiteral("Georgia")};

} // namespace

// The project's text styles and the fonts handed to the web editor.
class TestTextStyles : public QObject
{
    Q_OBJECT

private slots:
    void keySets();
    void listWithoutDefaultFlagsItsFirstStyle();
    void duplicateStyle();
    void duplicateOfUnknownClassCopiesTheDefault();
    void updateStyle();
    void removeStyle_data();
    void removeStyle();
    void defaultStyleOfListWithoutDefault();
    void styleClassesOf_data();
    void styleClassesOf();
    void fontsHandedToTheEditor_data();
    void fontsHandedToTheEditor();
    void secondLoadAddsNoDefaultFamilies();
};

void TestTextStyles::keySets()
{
    // QList equality goes element by element, so a reordered key set fails just like a changed
    // one.
    QCOMPARE(FormatBlocStyle::textFontKeys(), QList<int>({4, 5, 6, 1, 2, 3}));
    QCOMPARE(FormatBlocStyle::linkFontKeys(), QList<int>({1, 2, 3, 6}));
    QCOMPARE(FormatBlocStyle::styleCompareKeys(), QList<int>({4, 1, 5, 6}));
    QCOMPARE(FormatBlocStyle::blockTags(), QStringList({"p", "h1", "h2", "h3", "h4", "h5", "h6"}));
}

void TestTextStyles::listWithoutDefaultFlagsItsFirstStyle()
{
    ProjectTextStyles written;
    written.initSampleStyles();
    // This is a copy, so clearing its flag leaves the list untouched until updateStyle() stores it
    // back under the same class name.
    FormatBlocStyle first = written.styles().at(0);
    first.setDefault(false);
    written.updateStyle(first);
    QVERIFY(!written.styles().at(0).isDefault());

    // The capture has to exist before fromString() runs, because the record counted below is
    // logged while the text is read.
    LogCapture log;
    ProjectTextStyles read;
    QVERIFY(read.fromString(written.toString()));
    QCOMPARE(labelsOf(read), QStringList({"Corps", "Title 1"}));
    // Reading repairs a list without a default by flagging the first style, and the repair is
    // logged once as an Invariant record.
    QVERIFY(read.styles().at(0).isDefault());
    QVERIFY(!read.styles().at(1).isDefault());
    QCOMPARE(log.count(LogRecord::Invariant, QStringLiteral("default")), 1);
}

void TestTextStyles::duplicateStyle()
{
    ProjectTextStyles styles;
    styles.initSampleStyles();
    // Held by value, so it stays valid for the comparisons below while the list grows.
    const FormatBlocStyle corps = styles.styles().at(0);
    const FormatBlocStyle first = styles.duplicateStyle(corps.cssClassName());
    const FormatBlocStyle second = styles.duplicateStyle(corps.cssClassName());
    // Copies go to the end of the list, not next to their source, and take the next free number:
    // Corps (1) is in use at the second call, which gives Corps (2).
    QCOMPARE(labelsOf(styles), QStringList({"Corps", "Title 1", "Corps (1)", "Corps (2)"}));
    QVERIFY(!first.isDefault() && !second.isDefault());
    // A set drops equal entries, so a size of 4 proves that the four styles have four different
    // class names.
    const QSet<QString> classes = {corps.cssClassName(), first.cssClassName(), second.cssClassName(),
                                   styles.styles().at(1).cssClassName()};
    QCOMPARE(classes.size(), 4);
    QCOMPARE(styles.styles().at(3).cssClassName(), second.cssClassName());
    QCOMPARE(first.textFormat().value(S320), corps.textFormat().value(S320));
    QCOMPARE(styles.defaultStyle().cssClassName(), corps.cssClassName());
}

void TestTextStyles::duplicateOfUnknownClassCopiesTheDefault()
{
    ProjectTextStyles styles;
    styles.initSampleStyles();
    // No style has this class. The label Corps (1) shows that the default style served as the
    // source instead, and the copy must not take over the default flag.
    const FormatBlocStyle copy = styles.duplicateStyle(QStringLiteral("zqStyle-nobody"));
    QCOMPARE(copy.label(), QStringLiteral("Corps (1)"));
    QVERIFY(!copy.isDefault());
    QCOMPARE(copy.textFormat().value(S1024), styles.defaultStyle().textFormat().value(S1024));
}

void TestTextStyles::updateStyle()
{
    ProjectTextStyles styles;
    styles.initSampleStyles();
    FormatBlocStyle title = styles.styles().at(1);
    title.setLabel(QStringLiteral("Heading"));
    // The class name is unchanged, so the entry is replaced where it stands and keeps index 1.
    styles.updateStyle(title);
    QCOMPARE(labelsOf(styles), QStringList({"Corps", "Heading"}));

    // A newly constructed style brings a class name that the list does not hold yet, so
    // updateStyle() appends it rather than replacing an entry.
    FormatBlocStyle added;
    added.setLabel(QStringLiteral("New"));
    styles.updateStyle(added);
    QCOMPARE(labelsOf(styles), QStringList({"Corps", "Heading", "New"}));
    FormatBlocStyle found;
    QVERIFY(styles.findStyle(added.cssClassName(), found));
    QCOMPARE(found.label(), QStringLiteral("New"));
    QVERIFY(styles.containsStyleClass(title.cssClassName()));
    QVERIFY(!styles.containsStyleClass(QStringLiteral("zqStyle-nobody")));
}

void TestTextStyles::removeStyle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QStringList>("labels");
    // Index -1 stands for a class name that no style has; removeStyle() makes that name up, since
    // at(-1) would be out of range.
    QTest::newRow("an unknown class removes nothing") << -1 << false << QStringList({"Corps", "Title 1"});
    QTest::newRow("the default style is refused") << 0 << false << QStringList({"Corps", "Title 1"});
    QTest::newRow("another style is removed") << 1 << true << QStringList({"Corps"});
}

void TestTextStyles::removeStyle()
{
    QFETCH(int, index);
    QFETCH(bool, removed);
    QFETCH(QStringList, labels);
    ProjectTextStyles styles;
    styles.initSampleStyles();
    const QString name =
        index < 0 ? QStringLiteral("zqStyle-nobody") : styles.styles().at(index).cssClassName();
    LogCapture log;
    QCOMPARE(styles.removeStyle(name), removed);
    // Compared for refused removals too, so a call that returns false but still alters the list is
    // caught.
    QCOMPARE(labelsOf(styles), labels);
}

// Unlike reading from text, defaultStyle() does not promote the first style: with no flagged entry
// it returns an unlabelled style whose class differs from the one in the list.
void TestTextStyles::defaultStyleOfListWithoutDefault()
{
    ProjectTextStyles styles;
    FormatBlocStyle plain;
    plain.setLabel(QStringLiteral("plain"));
    styles.updateStyle(plain);
    const FormatBlocStyle fallback = styles.defaultStyle();
    QVERIFY(fallback.cssClassName() != plain.cssClassName());
    QVERIFY(fallback.label().isEmpty());
}

void TestTextStyles::styleClassesOf_data()
{
    // Indexes into the styles Corps (default), Title 1, Extra; -1 an unknown class.
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<QList<int>>("classes");
    QTest::newRow("the default style's class alone") << QList<int>{0} << QList<int>{0};
    QTest::newRow("no known class gives the default") << QList<int>{-1} << QList<int>{0};
    QTest::newRow("nothing selected gives the default") << QList<int>{} << QList<int>{0};
    // Index 0 is dropped because other known styles are selected, and -1 because it is unknown; 2
    // and 1 remain in the order of selection, not of the list.
    QTest::newRow("two known styles in the selection's order") << QList<int>{2, 0, 1, -1} << QList<int>{2, 1};
    QTest::newRow("a repeated class counts once") << QList<int>{1, 1} << QList<int>{1};
}

void TestTextStyles::styleClassesOf()
{
    QFETCH(QList<int>, selection);
    QFETCH(QList<int>, classes);
    ProjectTextStyles styles;
    styles.initSampleStyles();
    // Appends the third style, so that index 2 used by the rows exists.
    styles.duplicateStyle(QString());
    // The lambda below captures this list by reference, so it must live as long as nameOf() is
    // called.
    const QList<FormatBlocStyle> list = styles.styles();
    auto nameOf = [&list](int index) {
        return index < 0 ? QStringLiteral("zqStyle-unknown") : list.at(index).cssClassName();
    };
    StateFormatProperties state;
    QStringList selected;
    for (int index : selection)
        selected << nameOf(index);
    state.setStyleClasses(selected);
    QStringList expected;
    for (int index : classes)
        expected << nameOf(index);
    QCOMPARE(styles.styleClassesOf(state), expected);
}

void TestTextStyles::fontsHandedToTheEditor_data()
{
    QTest::addColumn<QStringList>("webFonts");
    QTest::newRow("no web font: the ten families") << QStringList();
    QTest::newRow("two web fonts first, in their order") << QStringList({"Roboto", "Lato"});
}

void TestTextStyles::fontsHandedToTheEditor()
{
    QFETCH(QStringList, webFonts);
    QTemporaryDir dir;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    for (const QString &name : webFonts)
        project->projectData().smtWebfonts().insert(new WebFont_GFont_Datas(name, {QStringLiteral("700")}));
    // Created after the project is loaded and before the hand-over, so the count of 1 covers the
    // hand-over alone.
    QSignalSpy changed(WebViewEditorFontManager::instance(), &WebViewEditorFontManager::fontsChanged);

    ProjectTextFonts::handOverToFontManager(project->projectData().smtWebfonts());
    const QList<EditorTextFont> fonts = WebViewEditorFontManager::instance()->fonts();
    QCOMPARE(fontNames(fonts), webFonts + DEFAULT_FAMILIES);
    QCOMPARE(changed.count(), 1);
    // With two web fonts, indexes 0 and 1 must be web fonts with the variant 700, and 2 to 11
    // standard fonts without variants.
    for (int i = 0; i < fonts.size(); ++i) {
        const bool web = i < webFonts.size();
        QCOMPARE(fonts.at(i).typeFont(), web ? EditorTextFont::FONT_WEB : EditorTextFont::FONT_STANDARD);
        QCOMPARE(fonts.at(i).variantFonts(), web ? QStringList{QStringLiteral("700")} : QStringList());
    }
}

// Loads two projects before handing over the fonts of the second; the result must be the ten
// families once, not twenty entries.
void TestTextStyles::secondLoadAddsNoDefaultFamilies()
{
    QTemporaryDir first;
    QTemporaryDir second;
    auto one = loadProject(projectFolder(first));
    auto two = loadProject(projectFolder(second));
    QVERIFY(one && two);
    ProjectTextFonts::handOverToFontManager(two->projectData().smtWebfonts());
    QCOMPARE(fontNames(WebViewEditorFontManager::instance()->fonts()), DEFAULT_FAMILIES);
}

APP_TEST_MAIN(TestTextStyles)
#include "tst_textstyles.moc"
