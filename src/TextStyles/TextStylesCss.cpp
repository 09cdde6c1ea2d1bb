#include "TextStylesCss.h"

#include "LogRecord.h"
#include "WebEditorInfosCSSandJavascript.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QTextStream>

void generateTextStylesCss(int mode, WebEditorInfosCSSandJavascript *infos,
                           ComponentGenerationContext *context, int flags, const QString &callerTag)
{
    Q_UNUSED(flags)
    if (!infos || !context) {
        LOG_RECORD(4) << "generateTextStylesCss without record or context, from " << callerTag;
        return;
    }
    // The project's text styles and their web fonts are not written yet: the
    // block CSS and the links stay empty. The component CSS is what the
    // context's components collected, the per-screen rules of the editor's
    // single screen written without media query.
    QString css;
    QTextStream stream(&css);
    const CssRuleMaps &rules = context->css();
    for (auto it = rules.globalRules().cbegin(); it != rules.globalRules().cend(); ++it)
        it.value().write(stream, it.key());
    if (mode == SynchronizationProjectContext::EDITOR_VIEW) {
        for (const GenerationScreenPair &pair : context->screenPairs()) {
            for (auto it = rules.screenRules().cbegin(); it != rules.screenRules().cend(); ++it) {
                const auto blocks = it.value().constFind(pair.target());
                if (blocks != it.value().cend())
                    blocks.value().write(stream, it.key());
            }
        }
    }
    stream.flush();
    infos->setStyleSheetLinks(QStringList());
    infos->setBlockCss(QString());
    infos->setComponentCss(css);
}
