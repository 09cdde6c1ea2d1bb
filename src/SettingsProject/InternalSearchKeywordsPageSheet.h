#pragma once

#include "BaseSettingsSheet.h"

class PagePropertiesDatas;
class PlainTextEdit;

// The page settings sheet of the page's extra search keywords: those of
// every language and those of the language being edited, one per line.
// Edits the dialog's working copy of the page properties (not owned).
class InternalSearchKeywordsPageSheet : public BaseSettingsSheet
{
    Q_OBJECT

public:
    InternalSearchKeywordsPageSheet(const QString &title, PagePropertiesDatas *properties,
                                    QWidget *parent = nullptr);

    // Writes both lists back, trimmed at both ends; always accepts.
    bool validAndSave(SettingsSheetValidationStatus *status) override;
    // "Presence of extra keywords" when the editors hold keywords for every
    // language or for the language being edited.
    bool checkInformationSettings(SettingsSheetCheckInfos *infos) override;

private:
    void setupUi();

    PagePropertiesDatas *mProperties;
    // The language being edited when the sheet was built.
    QString mLang;
    PlainTextEdit *mKeywordsNoLang = nullptr;
    PlainTextEdit *mKeywordsLang = nullptr;
};
