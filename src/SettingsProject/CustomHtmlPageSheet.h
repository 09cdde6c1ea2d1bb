#pragma once

#include "BaseSettingsSheet.h"

class BasePagePropertiesDatas;
class HtmlCodeBox;

// The page's own custom code: its HEAD code, its body-end code and the PHP
// code at its beginning, each in a code box editing the dialog's working
// copy (not owned) in place.
class CustomHtmlPageSheet : public BaseSettingsSheet
{
    Q_OBJECT

public:
    CustomHtmlPageSheet(const QString &title, BasePagePropertiesDatas *codes, QWidget *parent = nullptr);

    // "Presence of custom code" when one of the codes has code in the
    // language being edited.
    bool checkInformationSettings(SettingsSheetCheckInfos *infos) override;

    HtmlCodeBox *headBox() const { return mHead; }
    HtmlCodeBox *bodyEndBox() const { return mBodyEnd; }
    HtmlCodeBox *phpBeginningBox() const { return mPhpBeginning; }

private:
    BasePagePropertiesDatas *mCodes;
    HtmlCodeBox *mHead;
    HtmlCodeBox *mBodyEnd;
    HtmlCodeBox *mPhpBeginning;
};
