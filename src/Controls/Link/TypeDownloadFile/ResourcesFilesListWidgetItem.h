#pragma once

#include <QTableWidgetItem>

// A cell of the project files list: rows sort by the text of the sorted
// column, without regard to case, and by the bytes in the size column.
class ResourcesFilesListWidgetItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem &other) const override;
};
