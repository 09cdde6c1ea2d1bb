#pragma once

#include <QHash>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class AtomicFile;

// The files one generation object wrote, to record under its key: their
// paths relative to the generation folder, the MD5 (hexadecimal) of those
// written from memory, by path, and, for files put in place only at the end
// of the run, their writes left under partial-write names (discarded with
// this record unless committed) and the generated files they name.
struct StagedOutputs
{
    StagedOutputs();
    ~StagedOutputs();
    StagedOutputs(StagedOutputs &&other) noexcept;
    StagedOutputs &operator=(StagedOutputs &&other) noexcept;

    QString key;
    QStringList files;
    QHash<QString, QString> fingerprints;
    std::vector<std::pair<QString, std::unique_ptr<AtomicFile>>> writes;
    QStringList named;
};
