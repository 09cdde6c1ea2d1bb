/*
 * Supplies the neutral answers of a sheet, leaving status and infos untouched, so derived sheets
 * override only what they need.
 */
#include "BaseSettingsSheet.h"

BaseSettingsSheet::BaseSettingsSheet(const QString &title, QWidget *parent) : QWidget(parent), mTitle(title)
{}

bool BaseSettingsSheet::validAndSave(SettingsSheetValidationStatus *)
{
    return true;
}

bool BaseSettingsSheet::checkInformationSettings(SettingsSheetCheckInfos *)
{
    return false;
}

void BaseSettingsSheet::commitAccepted() {}
