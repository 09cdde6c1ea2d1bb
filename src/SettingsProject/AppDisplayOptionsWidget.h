#pragma once

#include <QWidget>

class QCheckBox;

// The start-up option on the preference sheet: whether the welcome dialog
// opens at start-up (AppSettings' "open_projects_dialog"). The preferences
// dialog calls save() when it is accepted.
class AppDisplayOptionsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AppDisplayOptionsWidget(QWidget *parent);

public slots:
    void save();

private:
    QCheckBox *mOpenProjectsDialog;
};
