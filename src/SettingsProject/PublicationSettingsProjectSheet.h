#pragma once

#include "SettingsProject/BaseProjectSheet.h"

class QComboBox;
class StackedWidget;
class WidgetFtpPublication;
class WidgetLocalPublication;
class WidgetUndefinedPublication;

// The publication sheet: how the site is published, to an FTP server whose
// connection comes from the user's connection wallet, or into a local
// folder, with a link to the advice about hosting. Edits
// "publication_settings" of the working copy; every page edits it at once,
// the type and the no-unicode option are stored on OK.
class PublicationSettingsProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    PublicationSettingsProjectSheet(const QString &title, ProjectData *workingCopy,
                                    QWidget *parent = nullptr);

    // The key under which the settings dialog registers this sheet.
    static QString shortcut() { return QStringLiteral("pub_settings"); }

    // Writes the chosen type (and, for FTP, its options); never refuses.
    bool validAndSave(SettingsSheetValidationStatus *status) override;

public slots:
    // Shows the page of the type chosen in the combo box.
    void onChangeTypePublication();

private:
    QComboBox *mType;
    StackedWidget *mPages;
    WidgetUndefinedPublication *mUndefinedPage;
    WidgetLocalPublication *mLocalPage;
    WidgetFtpPublication *mFtpPage;
};
