#include "ResourcesFilesListWidgetItem.h"

bool ResourcesFilesListWidgetItem::operator<(const QTableWidgetItem &other) const
{
    return text().compare(other.text(), Qt::CaseInsensitive) < 0;
}
