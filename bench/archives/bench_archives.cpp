// Project archives: exporting and importing the synthetic project (500 pages
// of 40 components) beside zip -qr and unzip -q on the same folder and
// archive, and the memory that a 300 MB file adds to an export.
#include "../support/SyntheticProject.h"
#include "ImportExport/ProjectImportExport.h"
#include "Registry/ClassRegistry.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Times zipArchive and unzipArchive on a shared synthetic project, with the zip and unzip programs
// as floors for the same work. Everything is written under one temporary folder. The imports and
// the unzip floor read one archive, which main builds before the benchmarks run so that no timed
// loop pays for it. The last benchmark exports a single file of this size (300 << 20 = 314,572,800
// bytes) and reports memory as well as time, reading it from Linux's /proc.
const qint64 LARGE_FILE_SIZE = qint64(300) << 20;

// The folder is made at the first call and removed with its contents when the process exits, so no
// benchmark has to delete its last archive.
QTemporaryDir &output()
{
    static QTemporaryDir dir;
    return dir;
}

QString outputPath(const QString &name)
{
    return output().path() + QLatin1Char('/') + name;
}

bool runQuietly(const QString &program, const QStringList &arguments,
                const QString &workingFolder = QString())
{
    QProcess process;
    // With the default empty folder, the child runs in this process's own working directory.
    process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    // -1 waits without a time limit. The exit code means something only after a normal exit, so
    // that is tested first.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The archive of the synthetic project, written once, that the imports read.
const QString &syntheticArchive()
{
    static const QString path = [] {
        const QString archive = outputPath(QStringLiteral("synthetic.trvo"));
        ProjectImportExport::zipArchive(synthetic().folder, QStringLiteral("Synthetic"), archive, nullptr,
                                        true);
        return archive;
    }();
    return path;
}

// A value of the process's memory record (/proc/self/status), in kB.
qint64 processMemory(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The colon keeps a key from matching a longer name that begins with it. For "VmRSS", a
        // line "VmRSS:   51200 kB" is cut after the colon, trimmed and split at the space, which
        // gives 51200.
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void BM_ExportArchive(benchmark::State &state)
{
    const QString archive = outputPath(QStringLiteral("export.trvo"));
    for (auto _ : state) {
        if (!ProjectImportExport::zipArchive(synthetic().folder, QStringLiteral("Synthetic"), archive,
                                             nullptr, true))
            state.SkipWithError("export failed");
    }
}

void BM_ZipFloor(benchmark::State &state)
{
    const QString archive = outputPath(QStringLiteral("floor.zip"));
    for (auto _ : state) {
        state.PauseTiming();
        // zip updates an archive that already exists, so the former one is removed, untimed, to
        // make each pass write a whole new one.
        QFile::remove(archive);
        state.ResumeTiming();
        if (!runQuietly(QStringLiteral("zip"), {QStringLiteral("-qr"), archive, QStringLiteral(".")},
                        synthetic().folder))
            state.SkipWithError("zip failed");
    }
}

void BM_ImportArchive(benchmark::State &state)
{
    const QString destination = outputPath(QStringLiteral("imported/"));
    for (auto _ : state) {
        if (!ProjectImportExport::unzipArchive(destination, syntheticArchive(), nullptr, nullptr,
                                               QStringLiteral("Synthetic"), true))
            state.SkipWithError("import failed");
        state.PauseTiming();
        // Each pass has to import into a folder that does not exist yet; the removal stays out of
        // the measured time.
        QDir(destination).removeRecursively();
        state.ResumeTiming();
    }
}

void BM_UnzipFloor(benchmark::State &state)
{
    const QString destination = outputPath(QStringLiteral("unzipped/"));
    for (auto _ : state) {
        if (!runQuietly(QStringLiteral("unzip"),
                        {QStringLiteral("-q"), syntheticArchive(), QStringLiteral("-d"), destination}))
            state.SkipWithError("unzip failed");
        state.PauseTiming();
        QDir(destination).removeRecursively();
        state.ResumeTiming();
    }
}

// The peak of resident memory is reset before the export; the counter is
// how far above the memory before it the export went.
void BM_ExportLargeFile(benchmark::State &state)
{
    QTemporaryDir project;
    QFile large(project.filePath(QStringLiteral("large.bin")));
    // resize sets the length without writing 300 MB of data through this process.
    if (!large.open(QIODevice::WriteOnly) || !large.resize(LARGE_FILE_SIZE)) {
        state.SkipWithError("cannot make the large file");
        return;
    }
    large.close();
    const QString archive = outputPath(QStringLiteral("large.trvo"));
    qint64 added = 0;
    for (auto _ : state) {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) {
            state.SkipWithError("cannot reset the memory peak");
            return;
        }
        // QFile buffers the write, so the "5" reaches the kernel at this close at the latest. It
        // has to come before the export, or the peak read afterwards could date from earlier work.
        clear.close();
        const qint64 before = processMemory("VmRSS");
        if (!ProjectImportExport::zipArchive(project.path() + QLatin1Char('/'), QStringLiteral("Large"),
                                             archive, nullptr, true))
            state.SkipWithError("export failed");
        // Both values are in kB; the largest rise over the iterations is kept.
        added = qMax(added, processMemory("VmHWM") - before);
    }
    // From kB to MB: 51200 becomes 50.
    state.counters["peak_added_MB"] = double(added) / 1024;
}

} // namespace

BENCHMARK(BM_ExportArchive)->Unit(benchmark::kMillisecond)->UseRealTime();
// Wall time is needed here because the work is done in a child process, whose processor time is
// not counted in this one's.
BENCHMARK(BM_ZipFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportArchive)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnzipFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportLargeFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    // Qt reads this when the QApplication is constructed, so it has to be set before; the
    // benchmarks then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    registerPersistentClasses();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    synthetic();
    syntheticArchive();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
