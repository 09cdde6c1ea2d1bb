#pragma once

#include "SettingsProject/BaseProjectSheet.h"
#include "WebSynchronization/HtaccessProjectProperty.h"

class HtmlCodeWidget;
class QCheckBox;
class QLabel;

// The sheet of the site's two files for servers and search engines: the
// sitemap switch, and the .htaccess with the user's directives and the
// online shop's clean addresses. Edits "sitemap_props" and "htaccess" of
// the working copy.
class HtaccessProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    HtaccessProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);

    // The key under which the settings dialog registers this sheet.
    static QString shortcut() { return QStringLiteral("sheet_htaccess"); }

    // Gives the .htaccess a new update uid when its record changed in any
    // way, so that the next publication writes it again, or removes it when
    // it was switched off. Never refuses.
    bool validAndSave(SettingsSheetValidationStatus *status) override;
    // "HTaccess enabled !" in the warning colour when the file has directives.
    bool checkInformationSettings(SettingsSheetCheckInfos *infos) override;

public slots:
    void onChangeEnableHtAccess();
    void onChangeEcwidHtaccess();

private:
    void updateControls();

    HtaccessProjectProperty mFormerHtaccess;
    QCheckBox *mSitemap;
    QCheckBox *mHtaccess;
    QLabel *mBlockExplanation;
    QLabel *mBlockPreview;
    HtmlCodeWidget *mCode;
    QCheckBox *mCleanUrls;
};
