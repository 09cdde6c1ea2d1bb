#pragma once

#include "WebSynchronization/BaseGenerableObject.h"

#include <QList>
#include <QString>
#include <QStringList>

class BasePage;
class BasePageData;
class ComponentGenerationContext;
class DataItemBase;
class GenerationOutputs;
class GenerationPageLangContext;
class PageSyncInstance;
class ScreenResponsive;

// The generation of one page (or, in a preview, one layer) in every
// language of the run: its HTML file and its style sheet per language, or
// the under-construction notice with an empty style sheet for a published
// page marked so. A page holding the online shop also gets, with clean
// shop addresses, the shop content file of its language folder.
class PageGenerationObject : public BaseGenerableObject
{
public:
    // Takes the key of the page's sync instance: the page's files are
    // recorded under it and it is the cache id of the page's style sheet.
    explicit PageGenerationObject(const PageSyncInstance *instance);

    // Writes the page in every language of the run and records its files
    // under the object's key. False (nothing recorded, the failure reported
    // to the run) when a template could not be loaded or rendered or a
    // file not written.
    bool generate(SynchronizationProjectContext *context) override;
    QString typeName() const override { return QStringLiteral("PageGenerationObject"); }
    bool showsProjectResources() const override { return true; }

    // The page's HTML and style sheet in one language, and the generated
    // files (paths from the site root) the page names.
    struct PageTexts
    {
        QString html;
        QString css;
        QStringList named;
    };
    // Renders the page in the language (the run writes nothing in the
    // editor's web view, type 4). False when the page template could not be
    // loaded or rendered; the failure is reported to the run.
    bool renderLangPage(SynchronizationProjectContext *context, const GenerationPageLangContext &language,
                        PageTexts *texts);
    // Writes the page in the language into the outputs: its HTML file, then
    // its style sheet. For the shop content copy of the language (the
    // context's shop-content flag set) only the shop content file: its
    // style sheet is the page's own. False when the template could not be
    // loaded or rendered (reported to the run) or a file not written.
    bool writeLangPage(SynchronizationProjectContext *context, const GenerationPageLangContext &language,
                       GenerationOutputs *outputs);

    // Pixels kept free beside the full-width components.
    double fluidMargin() const { return mFluidMargin; }

    // The components of a document that take part in text wrapping on a
    // source screen: the texts that flow round others and the obstacles
    // they flow round, each visible on the screen and (except in the
    // editor's web view) shown in the context's language, in list order.
    struct WrapParticipants
    {
        QList<DataItemBase *> texts;
        QList<DataItemBase *> obstacles;
    };

    // Collects the document's components into the context, in the order of
    // its component list: first the text-wrap shapes of its texts for every
    // screen, then each component's HTML (followed by a line break) into the
    // components HTML, or the floating components HTML for a floating one.
    // A component hidden in the language writes nothing and takes no number;
    // one locked to the page bottom (or on the bottom master template) is
    // moved down by the difference of the page and document heights.
    static void writeComponents(ComponentGenerationContext *context, BasePage *document);
    static WrapParticipants wrapParticipants(ComponentGenerationContext *context, BasePageData *document,
                                             const ScreenResponsive &screen);

private:
    // The notice page and an empty style sheet in the language.
    bool writeUnderConstruction(SynchronizationProjectContext *context,
                                const GenerationPageLangContext &language, GenerationOutputs *outputs);

    double mFluidMargin = 10.0;
};
