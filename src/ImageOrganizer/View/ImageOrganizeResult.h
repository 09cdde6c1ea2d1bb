#pragma once

#include <QString>

// One picture of the organizer in display order: the client's serialized
// entry (empty for a picture added since the list was loaded) and the source
// file of a picture added since then (empty for an existing entry).
struct ImageOrganizeResult
{
    QString xml;
    QString newFilePath;
};
