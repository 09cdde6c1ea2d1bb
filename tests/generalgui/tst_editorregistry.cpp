/*
 * Checks that the model gets its editor-side objects through what the editor has registered. Data
 * objects are asked for their scene item, descriptors for the factory of their first sheet, and
 * EditorFactories for renderers by class name. Each result is then tested by its dynamic type,
 * since the calls return only base classes. The last two tests cover the current page hook, which
 * follows ManagerCurrentPage, and names nobody registered, which must give nothing and leave a log
 * record.
 */
#include "ComponentItems/Audio/RendererAudio.h"
#include "ComponentItems/ClassicComponents/Text/RendererText.h"
#include "ComponentItems/Ecwid/EcwidRenderer.h"
#include "ComponentItems/HtmlCode/RendererHtml.h"
#include "ComponentItems/Image/RendererImage.h"
#include "ComponentItems/Video/RendererVideo.h"
#include "ComponentItems/WebAnchor/AnchorItem.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "ComponentItems/WebAnchor/SheetAnchorMainWidget.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/DataMagneticGuide.h"
#include "EditorPixel/MagneticGuideItem.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/SheetMagneticGuideMainWidget.h"
#include "EditorTestMain.h"
#include "LogCapture.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Page.h"
#include "ProjectTestHelpers.h"
#include "Registry/EditorFactories.h"
#include "Registry/EditorHooks.h"
#include "TestComponent.h"

#include <functional>
#include <memory>

// Whether the renderer is of the class the test row names.
using RendererCheck = std::function<bool(ItemRenderer *)>;
// Lets the std::function travel through a QTest data column; it has to stand before the first
// addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(RendererCheck)

template<class Renderer> RendererCheck isRenderer()
{
    // A null renderer gives false, and a class derived from Renderer passes as well.
    return [](ItemRenderer *renderer) {
        return dynamic_cast<Renderer *>(renderer) != nullptr;
    };
}

// What the model asks the editor to build, as the editor registers it at
// start-up (the test main registers it as main does).
class TestEditorRegistry : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots.
    void initTestCase() { registerTestComponents(); }

    void placedObjectsGetTheirSceneItems()
    {
        TestComponent component;
        // Declared after the component, so the item is destroyed before the data it was made from.
        std::unique_ptr<GraphicsItemEditor> componentItem(component.createEditorItem());
        QVERIFY(dynamic_cast<PageItem *>(componentItem.get()));

        DataMagneticGuide guide;
        std::unique_ptr<GraphicsItemEditor> guideItem(guide.createEditorItem());
        QVERIFY(dynamic_cast<MagneticGuideItem *>(guideItem.get()));

        DataWebAnchor anchor;
        std::unique_ptr<GraphicsItemEditor> anchorItem(anchor.createEditorItem());
        QVERIFY(dynamic_cast<AnchorItem *>(anchorItem.get()));
    }

    void anchorTabBuildsItsSheet()
    {
        DataWebAnchor anchor;
        // On an empty list value(0) gives a default descriptor, where at(0) would assert.
        const SheetDescriptor::Factory factory = anchor.descriptor().sheets.value(0).factory;
        QVERIFY(factory);
        std::unique_ptr<SheetWidget> sheet(factory());
        QVERIFY(dynamic_cast<SheetAnchorMainWidget *>(sheet.get()));
    }

    void guideTabBuildsItsSheet()
    {
        DataMagneticGuide guide;
        const SheetDescriptor::Factory factory = guide.descriptor().sheets.value(0).factory;
        QVERIFY(factory);
        std::unique_ptr<SheetWidget> sheet(factory());
        QVERIFY(dynamic_cast<SheetMagneticGuideMainWidget *>(sheet.get()));
    }

    void renderersAreMadeByName_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<RendererCheck>("check");
        QTest::newRow("audio player") << "RendererAudio" << isRenderer<RendererAudio>();
        QTest::newRow("code zone") << "RendererHtml" << isRenderer<RendererHtml>();
        QTest::newRow("image") << "RendererImage" << isRenderer<RendererImage>();
        QTest::newRow("text") << "RendererText" << isRenderer<RendererText>();
        QTest::newRow("video") << "RendererVideo" << isRenderer<RendererVideo>();
        QTest::newRow("online shop") << "EcwidRenderer" << isRenderer<EcwidRenderer>();
    }
    void renderersAreMadeByName()
    {
        QFETCH(QString, className);
        QFETCH(RendererCheck, check);
        const std::shared_ptr<ItemRenderer> renderer = EditorFactories::createRenderer(className);
        QVERIFY(renderer);
        QVERIFY(check(renderer.get()));
    }

    void pageBeingEditedIsTheEditorsCurrentPage()
    {
        QTemporaryDir dir;
        // The folder is declared before the project and so outlives it.
        std::unique_ptr<Project> project = loadProject(projectFolder(dir));
        QVERIFY(project);
        BasePage *home = project->homePage();
        ManagerCurrentPage::instance()->setCurrentPagePointer(home);
        QCOMPARE(EditorHooks::currentPage(), home);
        // The manager is a singleton that outlasts this test, while the project is destroyed at
        // its end, so the page must not stay set. The null also shows that the hook reads the
        // manager anew and keeps no earlier answer.
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
        QVERIFY(!EditorHooks::currentPage());
    }

    void unknownNameMakesNothingAndIsReported()
    {
        // The capture has to exist before the three lookups, or their records would be missed.
        LogCapture log;
        QVERIFY(!EditorFactories::createSceneItem(QStringLiteral("NoSuchItem")));
        QVERIFY(!EditorFactories::createRenderer(QStringLiteral("NoSuchRenderer")));
        QVERIFY(!EditorFactories::sheetFactory(QStringLiteral("NoSuchSheet")));
        // One record for each failed lookup: scene item, renderer and sheet make 3.
        QCOMPARE(log.count(LogRecord::Invariant, QStringLiteral("EditorFactories")), 3);
    }
};

EDITOR_TEST_MAIN(TestEditorRegistry)
#include "tst_editorregistry.moc"
