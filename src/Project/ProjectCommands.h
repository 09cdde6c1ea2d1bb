#pragma once

#include "WebSynchronization/Logger/ServerRecord.h"

class Project;
class QString;

// Project-wide commands over the open project.
namespace ProjectCommands {

// Gives every generated object a new update uid and empties the generated
// sites and the change logs: the next generation writes everything again.
void forceRebuildWebsite(Project *project);
// The same for the published sites only: the preview stays as it was last
// written, and served, until the next preview writes every page again. The
// record of what the server holds is kept, to be replaced, or forgotten
// when the site goes to another server.
void forcePublicationRebuild(Project *project, ServerRecord server);
// Empties the search data of the project and of every page and writes the
// pages: the next generation rebuilds the search index. False with the first
// page that could not be written; the generation rebuilds the index all the
// same, and the page stays to be written at the next save.
bool forceTextIndexationRebuild(Project *project, QString *error = nullptr);
// Gives every form script a new update uid, so that the next generation
// writes it again (after the project's mail settings changed).
void initFormLinks(Project *project);

} // namespace ProjectCommands
