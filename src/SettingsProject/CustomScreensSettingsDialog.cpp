/*
 * Lets the user tick screens in a list and stores the ticked ones in the project's working copy.
 * The constructor builds the list and fills it from the stored choice; accept reads the rows back
 * and replaces that choice. Between the two the ticks live only in the rows, so Cancel has nothing
 * to undo.
 */
#include "CustomScreensSettingsDialog.h"

#include "MessageBoxKalve.h"
#include "Project/ProjectData.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CustomScreensSettingsDialog::CustomScreensSettingsDialog(QWidget *parent, ProjectData *workingCopy)
    : Dialog(parent), mWorkingCopy(workingCopy), mList(new QListWidget(this))
{
    setWindowTitle(tr("Custom screens"));
    auto *layout = new QVBoxLayout(this);
    auto *description = new QLabel(tr("Custom screens description"), this);
    description->setMargin(10);
    description->setAlignment(Qt::AlignCenter);
    description->setWordWrap(true);
    layout->addWidget(description);
    mList->setObjectName(QStringLiteral("list_custom_screens"));
    mList->setAlternatingRowColors(true);
    layout->addWidget(mList);
    addDialogBox_OkCancel(layout);
    setMinimumSize(400, 330);
    enableAutoSaveGeometry();
    fill();
}

void CustomScreensSettingsDialog::fill()
{
    // Clearing first lets fill run again without doubling the rows.
    mList->clear();
    const QList<ScreenResponsive> custom = mWorkingCopy->respScreenSettings().mix().customScreens();
    for (const ScreenResponsive &screen : ScreenResponsive::defaultScreens()) {
        auto *row =
            new QListWidgetItem(QStringLiteral("%1 (%2px)").arg(screen.displayName()).arg(screen.width()));
        // These flags replace the item's defaults, so a row can be ticked but not selected or
        // edited.
        row->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // The key travels with the row because the visible text is only for reading; accept
        // rebuilds the screen from it.
        row->setData(Qt::UserRole, screen.key());
        row->setCheckState(custom.contains(screen) ? Qt::Checked : Qt::Unchecked);
        mList->addItem(row);
    }
}

void CustomScreensSettingsDialog::accept()
{
    // The result follows the order of the rows, not the order of ticking.
    QList<ScreenResponsive> checked;
    for (int i = 0; i < mList->count(); ++i) {
        const QListWidgetItem *row = mList->item(i);
        if ((row->flags() & Qt::ItemIsEnabled) && row->checkState() == Qt::Checked)
            checked.append(ScreenResponsive(row->data(Qt::UserRole).toString()));
    }
    if (checked.isEmpty()) {
        MessageBoxKalve::warning(this, QString(), tr("You have to select working screen !"));
        // Returning without the base accept keeps the dialog open and the stored screens as they
        // were.
        return;
    }
    mWorkingCopy->respScreenSettings().mix().setCustomScreens(checked);
    Dialog::accept();
}
