#pragma once

#include <QString>

// What a settings sheet says when it refuses the dialog's OK: the reason to
// show the user (may stay empty).
struct SettingsSheetValidationStatus
{
    QString errorString;
};
