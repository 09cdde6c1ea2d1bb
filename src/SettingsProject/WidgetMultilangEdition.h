#pragma once

#include "SettingsProject/MultiLangTableWidget.h"

#include <QPointer>
#include <QWidget>

class ProjectData;
class QCheckBox;

// The multilingual page of the languages sheet: the language table with its
// buttons (add, remove, edit, up, down) and the folder and redirection
// choices, all on the working copy (not owned).
class WidgetMultilangEdition : public QWidget
{
    Q_OBJECT

public:
    WidgetMultilangEdition(QWidget *parent, ProjectData *workingCopy);

    MultiLangTableWidget *table() const { return mTable; }

public slots:
    void addLang();
    // Removes the selected languages once the user confirms; a site keeps
    // at least one language.
    void removeLang();
    void editCurrentLang();
    void onChangeFirstLangAtRoot(bool checked);
    void onChangeAutoLangRedirect(bool checked);
    void refresh();
    void updateGui();

signals:
    void modified();

private:
    // The languages the project's translation service supports, as iso codes.
    static QStringList supportedIsoCodes();

    ProjectData *mWorkingCopy;
    QPointer<MultiLangTableWidget> mTable;
    QCheckBox *mFirstLangAtRoot;
    QCheckBox *mAutoLangRedirect;
};
