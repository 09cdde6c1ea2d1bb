#pragma once

#include <QString>

class ComponentGenerationContext;
class WebEditorInfosCSSandJavascript;

// Fills the record with the CSS a page of the context needs beside its
// components' HTML; mode 4 is the editor's web page, whose context has one
// screen. The caller tag names the caller in logs.
void generateTextStylesCss(int mode, WebEditorInfosCSSandJavascript *infos,
                           ComponentGenerationContext *context, int flags, const QString &callerTag);
