#pragma once

#include <QString>

class ComponentGenerationContext;
class EntityLink;

// Turns a link into the attributes of the a element of a generated page:
// href, target, download, onclick and rel="nofollow". Made on the stack for
// one link over the component context of the page being written; in the
// editor's web views (generation type 4) no address is resolved, so that a
// component shown there never navigates. Attribute values are escaped.
class LinkHtmlBuilder
{
public:
    // The context is not owned.
    explicit LinkHtmlBuilder(ComponentGenerationContext *context);

    // Fills href, target and the download flag for the link.
    void resolve(const EntityLink &link);
    // "href=\"...\" " followed by the other attributes, each ended by a
    // blank; empty when the link has neither an address nor a script.
    QString attributes(const EntityLink &link);
    // The address resolved by the last call.
    QString href() const { return mHref; }

private:
    QString mHref;
    QString mTarget;
    bool mDownload = false;
    ComponentGenerationContext *mContext;
};
