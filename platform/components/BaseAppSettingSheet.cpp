/*
 * Passes the title to the base sheet and keeps the settings pointer for derived sheets.
 */
#include "BaseAppSettingSheet.h"

BaseAppSettingSheet::BaseAppSettingSheet(const QString &title, UserApplicationSettings *settings,
                                         QWidget *parent)
    : BaseSettingsSheet(title, parent), mSettings(settings)
{}
