#pragma once

#include "BaseSettingsSheet.h"
#include "DatasMultiPart/PageData.h"

class CheckBoxSwitchLangDependant;
class PageResponsiveData;
class PagePropertiesDatas;
class PlainTextEdit;
class Project;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The page's height on the current screen, the name of its file (one for
// every language or one per language), its meta title and description in
// the language being edited, and whether search engines index it and follow
// its links. Edits the dialog's working copies (not owned). A name is made
// of letters, digits, "-" and "_", holds 2 to 64 characters and gives
// another file than every other page of the project; the home page's file
// is always "index".
class GeneralMetaPageSheet : public BaseSettingsSheet
{
    Q_OBJECT

public:
    // The page is only read: its uid and whether it is the home page.
    GeneralMetaPageSheet(const QString &title, PagePropertiesDatas *properties,
                         PageResponsiveData *screenRecord, PageData *page, QWidget *parent = nullptr);

    // Stores the height (whatever follows), then refuses a name of the wrong
    // length (with the field's own warning) or one that another page's file
    // already has; otherwise stores the name and the texts of the language.
    bool validAndSave(SettingsSheetValidationStatus *status) override;

    QSpinBox *heightBox() const { return mHeight; }
    QLineEdit *nameEdit() const { return mName; }
    CheckBoxSwitchLangDependant *langDependantSwitch() const { return mLangDependant; }
    QLineEdit *metaTitleEdit() const { return mMetaTitle; }
    PlainTextEdit *metaDescriptionEdit() const { return mMetaDescription; }

private:
    void setupUi();
    void onToggleCustomLangDependant(bool on);
    void onLangChangedProcessing(const QString &before, const QString &after);
    void loadLanguageTexts(const QString &lang);
    void storeLanguageTexts(const QString &lang);
    // The placeholder of the name: the file name the page gets without one.
    void refreshNamePlaceholder();
    // The base names of the files of the project's other pages in the
    // language being edited.
    QStringList otherPageNames() const;
    bool hasNamePerLanguage() const;

    PagePropertiesDatas *mProperties;
    PageResponsiveData *mScreenRecord;
    PageData *mPage;
    // The page with the working copy's properties, for its file name.
    PageData mPageCopy;
    Project *mProject;
    bool mHomePage;

    QWidget *mHeightRow = nullptr;
    QSpinBox *mHeight = nullptr;
    QLabel *mNameDescription = nullptr;
    QLineEdit *mName = nullptr;
    CheckBoxSwitchLangDependant *mLangDependant = nullptr;
    QLineEdit *mMetaTitle = nullptr;
    PlainTextEdit *mMetaDescription = nullptr;
    QCheckBox *mIgnoredBySearchEngines = nullptr;
    QCheckBox *mNoFollow = nullptr;
};
