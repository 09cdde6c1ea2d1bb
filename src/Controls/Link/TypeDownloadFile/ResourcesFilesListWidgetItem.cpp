/*
 * Orders two cells when the table sorts: as numbers if both hold a 64-bit integer under
 * Qt::UserRole, by their text in any other case.
 */
#include "ResourcesFilesListWidgetItem.h"

bool ResourcesFilesListWidgetItem::operator<(const QTableWidgetItem &other) const
{
    const QVariant bytes = data(Qt::UserRole);
    const QVariant otherBytes = other.data(Qt::UserRole);
    // As text, "14.6 kB" would come before "2.9 kB".
    if (bytes.userType() == QMetaType::LongLong && otherBytes.userType() == QMetaType::LongLong)
        return bytes.toLongLong() < otherBytes.toLongLong();
    return text().compare(other.text(), Qt::CaseInsensitive) < 0;
}
