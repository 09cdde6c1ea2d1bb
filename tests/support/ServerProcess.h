#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

// The process of a server that a test or a benchmark starts: the system
// ends it when the thread that started it dies, even by a crash or an
// abort, so that it never outlives its program. Stopping it in time is
// still the owner's work.
class ServerProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGTERM); }
};
