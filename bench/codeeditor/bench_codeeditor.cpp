// Setting a text of 5,000 lines into the code editor, offscreen: a script
// under the JavaScript highlighter (kind 2) and an HTML page with PHP and
// scripts under the page highlighter (kind 5). In the same run the same text
// goes into an editor without a highlighter (kind 0); each case is to stay
// within 5 times that, and its counter "x_plain" is its time over it.
#include "CodeEditor/CodingTextEdit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

namespace {

const int LINES = 5000;

QString scriptText()
{
    QStringList lines;
    for (int i = 0; lines.size() < LINES; ++i) {
        lines << QStringLiteral("/* Builds the entry %1 of the list.").arg(i)
              << QStringLiteral("   Not called twice. */")
              << QStringLiteral("function entry%1(items, name) {").arg(i)
              << QStringLiteral("    var label = 'Entry \\'%1\\'' + name; // shown as is").arg(i)
              << QStringLiteral("    if (items.length > %1 && /^[a-z]+$/.test(name)) {").arg(i % 97)
              << QStringLiteral("        document.querySelector('#list').appendChild(items[%1 % 7]);").arg(i)
              << QStringLiteral("    }")
              << QStringLiteral("    return Math.max(3.14 * %1, label.length);").arg(i)
              << QStringLiteral("}");
    }
    return lines.mid(0, LINES).join(QLatin1Char('\n'));
}

QString pageText()
{
    QStringList lines;
    for (int i = 0; lines.size() < LINES; ++i) {
        lines << QStringLiteral("<div class=\"row\" id=\"row%1\">").arg(i)
              << QStringLiteral("  <!-- row %1, written by the server -->").arg(i)
              << QStringLiteral("  <p><?php echo htmlspecialchars($rows[%1]['title']); ?></p>").arg(i)
              << QStringLiteral("  <script>")
              << QStringLiteral("    var link = \"https://example.test/row/%1\"; /* kept */").arg(i)
              << QStringLiteral(
                     "    document.getElementById('row%1').addEventListener('click', function () {")
                     .arg(i)
              << QStringLiteral("      window.location = `${link}?from=%1`; // go").arg(i)
              << QStringLiteral("    });") << QStringLiteral("  </script>") << QStringLiteral("</div>");
    }
    return lines.mid(0, LINES).join(QLatin1Char('\n'));
}

double setTextNanoseconds(CodingTextEdit *editor, const QString &text)
{
    editor->clear();
    QElapsedTimer timer;
    timer.start();
    editor->setPlainText(text);
    return double(timer.nsecsElapsed());
}

// Arguments: the highlighter kind; 0 for the script, 1 for the page.
void BM_SetText(benchmark::State &state)
{
    const int kind = int(state.range(0));
    const QString text = state.range(1) ? pageText() : scriptText();
    CodingTextEdit plain;
    CodingTextEdit highlighted;
    highlighted.setHighlighter(kind);
    for (CodingTextEdit *editor : {&plain, &highlighted}) {
        editor->resize(800, 600);
        editor->show();
    }
    double plainTotal = 0;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        plainTotal += setTextNanoseconds(&plain, text);
        state.ResumeTiming();
        total += setTextNanoseconds(&highlighted, text);
    }
    state.counters["x_plain"] = total / plainTotal;
}

} // namespace

BENCHMARK(BM_SetText)
    ->Args({2, 0})
    ->Args({5, 1})
    ->ArgNames({"kind", "page"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
