/*
 * Wraps the work screen list in a titled sheet and leaves both loading and saving to it. The list
 * gets the working copy at the end of the constructor and writes to it on OK.
 */
#include "ResponsiveGridProjectSheet.h"

#include "SettingsProject/ResponsiveFormatListWidget.h"

#include <QLabel>
#include <QVBoxLayout>

ResponsiveGridProjectSheet::ResponsiveGridProjectSheet(const QString &title, ProjectData *workingCopy,
                                                       QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent), mFormats(new ResponsiveFormatListWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->addWidget(new QLabel(tr("Work screens"), this));
    auto *description = new QLabel(tr("Work screens description"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    mFormats->setMinimumHeight(120);
    layout->addWidget(mFormats);
    layout->addStretch();
    mFormats->setProjectData(workingCopy);
}

bool ResponsiveGridProjectSheet::validAndSave(SettingsSheetValidationStatus *status)
{
    // The list sets the error text in the status itself, so its answer is passed on unchanged.
    return mFormats->validAndSave(status);
}
