#pragma once

#include "Dialog.h"

#include <QList>
#include <QStringList>

class Project;
class QCheckBox;

// Asks which target languages of the project's automatic translation are
// to be made again: one box per target language, and a box checking them all
// when there are two or more. Ok closes only when a language is chosen.
class ResetTranslationsDialog : public Dialog
{
    Q_OBJECT
public:
    // The project is not owned.
    ResetTranslationsDialog(QWidget *parent, Project *project);

    // The codes of the chosen languages, in the dialog's order, once accepted.
    QStringList selectedLanguages() const { return mSelectedLanguages; }

public slots:
    void accept() override;

private:
    void onSelectAllToggled(bool checked);
    void onLanguageToggled();

    Project *mProject;
    QCheckBox *mSelectAll;
    QList<QCheckBox *> mLanguageBoxes;
    QStringList mSelectedLanguages;
};
