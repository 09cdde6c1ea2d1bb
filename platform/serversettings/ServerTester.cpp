/*
 * Runs the configured tests one after another on a single FTP client and gathers their report. The
 * tests share one login, made by whichever needs it first, so a listing or a writing test can run
 * without a login test before it. The first failure ends the run with its code; reaching the end
 * of the list sets success.
 */
#include "ServerTester.h"

#include "FTPCurl.h"

#include <QCoreApplication>
#include <QTemporaryFile>

namespace {

// The text is marked where it is written (QT_TRANSLATE_NOOP) so that the
// translation tool finds it.
QString testerTr(const char *text, int count = -1)
{
    // With the default count of -1 Qt leaves %n alone; a count from zero up replaces it and picks
    // the plural form.
    return QCoreApplication::translate("ServerTester", text, nullptr, count);
}

// Writes a small file into the remote folder and removes it; false with the reason.
bool tryWriting(FTPCurl *client, QString *error)
{
    QTemporaryFile probe;
    // Flushed because the client gets only the file's name: bytes still in Qt's buffer would be
    // missing from the upload.
    if (!probe.open() || probe.write("server test\n") < 0 || !probe.flush()) {
        *error = testerTr(QT_TRANSLATE_NOOP("ServerTester", "The test file could not be made: %1"))
                     .arg(probe.errorString());
        return false;
    }
    // The removal is tried only once the upload succeeded, and its failure fails the test too.
    if (!client->putFile(probe.fileName(), ServerTester::probeFileName()) ||
        !client->removeResource(ServerTester::probeFileName())) {
        *error = client->errorMessage();
        return false;
    }
    return true;
}

} // namespace

ServerTester::Result ServerTester::run(const ServerTesterConfig &config, const FTPSettings &settings)
{
    Result result;
    FTPCurl client;
    bool loggedIn = false;
    // The listing and writing tests need the login, tested or not.
    const auto logIn = [&](QString *error) {
        if (!loggedIn && !client.initHost(settings)) {
            *error = client.errorMessage();
            return false;
        }
        loggedIn = true;
        return true;
    };
    for (const int test : config.tests()) {
        QString error;
        QString passedLine;
        bool passed = false;
        QStringList names;
        switch (test) {
        case TEST_LOGIN:
            passed = logIn(&error);
            // Built even after a failed login, but reported only once the test is known to have
            // passed.
            passedLine =
                client.usedPlainConnection()
                    ? testerTr(QT_TRANSLATE_NOOP(
                          "ServerTester", "Login: passed, without encryption (the server refuses TLS)."))
                    : testerTr(QT_TRANSLATE_NOOP("ServerTester", "Login: passed, encrypted (TLS)."));
            break;
        case TEST_LISTING:
            passed = logIn(&error) && client.listFolder(QString(), &names);
            // A failed login has put its message into error already; a failed listing has not, so
            // the client's message is fetched here.
            if (!passed && error.isEmpty())
                error = client.errorMessage();
            passedLine = testerTr(
                QT_TRANSLATE_N_NOOP("ServerTester", "Listing of the remote folder: passed (%n entries)."),
                names.size());
            break;
        case TEST_WRITING:
            passed = logIn(&error) && tryWriting(&client, &error);
            passedLine =
                testerTr(QT_TRANSLATE_NOOP("ServerTester", "Writing into the remote folder: passed."));
            break;
        default:
            result.report
                << testerTr(QT_TRANSLATE_NOOP("ServerTester", "Test %1: not known here, not run.")).arg(test);
            // Goes on to the next test, past the check below: an unknown code does not fail the
            // run.
            continue;
        }
        if (!passed) {
            const QString custom = config.customErrorMessage(test);
            result.report << (custom.isEmpty() ? error : custom + QLatin1Char('\n') + error);
            result.failedTest = test;
            return result;
        }
        result.report << passedLine;
    }
    // An empty list of tests gets here too, and succeeds with an empty report.
    result.success = true;
    return result;
}
