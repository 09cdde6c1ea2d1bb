#include "CssRuleMaps.h"

#include "Project/Screens/CssNumberFormat.h"
#include "TextStreamUTF8.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

namespace {

// The narrowest viewport width at which the rules of the pair at index i
// apply: the narrowest screen's from any width, each middle screen's from its
// own width, the widest screen's only beyond its own width. The site script's
// screen detection follows the same bounds.
int lowerBoundOfPair(const QList<GenerationScreenPair> &pairs, int i)
{
    if (i == 0)
        return 0;
    const int width = pairs.at(i).target().width();
    return i == pairs.size() - 1 ? width + 1 : width;
}

// The media query opening the rules of the pair at index i of the run's
// pairs. Each block also ends where the next one starts: a property that a
// component sets on one screen only holds on that screen's range and never
// reaches a wider screen that leaves it unset. A zoomed page has fractional
// viewport widths, so a block ends a fiftieth of a pixel short of the next
// one's start rather than a whole pixel.
QString mediaHeaderOfPair(const QList<GenerationScreenPair> &pairs, int i)
{
    QStringList conditions;
    if (i > 0)
        conditions << QStringLiteral("(min-width:%1px)").arg(lowerBoundOfPair(pairs, i));
    if (i < pairs.size() - 1)
        conditions << QStringLiteral("(max-width:%1)").arg(formatCssPixels(lowerBoundOfPair(pairs, i + 1) - 0.02));
    return QStringLiteral("@media") + conditions.join(QStringLiteral(" and ")) + QStringLiteral("{\n");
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
