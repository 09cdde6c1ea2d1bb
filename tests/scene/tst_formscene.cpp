#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_LineEdit.h"
#include "DragDrop/DragContainerObject.h"
#include "DragDrop/MimeTypes.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/SceneEditorActionsHandler.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorTestMain.h"
#include "FormV2Inputs.h"
#include "HTMLUtils.h"
#include "SceneFixture.h"
#include "ScriptedMessageBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTimer>

namespace {

const QString WARNING = QStringLiteral("You should add a formulary button before add form input !");

// A form of the page, named as a saved page names it, on both screens.
DataItemForm *addForm(BasePage *page, const QPointF &centre)
{
    auto *form = new DataItemForm;
    form->setUuidSendButton(form->getUID());
    for (const QString &screen : {QStringLiteral("320"), QStringLiteral("1024")}) {
        DataResponsiveComp *record = form->responsiveComp(ScreenKey(ScreenResponsive(screen)));
        record->geometry().setSize(QSize(165, 28));
        record->geometry().setPos(centre);
    }
    page->pageData()->items().append(form);
    return form;
}

// A one-line input of the page naming the form, of its default size, on both screens.
DataItemFormV2_LineEdit *addInput(BasePage *page, const QString &formUid, const QPointF &centre)
{
    auto *input = new DataItemFormV2_LineEdit;
    input->setAssociatedFormUid(formUid);
    for (const QString &screen : {QStringLiteral("320"), QStringLiteral("1024")}) {
        DataResponsiveComp *record = input->responsiveComp(ScreenKey(ScreenResponsive(screen)));
        record->geometry().setSize(QSize(220, 30));
        record->geometry().setPos(centre);
    }
    page->pageData()->items().append(input);
    return input;
}

// The serialized container of the objects, as a drag or the clipboard holds it.
QByteArray containerOf(const QList<Serializable *> &objects)
{
    DragContainerObject container;
    for (Serializable *object : objects)
        container.append(object);
    return container.toString().toUtf8();
}

// Puts the objects on the clipboard and pastes them with the edit action.
void paste(SceneFixture &fixture, const QList<Serializable *> &objects)
{
    auto *mime = new QMimeData;
    mime->setData(MimeTypes::items(), containerOf(objects));
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
    fixture.scene->actionsHandler()->pasteElements();
}

// Returns once the warning of an adding made before the call would have been
// given: a timer of the warning's delay started now fires after the warning's.
void waitPastTheInputWarning()
{
    QObject context;
    bool past = false;
    QTimer::singleShot(Scene::INPUT_WARNING_DELAY_MS, &context, [&past] { past = true; });
    QTRY_VERIFY_WITH_TIMEOUT(past, TEST_WAIT_MS);
}

} // namespace

// What the editing scene does with second-generation forms and inputs that
// are dropped, clicked in or pasted: a lone input needs a form on the page,
// and forms pasted with their inputs stay bound to them.
class TestFormScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }

    void aLoneInputNeedsAForm_data()
    {
        QTest::addColumn<bool>("pasted");
        QTest::newRow("clicked in from the palette") << false;
        QTest::newRow("pasted") << true;
    }

    void aLoneInputNeedsAForm()
    {
        QFETCH(bool, pasted);
        SceneFixture fixture;
        fixture.show(fixture.page);
        ScriptedMessageBoxes boxes;
        EditorUndoRedoStack *stack = fixture.scene->undoStack();
        const int steps = stack->count();
        const int objects = fixture.page->pageData()->items().size();

        if (pasted)
            paste(fixture, {new DataItemFormV2_LineEdit});
        else
            fixture.scene->addComponentFromClick(containerOf({new DataItemFormV2_LineEdit}));

        QCOMPARE(fixture.page->pageData()->items().size(), objects);
        QCOMPARE(stack->count(), steps);
        // The user is told a moment later, once the adding has returned.
        QVERIFY(boxes.requests.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(boxes.requests.size(), 1, TEST_WAIT_MS);
        QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
        QCOMPARE(boxes.requests.first().text, WARNING);
    }

    void anInputWithAnotherObjectIsAdded()
    {
        SceneFixture fixture;
        fixture.show(fixture.page);
        ScriptedMessageBoxes boxes;
        const int objects = fixture.page->pageData()->items().size();
        auto *other = new TestComponent;
        other->place(QStringLiteral("1024"), QSize(100, 50), QPointF(300, 300));

        paste(fixture, {new DataItemFormV2_LineEdit, other});

        QCOMPARE(fixture.page->pageData()->items().size(), objects + 2);
        waitPastTheInputWarning();
        QVERIFY(boxes.requests.isEmpty());
    }

    void anInputPastedAloneKeepsItsForm()
    {
        SceneFixture fixture;
        DataItemForm *first = addForm(fixture.page, QPointF(200, 600));
        DataItemForm *second = addForm(fixture.page, QPointF(600, 600));
        fixture.show(fixture.page);
        auto *input = new DataItemFormV2_LineEdit;
        input->setAssociatedFormUid(second->uuidSendButton());

        paste(fixture, {input});

        const QStringList pasted = fixture.scene->selectedUids();
        QCOMPARE(pasted.size(), 1);
        auto *added =
            dynamic_cast<DataItemFormV2Input *>(fixture.page->pageData()->itemByUid(pasted.first()));
        QVERIFY(added);
        QCOMPARE(added->associatedFormUid(), second->uuidSendButton());
        QCOMPARE(added->findAssociatedForm(fixture.page), second);
        QVERIFY(first->uuidSendButton() != second->uuidSendButton());
    }

    void aFormPastedWithItsInputsKeepsThem()
    {
        SceneFixture fixture;
        DataItemForm *original = addForm(fixture.page, QPointF(200, 600));
        DataItemFormV2_LineEdit *name = addInput(fixture.page, original->uuidSendButton(), QPointF(200, 100));
        DataItemFormV2_LineEdit *mail = addInput(fixture.page, original->uuidSendButton(), QPointF(200, 200));
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({name->getUID(), original->getUID(), mail->getUID()}, false);
        SceneEditorActionsHandler *actions = fixture.scene->actionsHandler();
        actions->copySelectedElements();

        actions->pasteElements();

        DataItemForm *copy = nullptr;
        QList<DataItemFormV2Input *> copiedInputs;
        for (const QString &uid : fixture.scene->selectedUids()) {
            DataSerializableItem *item = fixture.page->pageData()->itemByUid(uid);
            if (auto *form = dynamic_cast<DataItemForm *>(item))
                copy = form;
            else if (auto *input = dynamic_cast<DataItemFormV2Input *>(item))
                copiedInputs << input;
        }
        QVERIFY(copy);
        QCOMPARE(copiedInputs.size(), 2);
        QCOMPARE(copy->uuidSendButton(), HTMLUtils::formatCompliantFolder(copy->getUID()));
        for (DataItemFormV2Input *input : copiedInputs)
            QCOMPARE(input->associatedFormUid(), copy->uuidSendButton());
        QCOMPARE(inputUids(original->inputsOfForm(fixture.page)),
                 (QStringList{name->getUID(), mail->getUID()}));
        QCOMPARE(inputUids(copy->inputsOfForm(fixture.page)).size(), 2);
        for (DataItemFormV2Input *input : copy->inputsOfForm(fixture.page))
            QVERIFY(copiedInputs.contains(input));

        // Saving the page names the copy as it already is: its inputs stay bound.
        QVERIFY(fixture.page->save());
        QCOMPARE(copiedInputs.first()->findAssociatedForm(fixture.page), copy);
    }
};

EDITOR_TEST_MAIN(TestFormScene)
#include "tst_formscene.moc"
