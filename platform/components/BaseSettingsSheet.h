#pragma once

#include <QWidget>

class SettingsSheetCheckInfos;
struct SettingsSheetValidationStatus;

// A sheet of a settings dialog: a form under a title that edits the
// dialog's working copy of some settings. When the dialog is accepted every
// sheet stores its input; one that refuses keeps the dialog open. Nothing
// outside the working copy is written before every sheet accepted.
class BaseSettingsSheet : public QWidget
{
    Q_OBJECT

public:
    explicit BaseSettingsSheet(const QString &title, QWidget *parent = nullptr);

    QString title() const { return mTitle; }

    // Stores the sheet's input into the working copy. False refuses the
    // dialog's OK, with the reason (if any) in status. The base accepts.
    virtual bool validAndSave(SettingsSheetValidationStatus *status);
    // True when the sheet has a notice for the list of sheets, written into
    // infos. The base has none.
    virtual bool checkInformationSettings(SettingsSheetCheckInfos *infos);
    // Called once every sheet of the dialog accepted OK: writes what the
    // sheet keeps out of the working copy until then (a file chosen for the
    // project, the user's own settings), so that Cancel, or a later sheet's
    // refusal, leaves no trace of it. The base has nothing to write.
    virtual void commitAccepted();

signals:
    // An edit that may change the sheet's notice.
    void settingsChanged();

private:
    QString mTitle;
};
