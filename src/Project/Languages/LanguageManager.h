#pragma once

#include "Singleton.h"

#include <QObject>
#include <QString>

// Holds the process-wide current language, the one the editor shows and edits,
// and announces each change in three steps (about to change, processing with
// the old and new code, changed).
class LanguageManager : public QObject, public Singleton<LanguageManager>
{
    Q_OBJECT
public:
    LanguageManager();
    ~LanguageManager() override;

    QString currentLang() const { return mCurrentLang; }
    QString currentIsoCode() const { return mCurrentIsoCode; }
    void changeLanguage(QString code);

signals:
    void langAboutToChange();
    void langConfigurationChanged();
    void langChanged(QString code);
    void langChangedProcessing(QString code_before, QString code_after);

protected slots:
    // Brings the current language in line with the open project's languages.
    void refresh();
    void onLoadProject();

private:
    void setCurrentLang(const QString &code);

    QString mCurrentLang;
    QString mCurrentIsoCode;
};
