#pragma once

#include "Serializable.h"
#include "SmartList.h"
#include "SmtResponsiveValue_Int.h"
#include "SocialToolbarItemData.h"

class ComponentGenerationContext;
class CssBlock;
class GenerationScreenPair;
class Project;
class QTextStream;
class ResourceUsageCollector;
class ScreenResponsive;

// The project's floating social bar: its items, and per screen whether it
// shows and where. Owns its items; copies are deep.
class SocialToolbarSettings : public Serializable
{
    S_OBJECT(SocialToolbarSettings)
public:
    enum Disposition { DISPOSITION_RIGHT = 1, DISPOSITION_BOTTOM = 2, DISPOSITION_LEFT = 3 };

    SocialToolbarSettings() = default;
    SocialToolbarSettings(const SocialToolbarSettings &other);
    SocialToolbarSettings &operator=(const SocialToolbarSettings &other);

    SmartList<SocialToolbarItemData> &items() { return mItems; }
    const SmartList<SocialToolbarItemData> &items() const { return mItems; }
    // Per screen: non-zero when the bar shows (read with the default 0).
    SmtResponsiveValue_Int &enabledByScreen() { return mEnabled; }
    const SmtResponsiveValue_Int &enabledByScreen() const { return mEnabled; }
    // Whether the bar shows on a target screen of the context's run.
    bool isShownOnAnyScreen(ComponentGenerationContext *context) const;
    // Per screen: a Disposition (read through disposition()).
    SmtResponsiveValue_Int &dispositionByScreen() { return mDisposition; }
    const SmtResponsiveValue_Int &dispositionByScreen() const { return mDisposition; }
    // The disposition that applies to the screen: its own, or the one stored
    // for every screen. A screen that has neither, whatever its neighbours
    // hold, has the bar at the bottom on a phone, whose page fills the
    // window and would lie under tabs at its edge, at the left elsewhere.
    int disposition(const ScreenResponsive &screen) const;
    // The height in pixels that the bar, shown on the screen, covers at the
    // bottom of the window: what a page needs below its content for none of
    // it to stay under the bar. 0 for tabs at an edge.
    int bottomRoom(const ScreenResponsive &screen) const;

    // Hands the picture of every item to the collector.
    void collectResources(ResourceUsageCollector *collector);
    // The image usage of every item, in order.
    void updateImageUsages(Project *project);

    // The bar's rules for the pair's target screen, with the source screen's
    // disposition: the plain block of the bar's selector, and the block of
    // the bar's selector while the pointer is over the bar.
    void writeCss(const GenerationScreenPair &pair, CssBlock *plain, CssBlock *hover) const;
    // The bar's markup.
    void generateHtml(ComponentGenerationContext *context, QString *html) const;
    void writeHtml(ComponentGenerationContext *context, QTextStream &stream) const;

    // The translated name of a disposition; "????" for any other value.
    static QString dispositionName(int disposition);

    void sync() override;

private:
    SmartList<SocialToolbarItemData> mItems;
    SmtResponsiveValue_Int mEnabled;
    SmtResponsiveValue_Int mDisposition;
};
