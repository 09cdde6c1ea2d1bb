/*
 * Checks that wrap strips set on a scene item can be read from the context that generates its web
 * view. A strip is stored in a PageItem, the chain of project, component and item contexts is
 * built, and setGraphicsItem() is the step that makes the strips visible there.
 */
#include "EditorPixel/PageItem.h"
#include "EditorTestMain.h"
#include "OpenTestProject.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QtTest>

// The strips computed for a text's scene item reach the generation of the
// item's web view.
class TestWrapStorage : public QObject
{
    Q_OBJECT
private slots:
    void itemStripsReachItsGeneration();
};

void TestWrapStorage::itemStripsReachItsGeneration()
{
    TextWrappingShape shape;
    // A negative top is a normal value, since strips computed for a text start above its centre.
    shape.top = -29;
    shape.size = QSize(200, 20);
    shape.leftWidth = 40;
    shape.rightWidth = 0;
    shape.leftRects << QRect(0, 0, 40, 11) << QRect(0, 10, 40, 11);
    PageItem item;
    QVERIFY(item.textWrapShapes().isEmpty());
    item.setTextWrapShapes({shape});

    OpenTestProject open;
    SynchronizationProjectContext sync;
    sync.setProject(open.project.get());
    sync.setGenerationType(SynchronizationProjectContext::EDITOR_VIEW);
    ComponentGenerationContext components(&sync, nullptr, GenerationPageLangContext());
    ItemGenerationContext context(&components);
    QVERIFY(context.textWrapShapes().isEmpty());
    context.setGraphicsItem(&item);
    QCOMPARE(context.textWrapShapes().size(), 1);
    QCOMPARE(context.textWrapShapes().first().top, -29);
    QCOMPARE(context.textWrapShapes().first().leftRects, shape.leftRects);

    item.setTextWrapShapes({});
    // The item is handed over again after its strips were cleared, so strips left from the first
    // call would show here.
    context.setGraphicsItem(&item);
    QVERIFY(context.textWrapShapes().isEmpty());
}

EDITOR_TEST_MAIN(TestWrapStorage)
#include "tst_wrapstorage.moc"
