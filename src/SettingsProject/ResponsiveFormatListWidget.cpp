/*
 * Shows the width combinations as a list and turns the picked row into the project's work screens.
 * setProjectData() must come first: until then no screens are given and saving is refused. It
 * fills the list and checks whether the selected row stands for the stored formats; if not, a flag
 * makes the stored formats count instead of the list until a row is picked. Editing the custom
 * screens refills the list and announces a change, as if a row had been picked.
 */
#include "ResponsiveFormatListWidget.h"

#include "Project/ProjectData.h"
#include "Project/ProjectPageLayoutMode.h"
#include "ProjectGui/Screens/ListScreenMix.h"
#include "Registry/GlobalConstants.h"
#include "SettingsProject/CustomScreensSettingsDialog.h"
#include "SettingsSheetValidationStatus.h"
#include "ViewButtonBox.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QSet>
#include <QSignalBlocker>

ResponsiveFormatListWidget::ResponsiveFormatListWidget(QWidget *parent)
    : QWidget(parent), mList(new ListScreenMix(this))
{
    mList->setObjectName(QStringLiteral("list_screen_mix"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mList);
    if (isProjectClassicOrPixelMode()) {
        mButtons = new ViewButtonBox(this);
        mButtons->addButton(ViewButtonBox::Edit);
        layout->addWidget(mButtons);
        connect(mButtons, &ViewButtonBox::requestEditSelection, this,
                &ResponsiveFormatListWidget::editCurrentItem);
    }
    connect(mList, &QListWidget::itemDoubleClicked, this, &ResponsiveFormatListWidget::editCurrentItem);
    // Connected before the sheets' own handlers, so they see the row picked.
    connect(mList, &ListScreenMix::checkedItemsChanged, this, &ResponsiveFormatListWidget::onSelectionChange);
    updateEditButton();
}

void ResponsiveFormatListWidget::setProjectData(ProjectData *workingCopy)
{
    mWorkingCopy = workingCopy;
    mList->fill(workingCopy->respScreenSettings().mix());
    // Computed after fill(), because it compares the stored formats with the row that is then
    // selected.
    mKeepsStoredFormats = !rowMatchesStoredFormats();
    if (mKeepsStoredFormats) {
        // Keeps the clearing silent: a checkedItemsChanged from it would run onSelectionChange()
        // and reset the flag just set.
        const QSignalBlocker blocker(mList);
        mList->clearSelection();
        mList->setCurrentItem(nullptr);
    }
    updateEditButton();
}

bool ResponsiveFormatListWidget::rowMatchesStoredFormats() const
{
    const QStringList stored = mWorkingCopy->respScreenSettings().mix().formats();
    const QStringList shown = mList->selectedFormats();
    // Compares as sets, so order and repeats don't matter: stored "a, b" matches a row giving "b,
    // a". With nothing stored there is nothing to keep, so that counts as a match.
    return stored.isEmpty() || isCustomRowCurrent() ||
           QSet<QString>(stored.begin(), stored.end()) == QSet<QString>(shown.begin(), shown.end());
}

bool ResponsiveFormatListWidget::isCustomRowCurrent() const
{
    const QListWidgetItem *current = mList->currentItem();
    return current && current->data(Qt::UserRole).toString() == GlobalConstants::CUSTOM_SCREEN_FORMAT;
}

QList<ScreenResponsive> ResponsiveFormatListWidget::selectedScreens() const
{
    if (!mWorkingCopy)
        return {};
    const WorkScreensSettings &mix = mWorkingCopy->respScreenSettings().mix();
    if (mKeepsStoredFormats)
        return WorkScreensSettings::screensFromFormats(mix.formats());
    return mList->selectedScreens(mix);
}

bool ResponsiveFormatListWidget::validAndSave(SettingsSheetValidationStatus *status)
{
    // Tests the screens and not the formats, so a custom row without screens is refused too.
    if (!mWorkingCopy || selectedScreens().isEmpty()) {
        status->errorString = QStringLiteral("You have to select one screen !");
        return false;
    }
    if (!mKeepsStoredFormats)
        mWorkingCopy->respScreenSettings().mix().setFormats(mList->selectedFormats());
    return true;
}

void ResponsiveFormatListWidget::onSelectionChange()
{
    mKeepsStoredFormats = false;
    updateEditButton();
}

void ResponsiveFormatListWidget::updateEditButton()
{
    if (mButtons)
        mButtons->button(ViewButtonBox::Edit)->setEnabled(isCustomRowCurrent());
}

void ResponsiveFormatListWidget::editCurrentItem()
{
    if (!mWorkingCopy || !isCustomRowCurrent())
        return;
    CustomScreensSettingsDialog dialog(this, mWorkingCopy);
    if (dialog.exec() != QDialog::Accepted)
        return;
    mList->fill(mWorkingCopy->respScreenSettings().mix());
    // Emitted on the list's behalf so that the flag is cleared and the sheets read the edited
    // screens again.
    emit mList->checkedItemsChanged();
}
