#pragma once

#include "FileUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTest>

// What a tool run by a test gave: its exit code (-1 when it did not end by
// itself) and its outputs.
struct ToolRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program to its end, for two minutes at most.
inline ToolRun runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The content of the archive's entry, as unzip reads it.
inline QByteArray archivedEntry(const QString &archive, const QString &entry)
{
    return runTool(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, entry}).out;
}

// Writes the test archive of the kind at path (tests/data/archives/make_archive.py
// tells the kinds).
inline bool makeTestArchive(const QString &kind, const QString &path)
{
    const ToolRun run =
        runTool(QStringLiteral("python3"), {QFINDTESTDATA("../data/archives/make_archive.py"), kind, path});
    if (run.exitCode != 0)
        qWarning("make_archive.py %s: %s", qPrintable(kind), run.err.constData());
    return run.exitCode == 0;
}

// Copies the fixture project (tests/data/projects/e2e_site) into parent/name/;
// its folder path, ending with "/", or empty when the copy failed.
inline QString copyFixtureProject(const QString &parent, const QString &name = QStringLiteral("Site"))
{
    const QString folder = QDir(parent).filePath(name) + QLatin1Char('/');
    if (!FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), folder))
        return QString();
    return folder;
}

// Every entry under folder, folders and hidden ones included, links not
// followed: relative paths, sorted.
inline QStringList treeOf(const QString &folder)
{
    QStringList entries;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << root.relativeFilePath(it.next());
    entries.sort();
    return entries;
}
