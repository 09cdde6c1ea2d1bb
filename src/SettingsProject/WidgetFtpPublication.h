#pragma once

#include <QWidget>

class CheckBox;
class ProjectPublicationSettings;
class QLabel;

// The FTP page of the publication sheet: the connection, chosen from the
// user's connection wallet or edited in place, shown by its host and the
// site's address, and the advanced options. Edits the record it is given
// (not owned; the dialog's working copy) at once, the no-unicode option on
// save(). The password never reaches the record: the connection editor
// keeps it in the password store.
class WidgetFtpPublication : public QWidget
{
    Q_OBJECT

public:
    WidgetFtpPublication(ProjectPublicationSettings *settings, QWidget *parent = nullptr);

    // Stores the no-unicode option; true.
    bool save();
    void refreshLabels();

public slots:
    // Picks a connection in the wallet (the current one highlighted); a
    // copy of it becomes the connection. Cancel keeps the former one.
    void onSelectFtpSettings();
    // Edits the connection in place; Cancel keeps it as it was.
    void onEditFtpSettings();

private:
    ProjectPublicationSettings *mSettings;
    QLabel *mHostLabel;
    QLabel *mAddressLabel;
    CheckBox *mNoUnicode;
};
