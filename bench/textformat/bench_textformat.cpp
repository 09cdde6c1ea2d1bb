// The markup of classic texts: insertFormat then extractFormat over one
// text of 200,000 characters holding 5,000 format spans (each class with
// properties for two screens), beside one global scan of "<span.*?>" over
// the same text in the same run. The round trip is to stay within 4 times
// the scan; its counter "x_scan" is its time over the scan's.
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/TextFormatHelper.h"
#include "Registry/ClassRegistry.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

namespace {

// Builds one text in memory at first use and lends it, read only, to four benchmarks, which copy
// whatever they change. The round trip benchmark averages its own scans just before its timed
// loop, so both sides of its ratio come from the same process and machine state. Inserting and
// extracting are also timed apart, which shows the half that a slowdown comes from.
const int SPANS = 5000;
const int TEXT_LENGTH = 200000;
const ScreenResponsive SCREEN(QStringLiteral("1024"));
const ScreenResponsive OTHER_SCREEN(QStringLiteral("320"));

struct Text
{
    QString html;
    TextFormat format;
};

const Text &text()
{
    // Built once, at the first call. The benchmarks call text() before their timed loops, so the
    // building enters none of their times.
    static const Text built = [] {
        Text t;
        const int unit = TEXT_LENGTH / SPANS;
        for (int i = 0; i < SPANS; ++i) {
            // Padding to six digits gives every name, and so every tag, the same length: 13
            // becomes zqis-000013. The names are distinct, which makes SPANS classes.
            const QString name = QStringLiteral("zqis-%1").arg(i, 6, 10, QLatin1Char('0'));
            FormatTextProperties properties;
            properties.setValue(FormatTextProperties::FONT_SIZE, 12 + i % 10);
            properties.setValue(FormatTextProperties::FONT_WEIGHT, i % 2 ? 700 : 400);
            t.format.setProperties(TextFormatClass(name), SCREEN, properties);
            // The benchmarks pass SCREEN alone to the helper, so these properties are extra data
            // that each class carries along.
            t.format.screensOf(TextFormatClass(name))
                .properties(OTHER_SCREEN)
                .setValue(FormatTextProperties::FONT_SIZE, 10);
            const QString tag = QStringLiteral("<span class=\"%1\">").arg(name);
            const QString close = QStringLiteral("</span> ");
            // With a unit of 40, a tag of 26 and a close of 8, 6 letters remain, and 5,000 units
            // make 200,000 characters. Should the unit become too short, qMax still leaves one
            // letter and the text outgrows TEXT_LENGTH.
            t.html += tag + QString(qMax(1, unit - tag.size() - close.size()), QLatin1Char('w')) + close;
        }
        return t;
    }();
    return built;
}

int globalScan(const QString &html)
{
    // The lazy quantifier ends a match at the first ">", so each opening tag counts once;
    // "</span>" does not match because of its slash.
    static const QRegularExpression span(QStringLiteral("<span.*?>"),
                                         QRegularExpression::CaseInsensitiveOption);
    int count = 0;
    QRegularExpressionMatchIterator it = span.globalMatch(html);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

void BM_GlobalScan(benchmark::State &state)
{
    const Text &t = text();
    for (auto _ : state)
        benchmark::DoNotOptimize(globalScan(t.html));
    state.counters["chars"] = t.html.size();
}

void BM_InsertThenExtract(benchmark::State &state)
{
    const Text &t = text();
    QElapsedTimer scanTimer;
    scanTimer.start();
    const int scans = 20;
    for (int i = 0; i < scans; ++i)
        benchmark::DoNotOptimize(globalScan(t.html));
    const double scan = double(scanTimer.nsecsElapsed()) / scans;
    double total = 0;
    for (auto _ : state) {
        QString html = t.html;
        // Extraction writes to the format, so each iteration starts from fresh copies, taken
        // before the timer starts.
        TextFormat format = t.format;
        QElapsedTimer timer;
        timer.start();
        TextFormatHelper::insertFormat(format, SCREEN, html);
        TextFormatHelper::extractFormat(format, SCREEN, html);
        total += double(timer.nsecsElapsed());
        if (format.classes().size() != SPANS)
            state.SkipWithError("the round trip lost classes");
    }
    // Mean nanoseconds of a round trip over those of a scan: 6 ms against 2 ms gives 3.
    state.counters["x_scan"] = total / double(state.iterations()) / scan;
}

void BM_InsertOnly(benchmark::State &state)
{
    const Text &t = text();
    for (auto _ : state) {
        QString html = t.html;
        TextFormatHelper::insertFormat(t.format, SCREEN, html);
        benchmark::DoNotOptimize(html);
    }
}

void BM_ExtractOnly(benchmark::State &state)
{
    const Text &t = text();
    // The insertion is done once, outside the timed loop, and each iteration extracts from a copy
    // of its result.
    QString inserted = t.html;
    TextFormatHelper::insertFormat(t.format, SCREEN, inserted);
    for (auto _ : state) {
        QString html = inserted;
        TextFormat format = t.format;
        TextFormatHelper::extractFormat(format, SCREEN, html);
        benchmark::DoNotOptimize(html);
    }
}

} // namespace

BENCHMARK(BM_InsertOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExtractOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GlobalScan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InsertThenExtract)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    registerPersistentClasses();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
