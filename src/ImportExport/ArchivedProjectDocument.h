#pragma once

#include <QByteArray>
#include <QString>

// The project document as an archive carries it, out and in: never the
// password of a server or mail connection (an older document may still hold
// one in clear under "pwd", ConnectionPasswordFilter), and on the way out
// with the default publication settings unless the user keeps them.
// Everything else stays as the file has it.
class ArchivedProjectDocument
{
public:
    // The bytes to archive for the document at path, whose file is only
    // read: the file's own when nothing is to be left out, else the document
    // written again without it. False with the reason when the file cannot
    // be read as XML.
    static bool content(const QString &path, bool keepPublicationSettings, QByteArray *content,
                        QString *error);
    // Writes the document at path, just taken out of an archive, again
    // without the passwords it holds; one without any, or one that does not
    // read as XML, stays as it is. False with the reason when it cannot be
    // written.
    static bool leaveOutPasswords(const QString &path, QString *error);
};
