#pragma once

#include "FTPSettings.h"
#include "ServerTesterConfig.h"

#include <QString>
#include <QStringList>

// Checks a server connection with the tests of a configuration, in its
// order, stopping at the first that fails: 2 the login (TLS first, as a
// publication logs in), 4 a listing of the remote folder, 8 writing there
// (a small file uploaded, then removed). A test of another code is not run
// and said so. Blocks: run it on a worker thread.
class ServerTester
{
public:
    static constexpr int TEST_LOGIN = 2;
    static constexpr int TEST_LISTING = 4;
    static constexpr int TEST_WRITING = 8;

    struct Result
    {
        bool success = false;
        // One line per test run, the failure's with the server's reply
        // (after the configuration's own text for that code, if any).
        QStringList report;
        // The code of the test that failed; 0 when none did.
        int failedTest = 0;
    };

    static Result run(const ServerTesterConfig &config, const FTPSettings &settings);
    // The name of the file the writing test puts into the remote folder.
    static QString probeFileName() { return QStringLiteral(".trvo_server_test.txt"); }
};
