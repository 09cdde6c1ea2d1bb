#pragma once

#include <QWidget>

class ProjectPublicationSettings;
struct SettingsSheetValidationStatus;

// The FTP page of the publication sheet: the server connection and the
// advanced options. Edits the record it is given (not owned).
class WidgetFtpPublication : public QWidget
{
    Q_OBJECT

public:
    WidgetFtpPublication(ProjectPublicationSettings *settings, QWidget *parent = nullptr);

    // Writes the page's fields into the record.
    bool save(SettingsSheetValidationStatus *status);

private:
    ProjectPublicationSettings *mSettings;
};
