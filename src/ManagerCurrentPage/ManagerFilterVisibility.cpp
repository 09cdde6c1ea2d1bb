#include "ManagerFilterVisibility.h"

void ManagerFilterVisibility::setOptions(int options)
{
    mSettings.setOptions(options);
    emit visibilityFilteringChanged();
}

void ManagerFilterVisibility::isolateElements(const QStringList &uids)
{
    // The isolation group is made of scene items; without a scene it stays empty.
    Q_UNUSED(uids)
    mIsolationActive = true;
    emit isolationGroupStateChanged();
}

void ManagerFilterVisibility::closeIsolation()
{
    if (!mIsolationActive)
        return;
    mIsolationActive = false;
    emit isolationGroupStateChanged();
}

void ManagerFilterVisibility::clear()
{
    mSettings.setOptions(FilterDisplaySettings::DEFAULT_OPTIONS);
    closeIsolation();
    emit visibilityFilteringChanged();
}
