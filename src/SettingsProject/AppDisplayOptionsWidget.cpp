/*
 * Shows one start-up option as a check box. The box takes its state from the application settings
 * when it is built, and ticking it changes nothing there until save() writes the state back.
 */
#include "AppDisplayOptionsWidget.h"

#include "Project/AppSettings.h"

#include <QCheckBox>
#include <QVBoxLayout>

AppDisplayOptionsWidget::AppDisplayOptionsWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    mOpenProjectsDialog = new QCheckBox(tr("Open project dialog at startup"), this);
    mOpenProjectsDialog->setObjectName(QStringLiteral("check_open_projects_dialog"));
    mOpenProjectsDialog->setChecked(AppSettings::instance()->openProjectsDialog());
    layout->addWidget(mOpenProjectsDialog);
    layout->addSpacing(10);
}

void AppDisplayOptionsWidget::save()
{
    AppSettings::instance()->setOpenProjectsDialog(mOpenProjectsDialog->isChecked());
}
