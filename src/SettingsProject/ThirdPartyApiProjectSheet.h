#pragma once

#include "SettingsProject/BaseProjectSheet.h"

class CheckBoxSwitchLangDependant;
class QLineEdit;

// The site's analytics measurement code, one for every language or one per
// language. The code of the language being edited is checked at OK; the
// page writer keeps any other code that is no measurement id out of the pages.
class ThirdPartyApiProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    ThirdPartyApiProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);

    // Refuses a code of the language being edited that is no measurement id.
    bool validAndSave(SettingsSheetValidationStatus *status) override;
    // A warning notice while the language being edited has a code.
    bool checkInformationSettings(SettingsSheetCheckInfos *infos) override;

    // Whether the code, simplified, is one the sheet accepts: a measurement
    // id of the "UA-" form or of the "G-" form.
    static bool isAcceptedCode(const QString &code);

    QLineEdit *codeEdit() const { return mCode; }
    CheckBoxSwitchLangDependant *langDependantSwitch() const { return mLangDependant; }

public slots:
    void onCodeTextChange(const QString &text);
    void onCodeLangDependantChange(bool langDependant);

private:
    // The language being edited when the sheet was built.
    QString mLang;
    QLineEdit *mCode;
    CheckBoxSwitchLangDependant *mLangDependant;
};
