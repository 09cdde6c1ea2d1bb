#pragma once

class ComponentGenerationContext;
class WebEditorInfosCSSandJavascript;

// Fills the record with the style sheet the classic text zones of a page
// share: the zone and page rules, the rules of the project's default text
// style and of every text style (per screen for the character sizes), the
// global styles of the smart texts and the web fonts they link, and, as
// component CSS, what the context's components collected. The mode is the
// generation type (4: an editor web page). With editedItem (mode 4 only)
// the page is the in-place editor's, whose whole body is the edited zone.
void generateTextStylesCss(int mode, WebEditorInfosCSSandJavascript *infos,
                           ComponentGenerationContext *context, bool editedItem);
// Sets the record's component CSS to what the context's components collected.
void collectComponentCss(WebEditorInfosCSSandJavascript *infos, ComponentGenerationContext *context);
