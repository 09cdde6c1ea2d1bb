#pragma once

#include <QString>

// One picture handed to the organizer: the file it shows and the client's
// serialized entry, which the organizer carries without reading it.
struct ImageOrganizeEntry
{
    QString imagePath;
    QString xml;
};
