/*
 * Checks how a button's look travels between components: read into a style record, put on the
 * clipboard, applied to a selected button, and offered by the copy and apply actions. A test that
 * needs a scene makes a local one and fills it through addButton(), which hands the component to
 * mDocument and returns its page item; coreOf() leads back from the item to the button's data.
 * init() opens a new project and empties the clipboard before each test or data row, and cleanup()
 * empties the document once the local scene has gone.
 */
#include "ComponentItems/Button/ButtonStyleExchange.h"
#include "DatasMultiPart/PageData.h"
#include "DragDrop/StyleExchangeRequest.h"
#include "EditorPixel/ComponentStyleHelper.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/SceneEditorActionsHandler.h"
#include "EditorTestMain.h"
#include "OpenTestProject.h"
#include "PlacedComponent.h"
#include "Project/Screens/ScreenRespManager.h"
#include "TestButtonHolder.h"

#include <QAction>
#include <QDomDocument>
#include <QTextStream>
#include <QClipboard>
#include <QMimeData>

namespace {

const QString LANG = QStringLiteral("fr");

// The XML of one member in an object's XML text.
QString memberXml(const QString &xml, const QString &key)
{
    QDomDocument document;
    document.setContent(xml);
    QString text;
    QTextStream stream(&text);
    // A key the object lacks gives a null element, which writes nothing, so the text is then
    // empty. Zero indent keeps nested elements free of leading blanks, whatever their depth.
    document.documentElement().firstChildElement(key).save(stream, 0);
    return text;
}

// Listed in the order in which the record writes them, since comparing two string lists depends on
// order as well as content.
const QStringList STYLE_KEYS{"type_rendering", "shadow", "radius", "text_button", "state_normal", "state_over"};

} // namespace

class TestComponentStyle : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once, ahead of the first init(), so both registrations are done before a
    // test builds a component.
    void initTestCase()
    {
        registerTestComponents();
        registerTestButtonHolder();
    }
    void init()
    {
        ScreenRespManager::destroyInstance();
        mOpen = std::make_unique<OpenTestProject>();
        mOpen->setWorkFormats({QStringLiteral("lg")});
        // The clipboard outlives a test: the first menu row copies a style, and without this the
        // next row, which expects none, would still find it.
        QGuiApplication::clipboard()->clear();
    }
    // The test's scene is a local variable and is already destroyed here, so none of its page
    // items is left to refer to the components being dropped.
    void cleanup()
    {
        mOpen.reset();
        mDocument.items().clear();
    }

    void styleRecordKeepsTheSixKeys();
    void copyPutsTheStyleOnTheClipboard();
    void applyIsOneUndoStep();
    void menuTexts_data();
    void menuTexts();

private:
    // A glossy button of the label whose normal background is the colour and
    // whose hover background is darker.
    PageItem *addButton(Scene &scene, const QString &label, const QColor &colour)
    {
        TestButtonHolder *button = TestButtonHolder::withDefaultCore(LANG, label);
        button->core().renderingType() = 0;
        button->core().shadow().setEnabled(true);
        button->core().normalState().backgroundColor() = WColorRGBA(colour);
        button->core().overState().backgroundColor() = WColorRGBA(colour.darker());
        button->place(QStringLiteral("1024"), QSize(120, 40), QPointF(100, 100));
        return placeComponent(&scene, &mDocument, button);
    }
    std::unique_ptr<OpenTestProject> mOpen;
    // Owns the components of the test's scene, which goes first.
    PageData mDocument;
    // Holds only for items made by addButton(): the cast is unchecked. The returned reference
    // writes straight into the component, past the undo stack.
    static ButtonCoreDatas &coreOf(PageItem *item)
    {
        return static_cast<TestButtonHolder *>(item->dataItemBase())->core();
    }
};

// A core's XML read into the record and written back into another core
// changes the style only, each of its members written as the source wrote it.
void TestComponentStyle::styleRecordKeepsTheSixKeys()
{
    ButtonCoreDatas source;
    QVERIFY(source.fromString(QString::fromUtf8(ButtonCoreDatas::defaultDatas())));
    source.renderingType() = 0;
    source.radius().radii() = {4, 0, 4, 0};
    source.textStyle().setWeight(700);
    source.normalState().backgroundColor() = WColorRGBA(Qt::red);
    source.overState().enabled() = false;
    source.normalState().svgPicto().setKey(QStringLiteral("paper-plane"));
    // Margin and text lie outside the six keys; they get values here so that a leak into the
    // target would show.
    source.marginH() = 12;
    source.texts().label().setPlainText(LANG, QStringLiteral("from"));
    ButtonStyleExchange style;
    QVERIFY(style.fromString(source.toString()));
    QCOMPARE(style.typeRendering(), 0);
    QCOMPARE(memberNames(style.toString()), STYLE_KEYS);

    ButtonCoreDatas target;
    target.marginH() = 3;
    target.texts().label().setPlainText(LANG, QStringLiteral("kept"));
    // The XML read here holds the six style members only, and reading it must leave the others
    // alone: the margin stays 3 and does not become 12, and the label stays "kept".
    QVERIFY(target.fromString(style.toString()));
    for (const QString &key : STYLE_KEYS)
        QCOMPARE(memberXml(target.toString(), key), memberXml(source.toString(), key));
    QCOMPARE(target.marginH(), 3);
    QCOMPARE(target.texts().label().toPlainText(LANG), QStringLiteral("kept"));
}

void TestComponentStyle::copyPutsTheStyleOnTheClipboard()
{
    Scene scene(nullptr);
    PageItem *item = addButton(scene, QStringLiteral("Go"), Qt::red);
    ComponentStyleHelper::copyProperties({item});

    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QCOMPARE(mime->formats(), QStringList{QStringLiteral("application/trvo-mime-ButtonCoreDatas")});
    ComponentStyleContainer container;
    QVERIFY(container.fromString(QString::fromUtf8(mime->data(mime->formats().first()))));
    QCOMPARE(container.label(), QStringLiteral("Button"));
    // The clipboard carries the core with its label text; it is on applying that the text is left
    // out, as the next test shows with its "To" label.
    ButtonCoreDatas copied;
    QVERIFY(copied.fromString(QString::fromUtf8(container.xmlDatas())));
    QCOMPARE(copied.normalState().backgroundColor(), WColorRGBA(Qt::red));
    QCOMPARE(copied.texts().label().toPlainText(LANG), QStringLiteral("Go"));
}

void TestComponentStyle::applyIsOneUndoStep()
{
    Scene scene(nullptr);
    PageItem *from = addButton(scene, QStringLiteral("From"), Qt::red);
    PageItem *to = addButton(scene, QStringLiteral("To"), Qt::blue);
    // Written straight into the data and before the XML snapshot, so the undo count below concerns
    // the apply alone.
    coreOf(to).marginH() = 7;
    coreOf(from).renderingType() = 1;
    const QString before = to->dataItemBase()->toString();
    from->setSelected(true);
    scene.actionsHandler()->copyPropertiesOfSelectedComponent();
    // The source leaves the selection first: with two buttons selected the style actions are not
    // offered.
    scene.clearSelection();
    to->setSelected(true);

    scene.actionsHandler()->applyPropertiesInSelectedComponent();

    QCOMPARE(scene.undoStack()->count(), 1);
    QCOMPARE(scene.undoStack()->undoText(), QStringLiteral("MODIFY_PROPERTIES"));
    QCOMPARE(coreOf(to).normalState().backgroundColor(), WColorRGBA(Qt::red));
    QCOMPARE(coreOf(to).overState().backgroundColor(), WColorRGBA(QColor(Qt::red).darker()));
    QCOMPARE(coreOf(to).renderingType(), 1);
    QCOMPARE(coreOf(to).marginH(), 7);
    QCOMPARE(coreOf(to).texts().label().toPlainText(LANG), QStringLiteral("To"));
    scene.undoStack()->undo();
    QCOMPARE(to->dataItemBase()->toString(), before);
}

void TestComponentStyle::menuTexts_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QString>("copyText");
    QTest::addColumn<QString>("applyText");
    const QString copy = QStringLiteral("Copy properties of selected component (Button)");
    const QString apply = QStringLiteral("Apply properties in selected component (Button)");
    // The clipboard matters to the apply text alone: the first two rows differ only in it, and
    // copy is offered in both.
    QTest::newRow("a button, style on the clipboard") << "button" << true << copy << apply;
    QTest::newRow("a button, clipboard without style") << "button" << false << copy << QString();
    QTest::newRow("a component without style exchange") << "text" << true << QString() << QString();
    QTest::newRow("two buttons") << "two" << true << QString() << QString();
    QTest::newRow("nothing selected") << "none" << true << QString() << QString();
}

// An empty text means the action is hidden.
void TestComponentStyle::menuTexts()
{
    QFETCH(QString, selection);
    QFETCH(bool, copied);
    QFETCH(QString, copyText);
    QFETCH(QString, applyText);
    Scene scene(nullptr);
    PageItem *button = addButton(scene, QStringLiteral("B"), Qt::red);
    if (copied)
        ComponentStyleHelper::copyProperties({button});
    // "none" matches no branch below and leaves the list empty.
    QList<QGraphicsItem *> selected;
    if (selection == QLatin1String("button")) {
        selected = {button};
    } else if (selection == QLatin1String("two")) {
        selected = {button, addButton(scene, QStringLiteral("C"), Qt::blue)};
    } else if (selection == QLatin1String("text")) {
        selected = {placeComponent(&scene, &mDocument, new TestComponent)};
    }
    // A new action is visible and carries a placeholder text, so a hidden state or the expected
    // text can only come from the refresh call.
    QAction copyAction(QStringLiteral("copy"), nullptr);
    QAction applyAction(QStringLiteral("apply"), nullptr);
    ComponentStyleHelper::refreshCopyAction(&copyAction, selected);
    ComponentStyleHelper::refreshApplyAction(&applyAction, selected);
    QCOMPARE(copyAction.isVisible(), !copyText.isEmpty());
    QCOMPARE(applyAction.isVisible(), !applyText.isEmpty());
    if (!copyText.isEmpty())
        QCOMPARE(copyAction.text(), copyText);
    if (!applyText.isEmpty())
        QCOMPARE(applyAction.text(), applyText);
}

EDITOR_TEST_MAIN(TestComponentStyle)
#include "tst_componentstyle.moc"
