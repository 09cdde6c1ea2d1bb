#pragma once

#include "Dialog.h"

#include <QList>
#include <QPointer>

class InfoProcessingCheckTr;
class Project;
class QFormLayout;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TrApiAppSettingsEntry;
class TrApiModule_Base;
class TrApiThreadPooler;
class TrInputItem;
class ZqAutoTrProjectSettings;

// Translates the open project's texts automatically: shows the service, the
// reference and target languages, counts what is out of date and its cost,
// runs the translations on the plug-in's pool and writes them into the
// project once the pool has finished. Opened through showDialog().
class AutoTranslatorDialog : public Dialog
{
    Q_OBJECT

public:
    enum LaunchFlag { COUNT_ONLY = 0, COUNT_AND_LAUNCH = 1 };

    // Runs the dialog modally on the current project; when the project is
    // not ready (translation off, no target or no reference language) says
    // why and opens the languages sheet of the project settings instead.
    static void showDialog(QWidget *parent);

    // Counts the current project at once.
    explicit AutoTranslatorDialog(QWidget *parent);

    void checkAndLaunch(int launchFlag);
    void refreshInformations();
    void refreshCounts();

public slots:
    void reject() override;

private slots:
    void openApiSettings();
    void onTranslateMessages();
    void onResetTranslations();
    void onToggledSimulateCheck(bool on);
    void onProgressRangeChanged(int minimum, int maximum);
    void onProgressValueChanged(int value);
    void onFinishTranslations();

private:
    QLabel *addValueRow(QFormLayout *panel, const QString &label, const QString &objectName);
    static const TrApiModule_Base *plugin();
    static TrApiAppSettingsEntry *pluginSettings();
    // The items of the check the run translates: those that would replace a
    // text written by hand only when the user, told how many they are,
    // agrees; by default they are kept, and counted in mKeptHandMadeTexts.
    QList<TrInputItem> itemsToTranslate(const InfoProcessingCheckTr &check);
    // Builds the pool's jobs from the items and starts it.
    void launchPool(const QList<TrInputItem> &items);

    Project *mProject;
    ZqAutoTrProjectSettings *mSettings;
    qint64 mNbTexts = 0;
    qint64 mNbMessages = 0;
    qint64 mNbTextsToTranslate = 0;
    qint64 mNbCharacters = 0;
    // Texts written by hand that the last run left as they were.
    int mKeptHandMadeTexts = 0;
    QPushButton *mLaunchButton = nullptr;
    QPushButton *mAbortButton = nullptr;
    QPointer<TrApiThreadPooler> mPooler;

    QLabel *mRefLanguage = nullptr;
    QLabel *mTargetLanguages = nullptr;
    QLabel *mService = nullptr;
    QLabel *mCountMessages = nullptr;
    QLabel *mCountTexts = nullptr;
    QLabel *mCountCharacters = nullptr;
    QLabel *mCost = nullptr;
    QCheckBox *mSimulate = nullptr;
    QLabel *mProgressText = nullptr;
    QProgressBar *mProgressBar = nullptr;
};
