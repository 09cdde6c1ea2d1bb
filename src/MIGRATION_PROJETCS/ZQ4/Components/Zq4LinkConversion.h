#pragma once

#include <QString>

class EntityLink;
class EntityLinkBase;
class MigrationXmlDocument;
class MigrationZq4MainProcess;

// Turns the links of old ZQ4 sites into links of this program. Old links
// come as a small element (images, buttons, menu entries) or as one line of
// text inside rich texts; both name a kind of target:
//   1 page of the site, 2 web address, 3 change of language,
//   4 file download, 5 e-mail; any other kind has no target.
// Pages are found by the uid the migration gave their old file name; files
// are imported into the new project.
class Zq4LinkConversion
{
public:
    // Reads the link element at the path of the document (children url,
    // type, opening, target_language, js_onclick) into the link.
    static void linkValue(MigrationXmlDocument &document, const QString &path, EntityLink &link,
                          MigrationZq4MainProcess *process);
    // Reads a text link ("vrelk://page.wpml#anchor|win=new&js=...") into the
    // link; an empty text leaves the link untouched.
    static void convertTextLink(const QString &text, EntityLink &link, MigrationZq4MainProcess *process);
    // The target of the kind, owned by the caller; null for a kind without one.
    static EntityLinkBase *makeLinkTarget(int kind, const QString &name, bool newWindow,
                                          const QString &language, MigrationZq4MainProcess *process);

private:
    // Sets the link's type for the kind and gives it its target.
    static void setTarget(EntityLink &link, int kind, const QString &name, bool newWindow,
                          const QString &language, MigrationZq4MainProcess *process);
};
