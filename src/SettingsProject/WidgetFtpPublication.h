#pragma once

#include <QWidget>

class CheckBox;
class LineEdit;
class ProjectPublicationSettings;
class QLabel;
class QSpinBox;
class ServerSettings;
struct SettingsSheetValidationStatus;

// The FTP page of the publication sheet: the server connection, the site's
// public address and the advanced options. Edits the record it is given
// (not owned) when the sheet is accepted. The password goes to the password
// store, never into the record; an empty field keeps the stored one, moved
// to the connection's new key when the host, port or user changed. When no
// key store keeps passwords beyond the program's end, the field says so and
// the user is told once.
class WidgetFtpPublication : public QWidget
{
    Q_OBJECT

public:
    WidgetFtpPublication(ProjectPublicationSettings *settings, QWidget *parent = nullptr);

    // Writes the page's fields into the record and the password into the
    // store; false with the reason when the password could not be stored.
    // A password kept only until the program quits is no failure.
    bool save(SettingsSheetValidationStatus *status);

private:
    void refreshLabels();
    // What the empty password field means for the connection shown.
    static QString passwordPlaceholder(const ServerSettings &server);
    // Tells the user, once while the program runs, that passwords end with it.
    void tellPasswordsEndWithTheProgram();

    ProjectPublicationSettings *mSettings;
    LineEdit *mHost;
    QSpinBox *mPort;
    LineEdit *mUser;
    LineEdit *mPassword;
    LineEdit *mRemoteFolder;
    LineEdit *mPublicAddress;
    LineEdit *mTrustedCertificate;
    CheckBox *mPlainLogin;
    QLabel *mAddressLabel;
    CheckBox *mNoUnicode;
};
