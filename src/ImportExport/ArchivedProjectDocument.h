#pragma once

#include <QByteArray>
#include <QString>

// The project document as an archive carries it: never the password of a
// server or mail connection (an older document may still hold one in clear
// under "pwd"), and with the default publication settings unless the user
// keeps them. Everything else stays as the file has it. The project's own
// file is only read.
class ArchivedProjectDocument
{
public:
    // The bytes to archive for the document at path: the file's own when
    // nothing is to be left out, else the document written again without it.
    // False with the reason when the file cannot be read as XML.
    static bool content(const QString &path, bool keepPublicationSettings, QByteArray *content,
                        QString *error);
};
