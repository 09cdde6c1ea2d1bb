#pragma once

#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"

#include <QDir>

// Publishes the project locally, serves the site with php -S on 127.0.0.1
// and runs the page script (node modules of the folder) on the home page in
// the language; the run's failure says when the publication or the server
// failed.
inline PageScriptRun runOnPublishedHomePage(Project *project, const QString &lang, const QString &modules,
                                            const QString &script)
{
    PageScriptRun run;
    const QString site = publishLocalSite(project);
    if (site.isEmpty()) {
        run.failure = QStringLiteral("the local publication failed");
        return run;
    }
    PhpServer server(site);
    if (!server.isStarted()) {
        run.failure = QStringLiteral("php -S did not start");
        return run;
    }
    const GenerationPageLangContext language(project->langSettings(), lang);
    const QString path = PageFileLocation(project, project->homePage()->pageData(), &language, 3).pagePath();
    return runPageScript(modules, script, server.url(QDir(site).relativeFilePath(path)), {});
}
