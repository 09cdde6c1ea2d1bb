#pragma once

#include <QTableWidget>

class Project;

// The files of the project in a table: a check mark on the preselected one,
// the publication name and the size of each.
class ResourcesFilesListWidget : public QTableWidget
{
    Q_OBJECT
public:
    // The project is not owned and may be null (an empty list).
    ResourcesFilesListWidget(QWidget *parent, Project *project, const QString &preselectedUid);

    // Lists the project's files again.
    void refresh();
    // The uid of the current row while a row is selected; empty otherwise.
    QString selectedRowUuid() const;

signals:
    void doubleClicked();

private:
    void resetTable();
    void fillRow(int row, const QString &uid);

    Project *mProject;
    QString mPreselectedUid;
};
