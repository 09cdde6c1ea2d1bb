#pragma once

#include "TranslationMessageTool/GlobalSearchResultTranslationInfo.h"

#include <QWidget>

class CheckBoxSwitch;
class QComboBox;
class QPushButton;
class SearchCriteriaDisplayWidget;
class SearchLineEdit;
class TranslationMessageToolContext;

// The criteria of the site-texts tool: source and target languages, the
// search text, the filter switches and the chips of the matching pages.
// Every change is written into the shared context before it is announced.
class PanelConfigTranslationMessage : public QWidget
{
    Q_OBJECT

public:
    // The context belongs to the dialog and outlives the panel.
    PanelConfigTranslationMessage(TranslationMessageToolContext *context, QWidget *parent = nullptr);

    // Writes the panel's state into the context.
    void updateContext();
    // Writes the languages shown into the user settings.
    void storeLanguages();

signals:
    void configChanged();
    void searchChanged();

public slots:
    void onConfigChange();
    void onFilterPageChange();
    void onSearchChange(const QString &text);
    void onGlobalInfosRetrieve(const GlobalSearchResultTranslationInfo &info);

private:
    void buildForm();
    void fillLanguages();

    TranslationMessageToolContext *mContext;
    QComboBox *mSource = nullptr;
    QComboBox *mTarget = nullptr;
    QPushButton *mRefresh = nullptr;
    SearchLineEdit *mSearch = nullptr;
    CheckBoxSwitch *mPending = nullptr;
    CheckBoxSwitch *mModified = nullptr;
    CheckBoxSwitch *mOnlyMatching = nullptr;
    SearchCriteriaDisplayWidget *mPages = nullptr;
};
