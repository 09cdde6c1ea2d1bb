#pragma once

#include <QList>

class BasePage;
class BasePageData;
class ComponentGenerationContext;
class DataItemBase;
class ScreenResponsive;

// The generation of one page: the collection pass that asks every component
// of a document (the page or one of its layers) for its HTML and CSS.
class PageGenerationObject
{
public:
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
};
