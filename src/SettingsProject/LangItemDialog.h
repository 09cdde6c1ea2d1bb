#pragma once

#include "Dialog.h"
#include "Project/Languages/ProjectLangSettingsEntry.h"

class ProjectData;
class QCheckBox;
class QLabel;

// Edits one language of the project settings dialog's working copy (not
// owned): its language and whether automatic translation targets it. Works
// on a copy; OK writes the copy into the entry it was opened on (not owned)
// once the language list accepts it, else shows why and stays open.
class LangItemDialog : public Dialog
{
    Q_OBJECT

public:
    LangItemDialog(QWidget *parent, ProjectData *workingCopy, ProjectLangSettingsEntry *entry);

public slots:
    void onChangelanguage();
    void accept() override;
    void refresh();

private:
    // Whether the language may be a target of automatic translation.
    bool autoTranslationChoiceShown() const;

    ProjectLangSettingsEntry mCopy;
    ProjectLangSettingsEntry *mEntry;
    ProjectData *mWorkingCopy;
    QLabel *mLanguage;
    QLabel *mFolder;
    QCheckBox *mAutoTranslation;
};
