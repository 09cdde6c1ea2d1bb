#pragma once

#include "SettingsProject/BaseProjectSheet.h"

class QComboBox;
class StackedWidget;
class WidgetFtpPublication;
class WidgetLocalPublication;

// The publication sheet: how the site is published, to an FTP server or
// into a local folder. Edits "publication_settings" of the working copy.
class PublicationSettingsProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    PublicationSettingsProjectSheet(const QString &title, ProjectData *workingCopy,
                                    QWidget *parent = nullptr);

    // The key under which the settings dialog registers this sheet.
    static QString shortcut() { return QStringLiteral("pub_settings"); }

    // Writes the chosen type (and, for FTP, the connection); never refuses.
    bool validAndSave(SettingsSheetValidationStatus *status) override;

public slots:
    // Shows the page of the type chosen in the combo box.
    void onChangeTypePublication();

private:
    QComboBox *mType;
    StackedWidget *mPages;
    QWidget *mUndefinedPage;
    WidgetLocalPublication *mLocalPage;
    WidgetFtpPublication *mFtpPage;
};
