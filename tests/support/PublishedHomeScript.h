#pragma once

#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "Project/BasePage.h"

// Saves the project's home page, publishes the site locally and runs the
// page script, with its extra arguments, on the French home page served by
// PHP over loopback with the node modules of that folder.
inline PageScriptRun runOnPublishedHome(Project *project, const QString &modules, const QString &script,
                                        const QStringList &extras = {})
{
    PageScriptRun run;
    project->homePage()->setModified();
    if (!project->homePage()->save(&run.failure))
        return run;
    const QString site = publishLocalSite(project);
    if (site.isEmpty()) {
        run.failure = QStringLiteral("the site was not published");
        return run;
    }
    PhpServer server(site);
    if (!server.isStarted()) {
        run.failure = QStringLiteral("the PHP server did not start");
        return run;
    }
    return runPageScript(modules, script, server.url(QStringLiteral("fr/index.html")), extras);
}
