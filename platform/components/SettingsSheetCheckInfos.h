#pragma once

#include <QString>

// The short notice a settings sheet gives for the dialog's list of sheets
// when one of its settings is active: a text and the notification kind of
// its colour (ColorUtils: 0 primary, 1 information, 2 warning, 3 danger,
// 4 success; -1 the list's own colour).
class SettingsSheetCheckInfos
{
public:
    QString text() const { return mText; }
    void setText(const QString &text) { mText = text; }
    int customColorSubtitle() const { return mCustomColorSubtitle; }
    void setCustomColorSubtitle(int kind) { mCustomColorSubtitle = kind; }

private:
    QString mText;
    int mCustomColorSubtitle = -1;
};
