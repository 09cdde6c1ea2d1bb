// The local preview server over a small site folder, stopped after it has
// served for a moment, as quitting the program stops it: the quit waits
// for the stop, which should take a few milliseconds, not the seconds the
// web server's listening thread can sleep between two looks at its sockets.
#include "HttpServer/MiniHttpServer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

void BM_StopRunningPreviewServer(benchmark::State &state)
{
    QTemporaryDir site;
    QFile page(site.filePath(QStringLiteral("index.html")));
    if (!page.open(QIODevice::WriteOnly) || page.write("<html><body>preview</body></html>") < 0) {
        state.SkipWithError("cannot write the site");
        return;
    }
    page.close();
    MiniHttpServer server;
    for (auto _ : state) {
        state.PauseTiming();
        if (!server.startServer(site.path())) {
            state.SkipWithError("the server did not start");
            return;
        }
        QThread::msleep(300);
        state.ResumeTiming();
        server.stopServer();
    }
}

} // namespace

BENCHMARK(BM_StopRunningPreviewServer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
