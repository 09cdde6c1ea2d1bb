/*
 * Shows the debug switch of the project and a notice that follows it. The switch is bound to the
 * enabled flag inside the working copy, and the notice reads that same flag, so neither needs to
 * know the other.
 */
#include "DebugFeatureProjectSheet.h"

#include "ControlBinder.h"
#include "Project/ProjectData.h"
#include "SettingsSheetCheckInfos.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The notification kind of the notice: a warning.
constexpr int NOTICE_COLOR_WARNING = 2;

} // namespace

DebugFeatureProjectSheet::DebugFeatureProjectSheet(const QString &title, ProjectData *workingCopy,
                                                   QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent), mDebug(new QCheckBox(tr("Activate debug mode"), this))
{
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Debug features"), this);
    heading->setObjectName(QStringLiteral("label_title"));
    layout->addWidget(heading);
    auto *description =
        new QLabel(tr("Debug mode permit you to disable custom code in all entire website"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    // The binding is made before the signal is connected, so a first value set by it does not
    // count as a change by the user.
    ControlBinder::bind(mDebug, workingCopy->debugSettings().enabledPointer());
    connect(mDebug, &QCheckBox::toggled, this, &BaseSettingsSheet::settingsChanged);
    layout->addWidget(mDebug);
    layout->addStretch();
}

bool DebugFeatureProjectSheet::checkInformationSettings(SettingsSheetCheckInfos *infos)
{
    // The stored flag decides, not the check box; while it is off, infos is left as it came and
    // false tells the caller there is no notice.
    if (!workingCopy()->debugSettings().isEnabled())
        return false;
    infos->setText(tr("Debug enabled !"));
    infos->setCustomColorSubtitle(NOTICE_COLOR_WARNING);
    return true;
}
