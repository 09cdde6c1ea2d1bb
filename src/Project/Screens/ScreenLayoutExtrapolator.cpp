#include "ScreenLayoutExtrapolator.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/ProjectTextStyles.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/ProjectData.h"

#include "DatasMultiPart/BasePageData.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "ImageProcessor/ScaledSize.h"
#include "Project/BasePage.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Page.h"
#include "Project/PageSceneInterface.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"
#include "Project/Screens/ScreenScaleRequest.h"

#include <functional>

#include <QRectF>
#include <QtMath>

namespace {

int roundHalfUp(double value)
{
    return qFloor(value + 0.5);
}

// The scaled rectangle, or the source's own when the scaled one ends below
// the page: moved to the top and cut to the page height when still too low.
QRectF targetRect(DataItemBase *component, const DataItemGeometry &src, double factor, int limit)
{
    QRectF rect(QPointF(), QSizeF(scaledSize(src.size(), factor)));
    rect.moveCenter(src.pos() * factor);
    const QSizeF minimum = component->minimumSize();
    if (rect.width() < minimum.width())
        rect.setWidth(minimum.width());
    if (rect.height() < minimum.height())
        rect.setHeight(minimum.height());
    if (limit < 0 || rect.bottom() <= limit)
        return rect;
    rect = QRectF(QPointF(), QSizeF(src.size()));
    rect.moveCenter(src.pos());
    if (rect.bottom() > limit)
        rect.moveTop(0);
    if (rect.bottom() > limit)
        rect.setHeight(limit);
    return rect;
}

// The components of the document, anchors and guides left out.
QList<DataItemBase *> componentsOf(BasePageData *document)
{
    QList<DataItemBase *> components;
    for (DataSerializableItem *item : document->items()) {
        if (auto *component = dynamic_cast<DataItemBase *>(item))
            components.append(component);
    }
    return components;
}

// A derived page is at least this high.
const int MINIMUM_DERIVED_PAGE_HEIGHT = 2000;

// Runs the change on every page and template, then writes its document. A
// document that cannot be written is marked modified so that the project's
// next save writes it; the first failure's reason goes to error.
bool changeAndWriteEveryDocument(Project *project, const std::function<void(BasePage *)> &change,
                                 QString *error)
{
    bool written = true;
    for (BasePage *page : project->basePages()) {
        if (!page->pageData())
            continue;
        change(page);
        QString reason;
        if (page->pageData()->save(QString(), &reason))
            continue;
        page->setModified();
        if (written && error)
            *error = reason;
        written = false;
    }
    return written;
}

} // namespace

namespace ScreenLayoutExtrapolator {

// Extrapolates the templates of a page (none for a template) and writes
// each one that changed.
static void extrapolateTemplates(Project *project, BasePage *page, const QStringList &languageCodes,
                                 const ScreenResponsive &source, const ScreenResponsive &target)
{
    auto *sitePage = qobject_cast<Page *>(page);
    if (!sitePage)
        return;
    for (PageTemplate *layer : sitePage->allTemplates()) {
        if (extrapolatePage(project, layer, languageCodes, source, target))
            layer->save();
    }
}

// The classic text's formats of each language for the target: scaled from
// the source when the language has none for the target yet, else given the
// source's other properties.
static bool convertTextFormats(DataItemText *text, const QStringList &languageCodes,
                               const ScreenResponsive &source, const ScreenResponsive &target, double factor)
{
    bool changed = false;
    for (const QString &code : languageCodes) {
        // Looked up only: a language without a text has no formats to derive.
        DataMultiLingualText *record = text->multilingualText(LangKey(code, false));
        if (!record)
            continue;
        TextFormatConversion conversion;
        conversion.source = source;
        conversion.target = target;
        conversion.scaleFontSizes = !record->format().hasScreen(target);
        conversion.scale.source = ScreenKey(source, false);
        conversion.scale.target = ScreenKey(target, true);
        conversion.scale.factor = factor;
        // The width ratio is what scales the sizes.
        conversion.scale.flag = factor > 0;
        changed |= record->format().convertScreen(conversion);
    }
    return changed;
}

bool extrapolateComponent(DataItemBase *component, const QStringList &languageCodes,
                          const ScreenResponsive &source, const ScreenResponsive &target, int pageHeightLimit)
{
    if (!source.isValid())
        return false;
    bool changed = false;
    const double factor = source.ratioTo(target);
    if (component->hasResponsiveData(source) && !component->hasResponsiveData(target)) {
        DataResponsiveComp *src = component->responsiveComp(ScreenKey(source, false));
        DataResponsiveComp *tgt = component->responsiveComp(ScreenKey(target, true));
        if (src && tgt && factor > 0) {
            const QRectF rect = targetRect(component, src->geometry(), factor, pageHeightLimit);
            tgt->geometry().setSize(QSize(roundHalfUp(rect.width()), roundHalfUp(rect.height())));
            tgt->geometry().setPos(rect.center());
            tgt->geometry().setRotation(src->geometry().rotation());
            changed = true;
        }
        ScreenScaleRequest request;
        request.source = ScreenKey(source, false);
        request.target = ScreenKey(target, true);
        request.factor = factor;
        if (component->scaleFonts(request))
            changed = true;
    }
    if (auto *text = dynamic_cast<DataItemText *>(component))
        changed |= convertTextFormats(text, languageCodes, source, target, factor);
    DataResponsiveComp *tgt = component->responsiveComp(ScreenKey(target, false));
    if (tgt && tgt->geometry().size().width() < 2 && tgt->geometry().size().height() < 2) {
        tgt->geometry().setSize(QSize(30, 30));
        changed = true;
    }
    return changed;
}

bool extrapolatePage(Project *project, BasePage *page, const QStringList &languageCodes,
                     const ScreenResponsive &source, const ScreenResponsive &target)
{
    Q_UNUSED(project)
    BasePageData *document = page ? page->pageData() : nullptr;
    if (!document)
        return false;
    bool changed = false;
    const QList<DataItemBase *> components = componentsOf(document);
    const PageResponsiveData *limitRecord = document->pageResponsiveData(ScreenKey(target, false));
    const int limit = limitRecord ? limitRecord->pageHeight() : -1;
    for (DataItemBase *component : components)
        changed |= extrapolateComponent(component, languageCodes, source, target, limit);

    if (!document->hasPageResponsiveData(target)) {
        PageResponsiveData *created = document->pageResponsiveData(ScreenKey(target, true));
        if (const PageResponsiveData *sourceRecord = document->pageResponsiveData(ScreenKey(source, false))) {
            const int height = roundHalfUp(sourceRecord->pageHeight() * source.ratioTo(target));
            created->setPageHeight(qMax(height, MINIMUM_DERIVED_PAGE_HEIGHT));
        }
    }

    QRectF bounds;
    for (DataItemBase *component : components) {
        if (const DataResponsiveComp *record = component->responsiveComp(ScreenKey(target, false)))
            bounds = bounds.united(record->geometry().boundingRect());
    }
    // The bottom rather than the height of the components' union: a page
    // must reach down to its lowest component, wherever the highest starts.
    PageResponsiveData *record = document->pageResponsiveData(ScreenKey(target, true));
    if (!bounds.isNull() && bounds.bottom() > record->pageHeight()) {
        record->setPageHeight(int(bounds.bottom()));
        changed = true;
    }
    return changed;
}

void extrapolatePageAndTemplates(Project *project, BasePage *page, const QStringList &languageCodes,
                                 const ScreenResponsive &source, const ScreenResponsive &target)
{
    extrapolateTemplates(project, page, languageCodes, source, target);
    if (extrapolatePage(project, page, languageCodes, source, target))
        page->save();
}

void onScreenChangeProcessing(Project *project, PageSceneInterface *scene, const ScreenResponsive &before,
                              const ScreenResponsive &after)
{
    // The editor may switch screens while no project is open.
    if (!project)
        return;
    const QStringList languageCodes{LanguageManager::instance()->currentLang()};
    const bool stylesChanged = project->textStyles().completeScreenFormats(before, after);
    BasePage *page = scene->currentPage();
    extrapolateTemplates(project, page, languageCodes, before, after);
    // The scene still shows the screen before: its geometry belongs there.
    scene->storeCurrentPageItems();
    // The page itself is written by its next save.
    extrapolatePage(project, page, languageCodes, before, after);
    if (stylesChanged)
        project->save();
}

void extrapolateToWorkScreens(Project *project, BasePage *page, const QStringList &languageCodes,
                              const ScreenResponsive &screen)
{
    bool stylesChanged = false;
    const QList<ScreenResponsive> workScreens = project->projectData().respScreenSettings().workScreens();
    for (const ScreenResponsive &workScreen : workScreens) {
        if (workScreen == screen)
            continue;
        stylesChanged |= project->textStyles().completeScreenFormats(screen, workScreen);
        extrapolatePageAndTemplates(project, page, languageCodes, screen, workScreen);
    }
    if (stylesChanged)
        project->save();
}

bool addScreenToProject(Project *project, const ScreenResponsive &source, const ScreenResponsive &target,
                        QString *error)
{
    project->textStyles().completeScreenFormats(source, target);
    const QStringList languageCodes = project->langSettings().activeLanguageCodes();
    return changeAndWriteEveryDocument(
        project, [&](BasePage *page) { extrapolatePage(project, page, languageCodes, source, target); },
        error);
}

bool removeScreenFromProject(Project *project, const ScreenResponsive &screen, QString *error)
{
    project->textStyles().removeScreen(screen);
    return changeAndWriteEveryDocument(
        project, [&](BasePage *page) { removeScreenFromPage(project, page, screen); }, error);
}

void removeScreenFromPage(Project *project, BasePage *page, const ScreenResponsive &screen)
{
    Q_UNUSED(project)
    BasePageData *document = page->pageData();
    if (!document)
        return;
    document->removeScreen(screen);
    for (DataSerializableItem *item : document->items())
        item->removeScreen(screen);
}

} // namespace ScreenLayoutExtrapolator
