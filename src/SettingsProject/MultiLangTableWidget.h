#pragma once

#include <QTableWidget>

class ProjectData;
class ProjectLangSettingsEntry;

// The languages of the project settings dialog's working copy (not owned),
// one row each in list order: the language (its key, "code", as the first
// cell's user data), its folder in the generated site and, when automatic
// translation is on, its part in it. Moves the selected languages up and
// down.
class MultiLangTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    MultiLangTableWidget(QWidget *parent, ProjectData *workingCopy);

    // Selects the first row whose key is the code.
    void selectCode(const QString &code);
    // The key of the language of the row; empty for no row.
    QString codeAt(int row) const;

public slots:
    // Rebuilds the rows from the working copy. Without the project's
    // translation plug-in the rows stay as they are.
    void refresh();
    void upLang();
    void downLang();

signals:
    // A language moved.
    void modified();

private:
    // Moves each selected language, in the selection's order, by the move.
    void moveSelection(bool (*move)(ProjectData *, const QString &));
    QString autoTranslationText(const ProjectLangSettingsEntry &entry) const;

    ProjectData *mWorkingCopy;
};
