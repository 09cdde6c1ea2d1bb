#pragma once

#include "Dialog.h"
#include "PendingColorPalette.h"

#include <QList>
#include <QMap>

class BaseSettingsSheet;
class QLabel;
class QListWidget;
class QStackedWidget;

// A settings dialog of categories: a list on one side, each category named
// by its sheet's title with a subtitle and the sheet's notice
// (BaseSettingsSheet::checkInformationSettings), and the current sheet on
// the other side under its title and subtitle, with OK and Cancel. The
// dialog owns its sheets. OK calls accept(): a dialog that validates its
// sheets overrides it; exec() answers QDialog::Accepted (1) after OK.
class SettingsCategorizedDialog : public Dialog
{
    Q_OBJECT

public:
    explicit SettingsCategorizedDialog(QWidget *parent = nullptr);

    // Appends the sheet as a category; a non-empty shortcut key makes it
    // reachable by setCurrentSheetShortcut. The first sheet added is current.
    // The notices are asked again whenever the sheet announces a change.
    void addSheet(BaseSettingsSheet *sheet, const QString &subtitle = QString(),
                  const QString &shortcut = QString());
    QList<BaseSettingsSheet *> sheets() const { return mSheets; }

    BaseSettingsSheet *currentSheet() const;
    // Makes one of the dialog's sheets current; another widget changes nothing.
    void setCurrentSheet(BaseSettingsSheet *sheet);
    // Makes the sheet of the key current; false (the current sheet kept)
    // when no sheet has that key.
    bool setCurrentSheetShortcut(const QString &key);

    // Asks every sheet for its notice again.
    void refreshNotices();

protected:
    // Asks every sheet in order to store its input; on the first refusal
    // that sheet becomes current, its reason (if any) is shown, and false
    // is returned. When all accepted, each sheet commits what it kept out
    // of the working copy (BaseSettingsSheet::commitAccepted), and so does
    // the colour choosers' palette.
    bool validateSheets();

private:
    void onCurrentRowChanged(int row);
    // The notice of the sheet at the row, into its category.
    void refreshNotice(int row);

    QListWidget *mCategories;
    QLabel *mTitle;
    QLabel *mSubtitle;
    QStackedWidget *mStack;
    QList<BaseSettingsSheet *> mSheets;
    QList<QString> mSubtitles;
    QList<QLabel *> mNotices;
    QMap<QString, BaseSettingsSheet *> mShortcuts;
    // The colour choosers' palette, given to its owner on OK only.
    PendingColorPalette mPalette;
};
