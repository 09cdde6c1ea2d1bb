#pragma once

#include <QWidget>

class ProjectData;
class QLabel;

// The single-language page of the languages sheet: the site's language (the
// first entry of the working copy, not owned) and a button to change it.
class WidgetUniqueLang : public QWidget
{
    Q_OBJECT

public:
    WidgetUniqueLang(QWidget *parent, ProjectData *workingCopy);

    void refreshLabel();

public slots:
    // Lets the user choose another language for the site; its key stays.
    void onChangelanguage();

private:
    ProjectData *mWorkingCopy;
    QLabel *mLanguage;
};
