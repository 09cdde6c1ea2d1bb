#pragma once

#include "WelcomeDialog/ListWithRemovableItemWidget.h"

// The project manager's list of the recently opened projects, filled from
// the user settings. Besides its path, each row tells whether the project
// document exists and can be read, and the project's page-layout mode.
class ListProjectWidget : public ListWithRemovableItemWidget
{
    Q_OBJECT
public:
    static constexpr int ROLE_READABLE = Qt::UserRole + 2;
    static constexpr int ROLE_EXISTS = Qt::UserRole + 3;
    static constexpr int ROLE_TYPE_LAYOUT = Qt::UserRole + 4;

    explicit ListProjectWidget(QWidget *parent = nullptr);

    // Appends a row per recent project, in the settings' order (the list is
    // not emptied first).
    void fillFromRecentProjects();

public slots:
    // Forgets the path in the recent projects of the user settings.
    void onProjectRemoved(const QString &path);
};
