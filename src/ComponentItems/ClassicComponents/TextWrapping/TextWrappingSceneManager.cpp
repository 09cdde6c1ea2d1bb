/*
 * Recomputes the wrap strips of the whole page shown, even when a single item prompts the call,
 * because one wrapper can affect several texts. The work is one pass: the scene's items are sorted
 * into texts and wrappers, the computation returns one target per text, and the strips go back to
 * the scene items. With injection, the same strips are then turned into float blocks and sent by
 * script to the views that do not show them yet.
 */
#include "TextWrappingSceneManager.h"

#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingComputation.h"
#include "ComponentItems/ClassicComponents/TextWrapping/WrapShapeHtml.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/PageItemContent.h"
#include "EditorPixel/Scene.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "WebView/GraphicsWebView.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool wrapsText(DataItemBase *component)
{
    return component->textWrapping().typeWrap() != TextWrappingProperties::WRAPPING_NONE;
}

// A classic or smart text, whichever its alignment.
bool isText(DataItemBase *component)
{
    return dynamic_cast<DataItemText *>(component) || dynamic_cast<DataItemSmartText *>(component);
}

} // namespace

void TextWrappingSceneManager::refreshForItem(PageItem *item)
{
    computeAndInject(item, false);
}

void TextWrappingSceneManager::onItemChanged(PageItem *item, bool refresh)
{
    DataItemBase *component = item ? item->dataItemBase() : nullptr;
    if (!component)
        return;
    // An image counts whatever its mode, so one just switched to no wrapping still makes the texts
    // close up again.
    const bool matters = dynamic_cast<DataItemImage *>(component) || wrapsText(component);
    if (matters && refresh)
        refreshAll();
}

bool TextWrappingSceneManager::refreshAll()
{
    computeAndInject(nullptr, true);
    return true;
}

bool TextWrappingSceneManager::computeAndInject(PageItem *item, bool inject)
{
    // The item only decides whether to go on and does not narrow the work that follows. A null
    // item, as refreshAll passes, skips this test.
    if (item) {
        DataItemBase *component = item->dataItemBase();
        if (!component || (!isText(component) && !wrapsText(component)))
            return false;
    }
    Scene *scene = GuiObjectHandler::instance()->editorScene();
    if (!scene)
        return false;
    QList<DataItemBase *> texts;
    QList<DataItemBase *> wrappers;
    QHash<DataItemBase *, PageItem *> itemsByComponent;
    for (PageItem *pageItem : scene->pageItems()) {
        DataItemBase *component = pageItem->dataItemBase();
        if (!component)
            continue;
        if (pageItem->isVisible() && pageItem->belongsToCurrentPage()) {
            // Has to come before computeShapes, which works from the components' records and not
            // from the scene items.
            pageItem->storeGeometry();
            if (component->isTextWrapTarget())
                texts.append(component);
            if (wrapsText(component))
                wrappers.append(component);
            // Drops the strips of the previous run; texts get their new ones from the targets
            // below, other items stay without.
            pageItem->setTextWrapShapes({});
        }
        itemsByComponent.insert(component, pageItem);
    }
    TextWrappingComputation computation(&mMaps, ProjectProxyGlobal::currentProject(),
                                        ScreenRespManager::instance()->current());
    QList<TextWrappingTarget> targets;
    computation.computeShapes(wrappers, texts, &targets);
    for (const TextWrappingTarget &target : qAsConst(targets)) {
        if (PageItem *pageItem = itemsByComponent.value(target.component))
            pageItem->setTextWrapShapes(target.shapes);
    }
    // Without injection the strips now wait in the scene items, from which a view built later
    // takes them.
    if (!inject)
        return true;
    for (const TextWrappingTarget &target : qAsConst(targets)) {
        PageItem *pageItem = itemsByComponent.value(target.component);
        // A view that shows these very strips needs no call.
        if (!pageItem || pageItem->viewShowsTextWrapShapes(target.shapes))
            continue;
        const auto *classic = dynamic_cast<const DataItemText *>(target.component);
        // The floats lie inside the text's inner margin, so that much is taken off their width. A
        // smart text passes 0 and nothing is taken off.
        const int margin = classic ? classic->innerMarginValue() : 0;
        QJsonObject entry;
        entry.insert(QStringLiteral("cl_selector"),
                     QStringLiteral("comp_") + target.component->cssClassName());
        entry.insert(QStringLiteral("shape_html"), wrapShapesHtml(target.shapes, margin));
        // An array of one entry, whose JSON text stands unquoted in the call below, where the
        // script reads it as a literal.
        const QByteArray payload = QJsonDocument(QJsonArray{entry}).toJson();
        GraphicsWebView *view = pageItem->contentItem() ? pageItem->contentItem()->webView() : nullptr;
        if (view)
            view->runScript(QStringLiteral("zqInjectShape(") + QString::fromUtf8(payload) +
                            QStringLiteral(")"));
    }
    return true;
}
