#pragma once

#include "Project/Screens/ScreenResponsive.h"

#include <QStringList>

class BasePage;
class DataItemBase;
class Project;
class PageSceneInterface;

// Derives what a screen (the target) lacks from another screen (the source)
// by the ratio of their widths: the components' records and the page
// heights; removes a screen's records when it leaves the project. Apart from
// repairing a degenerate size it never overwrites a component record that
// exists; a page height is only derived for a new page record or raised.
// Stateless.
namespace ScreenLayoutExtrapolator {

// Gives the component a record for the target screen scaled from its record
// for the source screen, when it has the one and not the other, kept above
// the page height limit (-1 for none); repairs a target record smaller than
// 2 x 2. True when something changed.
bool extrapolateComponent(DataItemBase *component, const QStringList &languageCodes,
                          const ScreenResponsive &source, const ScreenResponsive &target,
                          int pageHeightLimit);
// Extrapolates the page's components, derives the page's height for the
// target when it has none, and raises it to the bottom of the components.
// True when something changed; false for a null page.
bool extrapolatePage(Project *project, BasePage *page, const QStringList &languageCodes,
                     const ScreenResponsive &source, const ScreenResponsive &target);
// The same for a page's templates, then the page; writes each one changed.
void extrapolatePageAndTemplates(Project *project, BasePage *page, const QStringList &languageCodes,
                                 const ScreenResponsive &source, const ScreenResponsive &target);
// From the screen just edited towards every other work screen of the
// project, text styles included (the project is saved when they changed).
void extrapolateToWorkScreens(Project *project, BasePage *page, const QStringList &languageCodes,
                              const ScreenResponsive &screen);
// While the scene still shows the screen before a switch: derives the
// screen after for the current page's templates (writing each one that
// changed) and, once the scene's geometry is stored, for the page itself,
// which is written by its next save. Nothing without a project.
void onScreenChangeProcessing(Project *project, PageSceneInterface *scene, const ScreenResponsive &before,
                              const ScreenResponsive &after);

// Derives the new work screen's records in every page and template from
// the source screen and writes every document. A document that cannot be
// written stays marked modified; false with the first failure's reason.
bool addScreenToProject(Project *project, const ScreenResponsive &source, const ScreenResponsive &target,
                        QString *error = nullptr);
// Drops the screen from the text styles and from every page and template,
// and writes every document; failures as addScreenToProject.
bool removeScreenFromProject(Project *project, const ScreenResponsive &screen, QString *error = nullptr);
// Drops the page's height and every item's records for the screen.
void removeScreenFromPage(Project *project, BasePage *page, const ScreenResponsive &screen);

} // namespace ScreenLayoutExtrapolator
