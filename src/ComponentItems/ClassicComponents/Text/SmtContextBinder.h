#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class ComponentGenerationContext;
class CssRuleMaps;
class EntityLink;
class GenerationScreenPair;
class Project;
class QWidget;
class SmtContext;
class SmtHTMLGeneration;
class SmtStyleText;

// Binds the rich-text framework to the open project: fillSmtContext gives a
// context the project's styles, web fonts, languages and screens and the two
// link callbacks. The link dialog is the editor's: it registers the runner
// at start-up; without it (a site build) no link can be edited.
namespace SmtContextBinder {

// Runs the link dialog over the parent for the link with the allowed kinds;
// true when accepted (the link then holds the edit).
using LinkDialogRunner = std::function<bool(QWidget *parent, EntityLink &link, int allowedKinds)>;
void setLinkDialogRunner(LinkDialogRunner runner);

// Kinds a text's link may take: nothing, page, URL, e-mail; widened with
// file download and language change.
constexpr int LINK_KINDS_BASIC = 27;
constexpr int LINK_KINDS_EXTENDED = 219;

} // namespace SmtContextBinder

// Fills the context for the project: style and web-font containers, link
// callbacks, languages and screens (the pairs' targets of the list, or the
// work screens without one). The caller sets the text container, language,
// screen, generation context and style manager.
void fillSmtContext(Project *project, SmtContext &context, const QList<GenerationScreenPair> *screens);
// Writes the size of each style kept per screen into the per-screen rules
// of its selector: for each pair, the size of the pair's source screen into
// the rule of its target screen.
void writeSmtScreenFontSizes(CssRuleMaps &css, const QList<GenerationScreenPair> &pairs,
                             const QMap<QString, SmtStyleText> &styles);
// Adds the rules of the text's own styles to the page's CSS: the rules for
// every screen to its raw CSS, the sizes kept per screen to the rules of
// each screen of the pairs.
void writeSmtLocalStyles(SmtHTMLGeneration &generation, ComponentGenerationContext &components,
                         const QList<GenerationScreenPair> &pairs);
// Edits the link data in the link dialog (kinds widened by the flag); the
// output is the edited link's XML when accepted, the input otherwise.
bool smtEditLinkCallback(bool extendedKinds, QWidget *parent, const QByteArray &in, QByteArray &out);
// The attributes of the link's a element for the component generation
// context; empty without one.
QString smtLinkHtmlCallback(const QByteArray &link, void *generationContext);
