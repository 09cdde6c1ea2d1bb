#pragma once

#include "SettingsProject/BaseProjectSheet.h"

class HtmlCodeBox;

// The site-wide custom code: the HEAD and body-end code of every page and
// the PHP code at the beginning of every page, each in a code box that
// edits the working copy's record in place.
class CustomHtmlProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    CustomHtmlProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);

    HtmlCodeBox *headBox() const { return mHead; }
    HtmlCodeBox *bodyEndBox() const { return mBodyEnd; }
    HtmlCodeBox *phpBeginningBox() const { return mPhpBeginning; }

private:
    HtmlCodeBox *mHead;
    HtmlCodeBox *mBodyEnd;
    HtmlCodeBox *mPhpBeginning;
};
