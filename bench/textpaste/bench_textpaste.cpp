// Pasting 1 MB of HTML into a classic text: the clipboard's HTML cleaned by
// the allow-list sanitiser (with the classic text's markup, as a paste is,
// and with the smart text's), and cleaned then inserted into the in-place
// editor (the JavaScript editor in Qt WebKit), as the paste key does it.
// Three kinds of HTML, 1,000,000 characters each: a web page's fragment
// repeated (tests/data/paste), styled spans, and paragraphs never closed.
// The target is 2 s for cleaning each kind and for pasting the web page.
// Spans pasted at the caret all join its paragraph: one paragraph of
// 20,000 styled runs, whose layout is Qt WebKit's and takes longer.
#include "../../tests/support/OpenTestProject.h"
#include "../../tests/support/PastedHtml.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentEditor.h"
#include "GeneralGui/EditorRegistry.h"
#include "Registry/ClassRegistry.h"
#include "SmtHtmlSanitizer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <array>
#include <functional>

namespace {

const int SIZE = 1000000;
enum Kind { WEB_PAGE, SPANS, UNCLOSED_PARAGRAPHS };

QString repeatedToSize(const std::function<QString(int)> &unit)
{
    QString html;
    for (int i = 0; html.size() < SIZE; ++i)
        html += unit(i);
    return html;
}

const QString &pastedHtml(int kind)
{
    static const std::array<QString, 3> html = {
        pastedHtmlOfSize(readPastedHtml(QStringLiteral(PASTED_HTML)), SIZE), repeatedToSize([](int i) {
            return QStringLiteral("<span class=\"zqis-%1\" style=\"font-size: 14px; color: #102030;\">word "
                                  "%1</span> ")
                .arg(i);
        }),
        repeatedToSize([](int i) { return QStringLiteral("<p>Paragraph %1 ").arg(i); })};
    return html[size_t(kind)];
}

void setCounters(benchmark::State &state, int kind)
{
    state.counters["characters"] = pastedHtml(kind).size();
}

void BM_CleanPastedHtml(benchmark::State &state)
{
    const int kind = int(state.range(0));
    const QString &html = pastedHtml(kind);
    const SmtHtmlSanitizer sanitizer(static_cast<SmtHtmlSanitizer::Markup>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(sanitizer.clean(html));
    setCounters(state, kind);
}

// Shows the HTML in the editor and waits until its JavaScript editor is ready.
bool loadEditor(TextComponentEditor &editor, const QString &html)
{
    QEventLoop loop;
    bool ready = false;
    const QMetaObject::Connection connection =
        QObject::connect(&editor, &WebViewEditor::tmceInit, &loop, [&]() {
            ready = true;
            loop.quit();
        });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    editor.loadEditionHtml(html);
    if (!ready)
        loop.exec();
    QObject::disconnect(connection);
    return ready;
}

// The paste as the paste key makes it, on a text of one paragraph with the
// caret at its start; the insertion ends when the paste returns.
void BM_PasteIntoEditor(benchmark::State &state)
{
    const int kind = int(state.range(0));
    const QString &html = pastedHtml(kind);
    OpenTestProject open;
    TextComponentEditor editor;
    editor.resize(600, 400);
    editor.show();
    for (auto _ : state) {
        state.PauseTiming();
        if (!loadEditor(editor, QStringLiteral("<p>Start</p>"))) {
            state.SkipWithError("the editor did not start");
            break;
        }
        state.ResumeTiming();
        editor.paste(html, QString());
        state.PauseTiming();
        if (editor.toHTML().size() < SIZE / 10)
            state.SkipWithError("the paste was not inserted");
        state.ResumeTiming();
    }
    setCounters(state, kind);
}

} // namespace

BENCHMARK(BM_CleanPastedHtml)
    ->ArgNames({"kind", "markup"})
    ->ArgsProduct({{WEB_PAGE, SPANS, UNCLOSED_PARAGRAPHS},
                   {int(SmtHtmlSanitizer::Markup::ClassicText), int(SmtHtmlSanitizer::Markup::SmartText)}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PasteIntoEditor)
    ->ArgName("kind")
    ->DenseRange(WEB_PAGE, UNCLOSED_PARAGRAPHS)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The editor's page and its JavaScript editor come from the installed
    // data, staged by the build.
    if (qEnvironmentVariableIsEmpty("TRVO_DATA_DIR"))
        qputenv("TRVO_DATA_DIR", BENCH_DATA_DIR);
    registerPersistentClasses();
    registerEditorHooks();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
