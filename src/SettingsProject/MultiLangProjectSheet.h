#pragma once

#include "SettingsProject/BaseProjectSheet.h"

class AutoTranslationWidget;
class QCheckBox;
class QStackedWidget;
class WidgetMultilangEdition;
class WidgetUniqueLang;

// The languages sheet: a single-language site and its language, or a
// multilingual one with its ordered languages, their folders and the
// visitors' redirection; and, when the application offers automatic
// translation, its section. Edits "lng_settings" and "auto_tr_project" of
// the working copy at once.
class MultiLangProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    MultiLangProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);

    // Refuses a multilingual site of fewer than two languages or with two
    // languages of the same iso code (case ignored); stores the automatic
    // translation choices.
    bool validAndSave(SettingsSheetValidationStatus *status) override;
    // Keeps the translation service's settings (its key) for the user.
    void commitAccepted() override;

public slots:
    void onToggledMultilang(bool enabled);
    void refreshView();

private:
    QCheckBox *mMultilang;
    QStackedWidget *mPages;
    WidgetMultilangEdition *mMultilangPage;
    WidgetUniqueLang *mUniquePage;
    AutoTranslationWidget *mAutoTranslation = nullptr;
};
