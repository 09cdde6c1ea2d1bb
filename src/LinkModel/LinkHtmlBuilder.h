#pragma once

#include <QString>

class ComponentGenerationContext;
class EntityLink;
class GenerationPageLangContext;
class WebFileSource;
class WebImageUsage;

// Turns a link into the attributes of the a element of a generated page:
// href, target, download, onclick and rel="nofollow". Made on the stack for
// one link over the component context of the page being written; in the
// editor's web views (generation type 4) no address is resolved, so that a
// component shown there never navigates. Every value taken from the
// document is escaped for the attribute. Every address a link resolves to,
// whatever its kind, passes the one check of LinkAddressPolicy: an address
// of a scheme that would run a script or bring content of its own
// (javascript:, vbscript:, data:, file:...) gives no href, and neither does
// a mail link of an unknown device; the run's warnings and the log say so.
// The send-form link's call is the program's own script.
class LinkHtmlBuilder
{
public:
    // The context is not owned.
    explicit LinkHtmlBuilder(ComponentGenerationContext *context);

    // The picture a lightbox of the component's own picture shows (not
    // owned); set before resolving such a link.
    void setImageUsage(const WebImageUsage *usage) { mImageUsage = usage; }

    // Fills href, target and the download flag for the link.
    void resolve(const EntityLink &link);
    // "href=\"...\" " followed by the other attributes, each ended by a
    // blank; empty when the link has neither an address nor a script.
    QString attributes(const EntityLink &link);
    // The inner HTML inside an a element with the link's attributes, or
    // unchanged when the link gives none.
    QString wrapAnchor(const EntityLink &link, const QString &innerHtml);
    // The element of a zone component: a lightbox-image link gives the
    // "trvo-lightbox" element with the link inside; any other link wraps the
    // zone's div in its anchor. Classes and wrapper attributes are written
    // as given.
    QString wrapZone(EntityLink &link, const QString &wrapperAttributes, const QString &classes,
                     const QString &innerHtml);
    // The address resolved by the last call (not escaped).
    QString href() const { return mHref; }
    // The window the last call opens the address in: "_blank" or empty.
    QString target() const { return mTarget; }
    // Resolves a project file to its published address and sets the download
    // flag; false, href untouched, when the file is not in the project.
    bool setFileSource(const WebFileSource &file);

    // "../" when the language's pages lie in a language folder, else "./".
    static QString pagePrefix(const GenerationPageLangContext &language);
    // "_blank" for a new window, else empty.
    static QString targetFor(bool newWindow);

private:
    // The address, or none when LinkAddressPolicy refuses it (false).
    bool setHref(const QString &href);
    // The display name of the page being written; empty without one.
    QString pageName() const;
    // Logs the link left out (what, with the page and the component) and
    // tells the run the warning, once.
    void leaveOut(const QString &what, const QString &warning) const;
    void resolvePage(const EntityLink &link);
    void resolveUrl(const EntityLink &link);
    void resolveMail(const EntityLink &link);
    void resolveSendForm(const EntityLink &link);
    void resolveSwitchLang(const EntityLink &link);
    void resolveAnchor(const EntityLink &link);
    // The published address of the 1x picture of the usage; empty when the
    // picture is not in the project.
    QString imageUrl(const WebImageUsage *usage) const;

    const WebImageUsage *mImageUsage = nullptr;
    QString mHref;
    // mHref as written in the attribute.
    QString mHrefAttribute;
    QString mTarget;
    bool mDownload = false;
    ComponentGenerationContext *mContext;
};
