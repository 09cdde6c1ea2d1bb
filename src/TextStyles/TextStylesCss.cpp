#include "TextStylesCss.h"

#include "LogRecord.h"
#include "WebEditorInfosCSSandJavascript.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"

void generateTextStylesCss(int mode, WebEditorInfosCSSandJavascript *infos,
                           ComponentGenerationContext *context, int flags, const QString &callerTag)
{
    Q_UNUSED(mode)
    Q_UNUSED(flags)
    if (!infos || !context) {
        LOG_RECORD(4) << "generateTextStylesCss without record or context, from " << callerTag;
        return;
    }
    // The project's text styles and their web fonts are not written yet: the
    // block CSS and the links stay empty. The component CSS is what the
    // context's components collected, their rules and their raw CSS.
    const QString css = context->css().cssText(context->syncContext()) + context->extraCss();
    infos->setStyleSheetLinks(QStringList());
    infos->setBlockCss(QString());
    infos->setComponentCss(css);
}
