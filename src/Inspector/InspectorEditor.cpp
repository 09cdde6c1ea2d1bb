/*
 * Shows the sheets of the selected component as a row of tabs. Each new selection from the scene
 * destroys the former tabs and sheets, and buildTabs makes new ones from the descriptor of the
 * item's data; a repeated click only notifies the sheets already there. A button's id in the group
 * is also its index in mTabButtons and in mSheets, so the three must be filled and cleared
 * together. The class name of the last shown sheet outlives a rebuild, which lets the next
 * selection open on the same kind of tab.
 */
#include "InspectorEditor.h"

#include "ColorUtils.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/DataSerializableItem.h"
#include "DrawUtils.h"
#include "EditorPixel/GraphicsItemEditor.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "GeneralGui/EditorUiStyle.h"
#include "ImageUtils.h"
#include "Inspector/SheetWidget.h"
#include "LogRecord.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int INSPECTOR_WIDTH = 250;
constexpr int TAB_ICON_SIZE = 20;
constexpr int DELAYED_REPAINT_MS = 100;

QString tabButtonStyleSheet()
{
    const QString bar = ColorUtils::colorToCss(EditorUiStyle::color(24));
    const QString content = ColorUtils::colorToCss(EditorUiStyle::color(20));
    QString style = QStringLiteral("QAbstractButton{border: 1px none blue;background-color:") + bar +
                    QStringLiteral(";}\n");
    // The three states take the background colour of the content area, so the active tab blends
    // into the sheet below it.
    for (const char *state : {"hover", "pressed", "checked"})
        style += QStringLiteral("QAbstractButton:%1{background-color:").arg(QLatin1String(state)) + content +
                 QStringLiteral(";}\n");
    return style;
}

// White when the tab is shown, grey otherwise.
QIcon tabIcon(const QString &iconPath)
{
    const QPixmap picture(iconPath);
    // A missing picture gives an empty icon, and nothing is passed on to be coloured.
    if (picture.isNull())
        return QIcon();
    QIcon icon;
    icon.addPixmap(ImageUtils::colorize(picture, Qt::white), QIcon::Normal, QIcon::On);
    icon.addPixmap(ImageUtils::colorize(picture, EditorUiStyle::color(21)), QIcon::Normal, QIcon::Off);
    return icon;
}

// All selected page items share one attachment group.
bool allAttached(const QList<PageItem *> &items)
{
    if (items.isEmpty() || !items.first()->hasGroup())
        return false;
    // Comparing each item with the first is enough, since equality with one group makes them all
    // equal. A single item that has a group also counts as attached.
    const QString group = items.first()->groupUid();
    for (const PageItem *item : items) {
        if (item->groupUid() != group)
            return false;
    }
    return true;
}

} // namespace

InspectorEditor::InspectorEditor(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    mContentWidget = new QWidget(this);
    DrawUtils::setWidgetColorBackground(mContentWidget, EditorUiStyle::color(20));
    outer->addWidget(mContentWidget);
    auto *contentLayout = new QVBoxLayout(mContentWidget);
    contentLayout->setContentsMargins(0, 0, 0, 0);

    mButtonBar = new QWidget(mContentWidget);
    mButtonBar->setFixedHeight(mTabButtonSize);
    DrawUtils::setWidgetColorBackground(mButtonBar, EditorUiStyle::color(24));
    auto *barLayout = new QHBoxLayout(mButtonBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    mButtonsLayout = new QHBoxLayout;
    mButtonsLayout->setContentsMargins(0, 0, 0, 0);
    mButtonsLayout->setSpacing(0);
    barLayout->addLayout(mButtonsLayout);
    // The stretch follows the buttons' own layout, so tabs added later stay packed at the left.
    barLayout->addStretch();
    contentLayout->addWidget(mButtonBar);

    mInfoLabel = new QLabel(mContentWidget);
    mInfoLabel->setWordWrap(true);
    mInfoLabel->setMargin(10);
    mInfoLabel->setAlignment(Qt::AlignCenter);
    DrawUtils::setWidgetTextPixelSize(mInfoLabel, 20);
    DrawUtils::setWidgetColorText(mInfoLabel, EditorUiStyle::color(21));
    mInfoLabel->hide();
    contentLayout->addWidget(mInfoLabel);

    mSheetStack = new QStackedWidget(mContentWidget);
    contentLayout->addWidget(mSheetStack);

    setFixedWidth(INSPECTOR_WIDTH);
    setMinimumHeight(10);
    connect(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::selectionChangeFromScene, this,
            &InspectorEditor::onSelectionChangeFromScene);
}

SheetWidget *InspectorEditor::currentSheet() const
{
    return mSheetStack ? qobject_cast<SheetWidget *>(mSheetStack->currentWidget()) : nullptr;
}

void InspectorEditor::onRotationSelectedComponentChanged(int rotation)
{
    mCurrentRotation = rotation;
    emit rotationSelectedComponentChanged(rotation);
}

void InspectorEditor::onSelectionChangeFromScene(SelectionChangeObject selection)
{
    const bool doubleClicked = selection.kind == SelectionChangeObject::KIND_DOUBLE_CLICK;
    const bool clickedAgain = doubleClicked || selection.kind == SelectionChangeObject::KIND_REFRESH;
    // Tested before the label is hidden, so a repeated click on something other than a page item
    // changes nothing.
    if (clickedAgain && !dynamic_cast<PageItem *>(selection.item))
        return;
    mInfoLabel->hide();
    if (clickedAgain) {
        // The same sheets hear it, the captured XML stays; a double click
        // goes back to the first tab.
        if (doubleClicked && !mTabButtons.isEmpty()) {
            // Checking the first button stores its sheet's class through onButtonToggled. If it
            // was already checked no toggle follows and the name stays empty, which buildTabs also
            // resolves to the first tab.
            mCurrentSheetClass.clear();
            mTabButtons.first()->setChecked(true);
        }
        for (SheetWidget *sheet : qAsConst(mSheets))
            sheet->traitSelectionChangeFromScene(selection);
        return;
    }
    // Runs for each remaining kind, so a selection that matches neither branch below leaves the
    // inspector empty.
    clearTabs();
    if (selection.kind == SelectionChangeObject::KIND_SEVERAL)
        showSeveralSelected();
    else if (selection.kind == SelectionChangeObject::KIND_ONE && selection.item && selection.item->data())
        buildTabs(selection);
}

void InspectorEditor::clearTabs()
{
    // The group goes before its buttons, so that no toggle of a button being removed reaches
    // onButtonToggled while the sheets are taken down.
    delete mButtonGroup;
    for (QToolButton *button : qAsConst(mTabButtons)) {
        mButtonsLayout->removeWidget(button);
        button->hide();
        delete button;
    }
    mButtonsLayout->invalidate();
    mTabButtons.clear();
    mButtonGroup = new QButtonGroup(this);
    mButtonGroup->setExclusive(true);
    for (SheetWidget *sheet : qAsConst(mSheets)) {
        // Called while the sheet is still whole and in the stack, its last chance to finish its
        // work.
        sheet->aboutToBeRemoved();
        mSheetStack->removeWidget(sheet);
        sheet->hide();
        // Deleted at once, so that no signal reaches it without its data. A
        // sheet's change never selects again on its first application.
        delete sheet;
    }
    mSheets.clear();
    // With the uid and the related entries gone, onUndoIndexChanged no longer looks for the former
    // items.
    mSelectionUid.clear();
    mRelatedXml.clear();
    forceInspectorRepaint();
}

void InspectorEditor::showSeveralSelected()
{
    Scene *scene = GuiObjectHandler::instance()->editorScene();
    // Without a scene the list is empty, and the text then reports 0 elements.
    const QList<PageItem *> items = scene ? scene->selectedPageItems() : QList<PageItem *>();
    const QString text = allAttached(items)
                             ? tr("Inspector infos : %1 elements are selected and are all attached")
                             : tr("Inspector infos : %1 elements are selected !");
    mInfoLabel->setText(text.arg(items.size()));
    mInfoLabel->show();
}

void InspectorEditor::buildTabs(const SelectionChangeObject &selection)
{
    DataSerializableItem *data = selection.item->data();
    mCurrentRotation = int(selection.item->rotation());
    // Taken before the sheets exist, so it holds the component as it stood before any edit made
    // through them.
    mSelectionXml = data->toString();
    mSelectionUid = data->getUID();
    followUndoStack();

    const ComponentDescriptor descriptor = data->descriptor();
    for (const SheetDescriptor &tab : descriptor.sheets) {
        // A tab that cannot be made is logged and left out. The ids stay without gaps because
        // addTab counts the buttons made, not the descriptor's entries.
        if (!tab.factory) {
            LOG_RECORD(LogRecord::Invariant) << "InspectorEditor: no sheet is made for the tab " << tab.label;
            continue;
        }
        SheetWidget *sheet = tab.factory();
        mSheetStack->addWidget(sheet);
        // The sheet gets its inspector and its data here, before the loop below hands it the
        // selection to load.
        sheet->setInspector(this);
        sheet->setEditedData(data);
        addTab(sheet, tab.icon, tab.label);
    }

    // With no sheet of the remembered class the first tab is shown. If two sheets share the class,
    // the later one wins.
    int shown = 0;
    for (int i = 0; i < mSheets.size(); ++i) {
        mSheets.at(i)->traitSelectionChangeFromScene(selection);
        if (QLatin1String(mSheets.at(i)->metaObject()->className()) == mCurrentSheetClass)
            shown = i;
    }
    // Connected before the button below is checked: that toggle is what puts the sheet on display,
    // stores its class and calls onSheetShown. clearTabs makes a new group each time, so the
    // connection has to be made again.
    connect(mButtonGroup, &QButtonGroup::idToggled, this, &InspectorEditor::onButtonToggled,
            Qt::UniqueConnection);
    if (!mTabButtons.isEmpty())
        mTabButtons.at(shown)->setChecked(true);
    forceInspectorRepaint();
    // Bound to this object, so the call is dropped if the inspector is destroyed within the 100
    // ms.
    QTimer::singleShot(DELAYED_REPAINT_MS, this, &InspectorEditor::delayedForceRepaint);
}

void InspectorEditor::addTab(SheetWidget *sheet, const QString &iconPath, const QString &label)
{
    auto *button = new QToolButton(this);
    mButtonsLayout->addWidget(button);
    // The id is read before the button is appended: the first button gets 0, the second 1,
    // matching their places in the lists.
    mButtonGroup->addButton(button, mTabButtons.size());
    button->setStyleSheet(tabButtonStyleSheet());
    button->setIcon(tabIcon(iconPath));
    button->setToolTip(label);
    button->setFixedSize(mTabButtonSize, mTabButtonSize);
    button->setIconSize(QSize(TAB_ICON_SIZE, TAB_ICON_SIZE));
    button->setCheckable(true);
    {
        const QSignalBlocker blocker(button);
        button->setChecked(false);
    }
    mTabButtons.append(button);
    mSheets.append(sheet);
}

void InspectorEditor::followUndoStack()
{
    // Called for each selection that builds tabs; without the unique connection one undo step
    // would run the slot once for each of those calls.
    if (Scene *scene = GuiObjectHandler::instance()->editorScene())
        connect(scene->undoStack(), &QUndoStack::indexChanged, this, &InspectorEditor::onUndoIndexChanged,
                Qt::UniqueConnection);
}

void InspectorEditor::onUndoIndexChanged()
{
    Scene *scene = GuiObjectHandler::instance()->editorScene();
    if (!scene)
        return;
    // Looked up by uid at each step, because a command may have taken the item out of the scene.
    // An item that is not found keeps its last stored XML.
    GraphicsItemEditor *item = !mSelectionUid.isEmpty() ? scene->findItemByUid(mSelectionUid) : nullptr;
    if (item && item->data())
        mSelectionXml = item->data()->toString();
    // The related components are brought up to date in the same way, each under its own uid.
    for (auto it = mRelatedXml.begin(); it != mRelatedXml.end(); ++it) {
        GraphicsItemEditor *related = scene->findItemByUid(it.key());
        if (related && related->data())
            it.value() = related->data()->toString();
    }
}

void InspectorEditor::onButtonToggled(int id, bool checked)
{
    // Switching tabs in an exclusive group reports two toggles, one off and one on; only the
    // second selects a sheet.
    if (!checked)
        return;
    // value() gives null for an id outside the list, so an unknown id changes no sheet.
    if (SheetWidget *sheet = mSheets.value(id)) {
        mSheetStack->setCurrentWidget(sheet);
        mCurrentSheetClass = QLatin1String(sheet->metaObject()->className());
        sheet->onSheetShown();
    }
    forceInspectorRepaint();
}

void InspectorEditor::forceInspectorRepaint()
{
    if (!mContentWidget)
        return;
    mContentWidget->updateGeometry();
    const QSize size = mContentWidget->size();
    // Qt ignores a resize to the present size, so the width goes one pixel up and back, for
    // example 250, 251, 250, to make the layout run again.
    mContentWidget->resize(size.width() + 1, size.height());
    mContentWidget->resize(size);
}

void InspectorEditor::delayedForceRepaint()
{
    if (mButtonBar)
        mButtonBar->update();
}
