#include "CssRuleMaps.h"

#include "TextStreamUTF8.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

namespace {

// The media query opening the rules of the pair at index i of the run's
// pairs. Later rules win, so the narrowest screen's rules hold up to the
// second screen's width included, each middle screen's from its own width,
// and the widest screen's only beyond its own width. Published sites and the
// site script's screen detection rely on these bounds.
QString mediaHeaderOfPair(const QList<GenerationScreenPair> &pairs, int i)
{
    if (i == 0)
        return QStringLiteral("@media(max-width:%1px){\n").arg(pairs.at(1).target().width());
    const int width = pairs.at(i).target().width();
    return QStringLiteral("@media(min-width:%1px){\n").arg(i == pairs.size() - 1 ? width + 1 : width);
}

} // namespace

void CssRuleMaps::write(QTextStream &stream, const SynchronizationProjectContext *syncContext) const
{
    for (auto it = mGlobal.cbegin(); it != mGlobal.cend(); ++it)
        it.value().write(stream, it.key());
    const QList<GenerationScreenPair> pairs =
        syncContext ? syncContext->screenList().pairs() : QList<GenerationScreenPair>();
    if (pairs.size() == 1) {
        for (auto it = mPerScreen.cbegin(); it != mPerScreen.cend(); ++it) {
            if (!it.value().isEmpty())
                it.value().first().write(stream, it.key());
        }
        return;
    }
    if (pairs.isEmpty())
        return;
    QMap<ScreenResponsive, QMap<QString, CssSelectorBlocks>> rulesByScreen;
    for (auto it = mPerScreen.cbegin(); it != mPerScreen.cend(); ++it) {
        for (auto screen = it.value().cbegin(); screen != it.value().cend(); ++screen)
            rulesByScreen[screen.key()].insert(it.key(), screen.value());
    }
    for (int i = 0; i < pairs.size(); ++i) {
        stream << mediaHeaderOfPair(pairs, i);
        const QMap<QString, CssSelectorBlocks> rules = rulesByScreen.value(pairs.at(i).target());
        for (auto it = rules.cbegin(); it != rules.cend(); ++it)
            it.value().write(stream, it.key());
        stream << "}\n";
    }
}

QString CssRuleMaps::cssText(const SynchronizationProjectContext *syncContext) const
{
    QString text;
    TextStreamUTF8 stream(&text);
    write(stream, syncContext);
    stream.flush();
    return text;
}
