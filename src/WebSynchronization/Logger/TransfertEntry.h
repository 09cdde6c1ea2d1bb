#pragma once

#include <QString>

// What a transfer does on the server: upload the file, or remove it.
enum class TransfertKind { None = -1, Put = 0, Remove = 1 };

// One transfer of a transfer log: the path in the site, its kind and, for a
// put, the MD5 of the file's content as lower-case hexadecimal.
struct TransfertEntry
{
    QString path;
    TransfertKind kind = TransfertKind::None;
    QString md5;

    bool operator==(const TransfertEntry &other) const
    {
        return path == other.path && kind == other.kind && md5 == other.md5;
    }
};
