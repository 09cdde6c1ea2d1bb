#include "StagedOutputs.h"

#include "AtomicFile.h"

// Out of line: the writes are destroyed where AtomicFile is complete.
StagedOutputs::StagedOutputs() = default;
StagedOutputs::~StagedOutputs() = default;
StagedOutputs::StagedOutputs(StagedOutputs &&other) noexcept = default;
StagedOutputs &StagedOutputs::operator=(StagedOutputs &&other) noexcept = default;
