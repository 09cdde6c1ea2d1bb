#pragma once

#include <QString>

// A screen a rich text is laid out for: its name, its key and its width.
struct SmtEntryResp
{
    QString name;
    QString key;
    int width = 0;
};
