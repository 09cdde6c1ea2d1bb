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
#include "TestComponent.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>

namespace {

// A button kind for the tests: the six style keys of the buttons' core data
// and one key that is not style, exchanged as the button components do.
class TestButtonCore : public Serializable
{
    S_OBJECT(TestButtonCore)
public:
    void sync() override
    {
        Serializable::sync();
        SContext &c = context();
        c.sync(QStringLiteral("type_rendering"), typeRendering);
        c.sync(QStringLiteral("shadow"), shadow);
        c.sync(QStringLiteral("radius"), radius);
        c.sync(QStringLiteral("text_button"), textButton);
        c.sync(QStringLiteral("state_normal"), stateNormal);
        c.sync(QStringLiteral("state_over"), stateOver);
        c.sync(QStringLiteral("label"), label);
    }

    int typeRendering = 1;
    QString shadow;
    QString radius;
    QString textButton;
    QString stateNormal;
    QString stateOver;
    QString label;
};

class TestButton : public TestComponent
{
    S_OBJECT(TestButton)
public:
    void sync() override
    {
        TestComponent::sync();
        context().sync(QStringLiteral("core"), core);
    }

    void exchangeStyle(StyleExchangeRequest &request) override
    {
        const QString type = QStringLiteral("ButtonCoreDatas");
        switch (request.mode) {
        case StyleExchangeMode::Describe:
            request.acceptedTypes.append(type);
            request.label = QStringLiteral("Button");
            break;
        case StyleExchangeMode::Copy:
            request.typeName = type;
            request.label = QStringLiteral("Button");
            request.container.setLabel(request.label);
            request.container.setXmlDatas(core.toString().toUtf8());
            break;
        case StyleExchangeMode::Apply: {
            ButtonStyleExchange style;
            style.fromString(QString::fromUtf8(request.container.xmlDatas()));
            std::unique_ptr<Serializable> copy(slowClone());
            auto *button = static_cast<TestButton *>(copy.get());
            button->core.fromString(style.toString());
            request.resultXml = button->toString().toUtf8();
            break;
        }
        }
    }

    TestButtonCore core;
};

} // namespace

class TestComponentStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTestComponents();
        Serializable::initClassIdOf<TestButton>(QStringLiteral("TestButton"));
    }
    void init()
    {
        ScreenRespManager::destroyInstance();
        mOpen = std::make_unique<OpenTestProject>();
        mOpen->setWorkFormats({QStringLiteral("lg")});
        QGuiApplication::clipboard()->clear();
    }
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
    PageItem *addButton(Scene &scene, const QString &label, const QString &colour)
    {
        auto *button = new TestButton;
        button->core.typeRendering = 3;
        button->core.shadow = QStringLiteral("shadow ") + colour;
        button->core.stateNormal = colour;
        button->core.stateOver = QStringLiteral("over ") + colour;
        button->core.label = label;
        button->place(QStringLiteral("1024"), QSize(120, 40), QPointF(100, 100));
        return placeComponent(&scene, &mDocument, button);
    }
    std::unique_ptr<OpenTestProject> mOpen;
    // Owns the components of the test's scene, which goes first.
    PageData mDocument;
    static TestButton *buttonOf(PageItem *item) { return static_cast<TestButton *>(item->dataItemBase()); }
};

// Core-data XML read into the record and written back into core data
// changes the style only.
void TestComponentStyle::styleRecordKeepsTheSixKeys()
{
    TestButtonCore source;
    source.typeRendering = 2;
    source.radius = QStringLiteral("4px");
    source.textButton = QStringLiteral("bold");
    source.stateNormal = QStringLiteral("red");
    source.label = QStringLiteral("from");
    ButtonStyleExchange style;
    QVERIFY(style.fromString(source.toString()));
    QCOMPARE(style.typeRendering(), 2);
    QVERIFY(!style.toString().contains(QStringLiteral("from")));

    TestButtonCore target;
    target.label = QStringLiteral("kept");
    QVERIFY(target.fromString(style.toString()));
    QCOMPARE(target.typeRendering, 2);
    QCOMPARE(target.radius, QStringLiteral("4px"));
    QCOMPARE(target.textButton, QStringLiteral("bold"));
    QCOMPARE(target.stateNormal, QStringLiteral("red"));
    QCOMPARE(target.label, QStringLiteral("kept"));
}

void TestComponentStyle::copyPutsTheStyleOnTheClipboard()
{
    Scene scene(nullptr);
    PageItem *item = addButton(scene, QStringLiteral("Go"), QStringLiteral("red"));
    ComponentStyleHelper::copyProperties({item});

    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QCOMPARE(mime->formats(), QStringList{QStringLiteral("application/trvo-mime-ButtonCoreDatas")});
    ComponentStyleContainer container;
    QVERIFY(container.fromString(QString::fromUtf8(mime->data(mime->formats().first()))));
    QCOMPARE(container.label(), QStringLiteral("Button"));
    TestButtonCore copied;
    QVERIFY(copied.fromString(QString::fromUtf8(container.xmlDatas())));
    QCOMPARE(copied.stateNormal, QStringLiteral("red"));
}

void TestComponentStyle::applyIsOneUndoStep()
{
    Scene scene(nullptr);
    PageItem *from = addButton(scene, QStringLiteral("From"), QStringLiteral("red"));
    PageItem *to = addButton(scene, QStringLiteral("To"), QStringLiteral("blue"));
    const QString before = buttonOf(to)->toString();
    from->setSelected(true);
    scene.actionsHandler()->copyPropertiesOfSelectedComponent();
    scene.clearSelection();
    to->setSelected(true);

    scene.actionsHandler()->applyPropertiesInSelectedComponent();

    QCOMPARE(scene.undoStack()->count(), 1);
    QCOMPARE(scene.undoStack()->undoText(), QStringLiteral("MODIFY_PROPERTIES"));
    QCOMPARE(buttonOf(to)->core.stateNormal, QStringLiteral("red"));
    QCOMPARE(buttonOf(to)->core.stateOver, QStringLiteral("over red"));
    QCOMPARE(buttonOf(to)->core.typeRendering, 3);
    QCOMPARE(buttonOf(to)->core.label, QStringLiteral("To"));
    scene.undoStack()->undo();
    QCOMPARE(buttonOf(to)->toString(), before);
}

void TestComponentStyle::menuTexts_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QString>("copyText");
    QTest::addColumn<QString>("applyText");
    const QString copy = QStringLiteral("Copy properties of selected component (Button)");
    const QString apply = QStringLiteral("Apply properties in selected component (Button)");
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
    PageItem *button = addButton(scene, QStringLiteral("B"), QStringLiteral("red"));
    if (copied)
        ComponentStyleHelper::copyProperties({button});
    QList<QGraphicsItem *> selected;
    if (selection == QLatin1String("button")) {
        selected = {button};
    } else if (selection == QLatin1String("two")) {
        selected = {button, addButton(scene, QStringLiteral("C"), QStringLiteral("blue"))};
    } else if (selection == QLatin1String("text")) {
        selected = {placeComponent(&scene, &mDocument, new TestComponent)};
    }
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
