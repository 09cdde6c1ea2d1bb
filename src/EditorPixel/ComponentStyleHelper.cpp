/*
 * Moves a component's style through the clipboard, with exchangeStyle doing the component's part
 * in three modes: Describe for types and label, Copy to fill a container, Apply to produce new
 * XML. Copying writes one format named after the style type, and applying looks for a format the
 * target accepts. The two refresh methods use the same matching to decide whether the menu actions
 * are visible. Copying and applying both need exactly one styleable item in the selection.
 */
#include "ComponentStyleHelper.h"

#include "DatasMultiPart/DataItemBase.h"
#include "DragDrop/StyleExchangeRequest.h"
#include "EditorPixel/ElementXmlChange.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/Undo/PropertyModifyCommand.h"
#include "Registry/GlobalConstants.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Asks the component afresh on each call; nothing is cached, so types and label follow its present
// state.
StyleExchangeRequest describeStyleOf(PageItem *item)
{
    StyleExchangeRequest request;
    request.mode = StyleExchangeMode::Describe;
    item->dataItemBase()->exchangeStyle(request);
    return request;
}

} // namespace

QList<PageItem *> ComponentStyleHelper::styleableItems(const QList<QGraphicsItem *> &selection)
{
    QList<PageItem *> items;
    for (QGraphicsItem *selected : selection) {
        // The cast gives null for scene items of other classes, which are skipped along with page
        // items that hold no component.
        auto *item = dynamic_cast<PageItem *>(selected);
        if (item && item->dataItemBase())
            items.append(item);
    }
    return items;
}

QStringList ComponentStyleHelper::acceptedMimeTypes(PageItem *item)
{
    QStringList types;
    const QStringList accepted = describeStyleOf(item).acceptedTypes;
    // The prefix must match the one copyProperties writes, because formats are compared as whole
    // strings. A type "Button" becomes "application/trvo-mime-Button".
    for (const QString &type : accepted)
        types.append(GlobalConstants::STYLE_MIME_PREFIX + type);
    return types;
}

QString ComponentStyleHelper::labelOf(PageItem *item)
{
    const StyleExchangeRequest request = describeStyleOf(item);
    return request.acceptedTypes.isEmpty() ? QStringLiteral("#") : request.label;
}

void ComponentStyleHelper::copyProperties(const QList<QGraphicsItem *> &selection)
{
    const QList<PageItem *> items = styleableItems(selection);
    if (items.size() != 1)
        return;
    StyleExchangeRequest request;
    request.mode = StyleExchangeMode::Copy;
    items.first()->dataItemBase()->exchangeStyle(request);
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto *mime = new QMimeData;
    mime->setData(GlobalConstants::STYLE_MIME_PREFIX + request.typeName,
                  request.container.toString().toUtf8());
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

void ComponentStyleHelper::applyProperties(Scene *scene, const QList<QGraphicsItem *> &selection)
{
    const QList<PageItem *> items = styleableItems(selection);
    // The clipboard keeps ownership of this object; the pointer must not be stored, as it can
    // become invalid when the clipboard changes.
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (items.size() != 1 || !scene || !mime)
        return;
    PageItem *item = items.first();
    DataItemBase *component = item->dataItemBase();
    const QStringList formats = mime->formats();
    const QStringList accepted = acceptedMimeTypes(item);
    // Each match pushes its own command, in the component's order of types. copyProperties writes
    // a single format, so a style copied there normally gives one undo step.
    for (const QString &type : accepted) {
        for (const QString &format : formats) {
            if (format != type)
                continue;
            StyleExchangeRequest request;
            request.mode = StyleExchangeMode::Apply;
            request.container.fromUtf8(mime->data(format));
            component->exchangeStyle(request);
            // Apply works on a copy, so toString() still returns the XML from before the change
            // even after the exchange. Together with resultXml it gives the command both states,
            // and the component changes only through the undo stack.
            const ElementXmlChange change{item->uid(), component->toString(),
                                          QString::fromUtf8(request.resultXml)};
            scene->undoStack()->push(new PropertyModifyCommand(scene, change, ComponentRefreshContext()));
            scene->onSelectionChange(QString());
        }
    }
}

void ComponentStyleHelper::refreshCopyAction(QAction *action, const QList<QGraphicsItem *> &selection)
{
    const QList<PageItem *> items = styleableItems(selection);
    if (items.size() == 1) {
        const StyleExchangeRequest request = describeStyleOf(items.first());
        if (!request.acceptedTypes.isEmpty()) {
            // Built from the base text rather than the action's present text, so repeated
            // refreshes do not pile up labels.
            action->setText(copyActionText() + QStringLiteral(" (%1)").arg(request.label));
            action->setVisible(true);
            return;
        }
    }
    action->setVisible(false);
}

void ComponentStyleHelper::refreshApplyAction(QAction *action, const QList<QGraphicsItem *> &selection)
{
    const QList<PageItem *> items = styleableItems(selection);
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (items.size() == 1 && mime) {
        const QStringList accepted = acceptedMimeTypes(items.first());
        for (const QString &type : accepted) {
            // One accepted format is enough to show the action, so the search stops at the first.
            if (mime->hasFormat(type)) {
                // The label is that of the component receiving the style, not of the one it was
                // copied from.
                action->setText(applyActionText() + QStringLiteral(" (%1)").arg(labelOf(items.first())));
                action->setVisible(true);
                return;
            }
        }
    }
    action->setVisible(false);
}

QString ComponentStyleHelper::copyActionText()
{
    return tr("Copy properties of selected component");
}

QString ComponentStyleHelper::applyActionText()
{
    return tr("Apply properties in selected component");
}
