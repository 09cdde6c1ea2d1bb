/*
 * Joins two lists: the work screens picked in the first are passed to the second, which offers
 * virtual screens for them. The constructor loads both from the working copy, passes the work
 * screens on once and then connects the signals. On OK the work screens are stored first, and the
 * virtual screens follow if that succeeds.
 */
#include "ResponsiveSettingsProjectSheet.h"

#include "Project/ProjectData.h"
#include "ProjectGui/Screens/ListScreenMix.h"
#include "ProjectGui/Screens/ListWidgetVirtualScreens.h"
#include "SettingsProject/ResponsiveFormatListWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

void addTitle(QVBoxLayout *layout, const QString &title, const QString &description)
{
    // The layout must already be set on a widget, as it is in the constructor; otherwise the
    // labels would be created without a parent.
    QWidget *parent = layout->parentWidget();
    layout->addWidget(new QLabel(title, parent));
    auto *label = new QLabel(description, parent);
    label->setWordWrap(true);
    layout->addWidget(label);
}

} // namespace

ResponsiveSettingsProjectSheet::ResponsiveSettingsProjectSheet(const QString &title, ProjectData *workingCopy,
                                                               QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent)
    , mFormats(new ResponsiveFormatListWidget(this))
    , mVirtualScreens(new ListWidgetVirtualScreens(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    addTitle(layout, tr("Work screens"), tr("Work screens description"));
    mFormats->setMinimumHeight(120);
    layout->addWidget(mFormats);
    addTitle(layout, tr("Screens extrapolation"), tr("Screens extrapolation description"));
    mVirtualScreens->setObjectName(QStringLiteral("list_virtual_screens"));
    mVirtualScreens->setMinimumHeight(240);
    layout->addWidget(mVirtualScreens);
    auto *details = new QCheckBox(tr("Display virtual screens details"), this);
    layout->addWidget(details);
    layout->addStretch();

    mFormats->setProjectData(workingCopy);
    mVirtualScreens->setVirtualScreens(workingCopy->respScreenSettings().virtualScreens());
    // The list was filled before the connection below exists, so the first update has to be made
    // by hand.
    checkedWorkingScreenChange();
    // The format widget connected its own handler in its constructor, so that one runs first and
    // selectedScreens() already answers for the new row.
    connect(mFormats->listScreenMix(), &ListScreenMix::checkedItemsChanged, this,
            &ResponsiveSettingsProjectSheet::checkedWorkingScreenChange);
    connect(details, &QCheckBox::toggled, this,
            &ResponsiveSettingsProjectSheet::onChangeDisplayVScreenDetails);
}

void ResponsiveSettingsProjectSheet::checkedWorkingScreenChange()
{
    mVirtualScreens->setWorkScreens(mFormats->selectedScreens());
}

void ResponsiveSettingsProjectSheet::onChangeDisplayVScreenDetails(bool display)
{
    mVirtualScreens->setShowDetails(display);
    // Passes the work screens again, now that the details setting has changed.
    checkedWorkingScreenChange();
}

bool ResponsiveSettingsProjectSheet::validAndSave(SettingsSheetValidationStatus *status)
{
    // A refusal returns before the virtual screens are written, so the working copy keeps its old
    // ones.
    if (!mFormats->validAndSave(status))
        return false;
    workingCopy()->respScreenSettings().setVirtualScreens(mVirtualScreens->checkedVirtualScreens());
    return true;
}
