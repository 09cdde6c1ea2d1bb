/*
 * Answers questions about one page by asking its document first and then the templates applied to
 * it, so own components come before those of the templates. Since a template has no applied
 * templates, each such call goes one level down and ends there. Edits pass straight to the
 * document, and save() completes it, writes it and then clears the modified flag. Most methods use
 * the document without testing for it, so setPageData() must come first; kind(), uid() and
 * responsiveData() also work without one.
 */
#include "BasePage.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormInput.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "DatasMultiPart/BasePageData.h"
#include "DatasMultiPart/DataFrameExtensible.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/ScreenKey.h"
#include "Project/PageSceneContext.h"
#include "Project/PageSceneInterface.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"
#include "Project/SExplorerLinksFormForInitInstance.h"
#include "Project/SExplorerLinksFormV2ForInitInstance.h"
#include "Project/Screens/ScreenRespManager.h"
#include "WebSynchronization/SExplorerProject.h"

#include <QCoreApplication>
#include <QDateTime>

BasePage::BasePage(Project *project) : QObject(project), mProject(project) {}

bool BasePage::save(QString *error)
{
    // The document is completed, dated and given its new uids before the write below, so that the
    // saved state includes them.
    mPageData->beforeSaveItems(mProject);
    mPageData->beforeSaveExplore();
    mPageData->setModification(QDateTime::currentDateTime());
    renewFormScripts();
    // A new update uid makes the next generation write the page again.
    setNewUpdateUuid(&mPageData->syncInstance());
    // A failed write returns before the flag is touched, so unsaved changes stay marked; the new
    // date and uids remain in memory.
    if (!mPageData->save(QString(), error))
        return false;
    mModified = false;
    return true;
}

void BasePage::renewFormScripts()
{
    SExplorerLinksFormForInitInstance renewer(SExplorerLinksFormForInitInstance::MODE_RENEW_SCRIPTS);
    SExplorerLinksFormV2ForInitInstance forms(SExplorerLinksFormV2ForInitInstance::MODE_RENEW_SCRIPTS);
    // Only the page's own items are walked, not those of its templates. A button is explored
    // itself, while for a form only the children are, each kind with its own explorer.
    for (DataSerializableItem *item : mPageData->items()) {
        if (item->className() == QLatin1String("DataItemButton"))
            item->explore(&renewer);
        else if (item->className() == DataItemForm::staticClassName())
            item->exploreChildren(&forms);
    }
}

QList<DataItemBase *> BasePage::itemsOfClasses(const QStringList &classNames) const
{
    QList<DataItemBase *> found;
    for (DataSerializableItem *item : mPageData->items()) {
        auto *component = dynamic_cast<DataItemBase *>(item);
        // The names are compared exactly, so a component of a derived class is found only when its
        // own class name is listed. Items that are not components fail the cast and are skipped.
        if (component && classNames.contains(component->className()))
            found.append(component);
    }
    for (const PageTemplate *layer : appliedTemplates())
        found += layer->itemsOfClasses(classNames);
    return found;
}

QList<DataItemFormInput *> BasePage::formInputItems() const
{
    QList<DataItemFormInput *> found;
    for (DataSerializableItem *item : mPageData->items()) {
        if (auto *input = dynamic_cast<DataItemFormInput *>(item))
            found.append(input);
    }
    for (const PageTemplate *layer : appliedTemplates())
        found += layer->formInputItems();
    return found;
}

QRect BasePage::componentsBoundingRect(const ScreenResponsive &screen)
{
    QRectF bounds;
    for (DataSerializableItem *item : mPageData->items()) {
        auto *component = dynamic_cast<DataItemBase *>(item);
        DataResponsiveComp *record = component ? component->responsiveComp(ScreenKey(screen)) : nullptr;
        // Uniting with a null rectangle gives the other one, so the first record sets the bounds
        // and the origin is not drawn in: a lone component at (10, 20) yields a rectangle starting
        // at (10, 20), not at (0, 0).
        if (record)
            bounds = bounds.united(record->geometry().boundingRect());
    }
    // The own bounds are rounded to whole pixels before the templates' are joined, which come back
    // already rounded.
    QRect rect = bounds.toRect();
    for (PageTemplate *layer : appliedTemplates())
        rect = rect.united(layer->componentsBoundingRect(screen));
    return rect;
}

QList<DataWebAnchor *> BasePage::anchorItems() const
{
    QList<DataWebAnchor *> anchors = mPageData->anchors();
    for (const PageTemplate *layer : appliedTemplates())
        anchors += layer->anchorItems();
    return anchors;
}

QList<DataFrameExtensible *> BasePage::frameItems() const
{
    QList<DataFrameExtensible *> frames;
    for (DataSerializableItem *item : mPageData->items()) {
        if (auto *frame = dynamic_cast<DataFrameExtensible *>(item))
            frames.append(frame);
    }
    for (const PageTemplate *layer : appliedTemplates())
        frames += layer->frameItems();
    return frames;
}

DataSerializableItem *BasePage::findItem(const QString &uid, bool searchTemplates) const
{
    // An own item hides a template item with the same uid.
    if (DataSerializableItem *item = mPageData->itemByUid(uid))
        return item;
    if (!searchTemplates)
        return nullptr;
    for (const PageTemplate *layer : appliedTemplates()) {
        // False keeps the search to the template's own items.
        if (DataSerializableItem *item = layer->findItem(uid, false))
            return item;
    }
    return nullptr;
}

void BasePage::exploreItems(SExplorerProject *explorer)
{
    mPageData->exploreItems(explorer);
    if (!explorer->withTemplates())
        return;
    for (PageTemplate *layer : appliedTemplates())
        layer->exploreItems(explorer);
}

void BasePage::visitItems(SExplorerProject *explorer)
{
    mPageData->visitItems(explorer);
    if (!explorer->withTemplates())
        return;
    for (PageTemplate *layer : appliedTemplates())
        layer->visitItems(explorer);
}

void BasePage::exploreProjectItems(SExplorerProject *explorer)
{
    // The explorer is not asked about templates here, so a template applied to two pages is
    // explored once for each of them when both pages are.
    mPageData->exploreLinks(explorer);
    for (PageTemplate *layer : appliedTemplates())
        layer->exploreProjectItems(explorer);
}

QString BasePage::displayName() const
{
    // The label is read without a test, so this needs a document although uid() does not.
    const QString label = mPageData->label();
    return label.isEmpty() ? uid() : label;
}

int BasePage::kind() const
{
    return mPageData ? mPageData->kind() : 0;
}

QString BasePage::uid() const
{
    return mPageData ? mPageData->getUID() : QString();
}

void BasePage::setLabel(const QString &label)
{
    mPageData->setLabel(label);
    mModified = true;
}

void BasePage::setEditorColor(const QColor &color)
{
    mPageData->setLabelColor(color);
}

bool BasePage::putInScene(PageSceneContext &context)
{
    // The context may belong to another page while a template is put in, and then the scene's
    // height must stay that of the page being edited. This base version places no items itself and
    // answers true even when it sets nothing.
    if (context.page == this && context.scene) {
        if (PageResponsiveData *record = responsiveData(ScreenRespManager::instance()->current()))
            context.scene->setPageHeight(record->pageHeight());
    }
    return true;
}

void BasePage::storeSceneState(PageSceneInterface *scene)
{
    if (!scene)
        return;
    scene->storeCurrentPageItems();
    // The height goes to the record of the screen that is current now, so call this before the
    // current screen changes; otherwise the height lands in another screen's record.
    if (PageResponsiveData *record = responsiveData(ScreenRespManager::instance()->current()))
        record->setPageHeight(scene->pageHeight());
}

PageResponsiveData *BasePage::responsiveData(const ScreenResponsive &screen)
{
    return mPageData ? mPageData->pageResponsiveData(ScreenKey(screen)) : nullptr;
}

void BasePage::notifyItemsChange(int kind)
{
    mPageData->notifyItemsChange(kind);
}

void BasePage::prepareItemsForSave()
{
    // This is the first step of save() alone: nothing is written and the modified flag stays as it
    // is.
    mPageData->beforeSaveItems(mProject);
}

void BasePage::markFullTextLanguage(const QString &code)
{
    mPageData->fullTextDatas().markLanguage(code);
    mModified = true;
}

QString BasePage::categoryTitle(int kind)
{
    switch (kind) {
    case BasePageData::TYPE_PAGE:
        // The source texts are keys for the translator; without a translation Qt shows the key
        // itself.
        return QCoreApplication::translate("BasePage", "Pages category title");
    case BasePageData::TYPE_TEMPLATE:
        return QCoreApplication::translate("BasePage", "Layers category title");
    default:
        return QStringLiteral("#categoryLabel");
    }
}
