/*
 * Shows what an automatic translation of the current project would cover and cost, and runs it. A
 * launch tests the service key, asks for consent, checks the project again, turns the items found
 * into jobs for a thread pool, and hands the finished jobs to a modal worker that writes them into
 * the project. A simulation takes the same path without the key test and the consent. Counts come
 * from a modal check worker, and their figures are kept in the dialog for the labels. The pool
 * pointer and its busy state tell whether a run is under way.
 */
#include "AutoTranslatorDialog.h"

#include "AutoTranslator/ApplyTrWorkerDialog.h"
#include "AutoTranslator/CheckTrWorkerDialog.h"
#include "AutoTranslator/ResetTrWorkerDialog.h"
#include "AutoTranslator/ResetTranslationsDialog.h"
#include "CurrencyUtils.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "FactoryModuleApiTranslate.h"
#include "LocalizationHelpers.h"
#include "MessageBoxKalve.h"
#include "Project/AppSettings.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "TrApiModule_Base.h"
#include "TrApiThreadPooler.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFrame *horizontalLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void openLanguagesSheet(QWidget *parent)
{
    SettingsProjectDialog::execOnSheet(parent, SettingsProjectDialog::languagesSheetKey());
}

} // namespace

void AutoTranslatorDialog::showDialog(QWidget *parent)
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return;
    const ZqAutoTrProjectSettings &settings = project->projectData().autoTranslation();
    // The checks run from the most general to the most specific, and only the first failure is
    // told: with translation off, missing languages are not mentioned.
    QString refusal;
    if (!settings.isEnabled())
        refusal = tr("Auto translation is not enabled !");
    else if (settings.targetEntries(project->langSettings()).isEmpty())
        refusal = tr("No any languages with auto tr !");
    else if (!settings.referenceEntry(project->langSettings()).hasCode())
        refusal = tr("No ref language defined !");
    if (!refusal.isEmpty()) {
        MessageBoxKalve::warning(parent, QString(), refusal);
        openLanguagesSheet(parent);
        return;
    }
    emit GuiEditorSignalConnector::instance()->importantDialogAboutToRaise();
    AutoTranslatorDialog dialog(parent);
    dialog.exec();
}

// Needs an open project, which showDialog() ensures, since mSettings is taken from it. mSettings
// points into the project's own data, so changes made through it take effect there at once.
AutoTranslatorDialog::AutoTranslatorDialog(QWidget *parent)
    : Dialog(parent)
    , mProject(ProjectProxyGlobal::currentProject())
    , mSettings(&mProject->projectData().autoTranslation())
{
    setWindowTitle(tr("title Auto Translator Dialog"));
    setMinimumSize(550, 700);
    enableAutoSaveGeometry();

    auto *layout = new QVBoxLayout(this);
    auto *description = new QLabel(tr("description auto tr"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    auto *apiSettings = new QPushButton(tr("Api settings"), this);
    apiSettings->setObjectName(QStringLiteral("button_api_settings"));
    connect(apiSettings, &QPushButton::clicked, this, &AutoTranslatorDialog::openApiSettings);
    layout->addWidget(apiSettings, 0, Qt::AlignLeft);

    auto *informations = new QFormLayout();
    mRefLanguage = addValueRow(informations, tr("Ref language"), QStringLiteral("value_ref_language"));
    mTargetLanguages =
        addValueRow(informations, tr("Languages to translate"), QStringLiteral("value_target_languages"));
    mService = addValueRow(informations, tr("Translation service"), QStringLiteral("value_service"));
    layout->addLayout(informations);
    auto *reset = new QPushButton(tr("Reset translations"), this);
    reset->setObjectName(QStringLiteral("button_reset_translations"));
    connect(reset, &QPushButton::clicked, this, &AutoTranslatorDialog::onResetTranslations);
    layout->addWidget(reset, 0, Qt::AlignLeft);
    layout->addWidget(horizontalLine(this));

    auto *counts = new QFormLayout();
    mCountMessages =
        addValueRow(counts, tr("Count messages in project"), QStringLiteral("value_count_messages"));
    mCountTexts = addValueRow(counts, tr("Count texts to translate"), QStringLiteral("value_count_texts"));
    mCountCharacters =
        addValueRow(counts, tr("Count characters to translate"), QStringLiteral("value_count_characters"));
    mCost = addValueRow(counts, tr("Cost estimation"), QStringLiteral("value_cost"));
    layout->addLayout(counts);

    auto *options = new QGroupBox(tr("Options"), this);
    auto *optionsLayout = new QVBoxLayout(options);
    mSimulate = new QCheckBox(tr("Simulate translation"), options);
    mSimulate->setObjectName(QStringLiteral("check_simulate"));
    // Set before the connection below, so that loading the stored choice does not write it back.
    mSimulate->setChecked(mSettings->isSimulateTranslate());
    optionsLayout->addWidget(mSimulate);
    auto *note = new QLabel(tr("SImulation generate fake characters and no cost"), options);
    note->setWordWrap(true);
    optionsLayout->addWidget(note);
    layout->addWidget(options);
    connect(mSimulate, &QCheckBox::toggled, this, &AutoTranslatorDialog::onToggledSimulateCheck);

    auto *progress = new QHBoxLayout();
    mProgressText = new QLabel(this);
    mProgressText->setObjectName(QStringLiteral("value_progress"));
    mProgressBar = new QProgressBar(this);
    progress->addWidget(mProgressText);
    progress->addWidget(mProgressBar, 1);
    layout->addLayout(progress);
    layout->addStretch();
    layout->addWidget(horizontalLine(this));

    // No Help button: there is no help page for it to open.
    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Abort | QDialogButtonBox::Close, this);
    // Ok is used as the launch button: only its click is connected, not the box's accepted(), so
    // launching leaves the dialog open.
    mLaunchButton = buttons->button(QDialogButtonBox::Ok);
    mLaunchButton->setText(tr("Launch translation"));
    mAbortButton = buttons->button(QDialogButtonBox::Abort);
    connect(mLaunchButton, &QPushButton::clicked, this, &AutoTranslatorDialog::onTranslateMessages);
    // Abort and Close both have the reject role, so both end in reject(), which cancels a run
    // under way and closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &AutoTranslatorDialog::reject);
    layout->addWidget(buttons);

    // Both calls use the labels and buttons created above, so they come last. The first fills in
    // the languages and the service, with the counts still zero; the second runs the modal check
    // and replaces the zeros, which stay if that check does not succeed.
    refreshInformations();
    checkAndLaunch(COUNT_ONLY);
}

QLabel *AutoTranslatorDialog::addValueRow(QFormLayout *panel, const QString &label, const QString &objectName)
{
    auto *value = new QLabel(this);
    value->setObjectName(objectName);
    // Language names come from the project's codes.
    value->setTextFormat(Qt::PlainText);
    value->setWordWrap(true);
    panel->addRow(label + QLatin1Char(':'), value);
    return value;
}

const TrApiModule_Base *AutoTranslatorDialog::plugin()
{
    return FactoryModuleApiTranslate::getPlugin(ZqAutoTrProjectSettings::pluginKey());
}

TrApiAppSettingsEntry *AutoTranslatorDialog::pluginSettings()
{
    AppSettings *settings = AppSettings::instance();
    return settings ? settings->autoTranslationSettings().getDatasPlugin(ZqAutoTrProjectSettings::pluginKey(),
                                                                         false)
                    : nullptr;
}

// A launch runs the check again because the dialog keeps only figures, not the items to translate.
// The figures on show are replaced by a pure count alone; a launch leaves them as they are.
void AutoTranslatorDialog::checkAndLaunch(int launchFlag)
{
    const bool launch = launchFlag == COUNT_AND_LAUNCH;
    // Only a real run needs a key and the user's consent; a simulation goes straight to the check.
    if (launch && !mSettings->isSimulateTranslate()) {
        const TrApiModule_Base *translator = plugin();
        // Without a settings entry or a plug-in the key counts as refused, and testApiKey() is not
        // called.
        const TrApiModule_Base::KeyTest key =
            pluginSettings() && translator ? translator->testApiKey() : TrApiModule_Base::KeyTest::Refused;
        // An unreachable service says nothing about the key, so it gets its own message and the
        // user is not sent to correct a key that may be right.
        if (key == TrApiModule_Base::KeyTest::Unreachable) {
            MessageBoxKalve::warning(this, QString(),
                                     tr("The translation service cannot be reached: check the connection "
                                        "to the Internet, then try again."));
            return;
        }
        if (key == TrApiModule_Base::KeyTest::Refused) {
            MessageBoxKalve::warning(this, QString(), tr("Api key is not valid !"));
            return;
        }
        if (MessageBoxKalve::question(this, QString(), tr("Are you sure you want to launch translation ?")) !=
            QMessageBox::Yes)
            return;
    }
    CheckTrWorkerDialog job(this);
    InfoProcessingCheckTr record;
    record.project = mProject;
    job.setInfos(record);
    if (!job.exec())
        return;
    if (launch) {
        launchPool(itemsToTranslate(job.infos()));
    } else {
        mNbTexts = job.infos().nbTexts;
        mNbMessages = job.infos().nbMessages;
        mNbTextsToTranslate = job.infos().nbTextsToTranslate;
        mNbCharacters = job.infos().nbCharacters;
    }
    refreshInformations();
}

QList<TrInputItem> AutoTranslatorDialog::itemsToTranslate(const InfoProcessingCheckTr &check)
{
    const int handMade = check.handMadeItems.size();
    // Cleared first, so that the note of an earlier run does not outlive it.
    mKeptHandMadeTexts = 0;
    // The question comes only when there is something to replace. With 40 input items and 5
    // written by hand, Yes returns 45 items and leaves the kept count at 0, while another answer
    // returns 40 and sets it to 5.
    if (handMade > 0 && MessageBoxKalve::question(
                            this, QString(),
                            tr("%n texts to translate hold a translation written by hand, which the counts "
                               "and the cost leave out. Replace them with the automatic translation?",
                               nullptr, handMade)) == QMessageBox::Yes)
        return check.inputItems + check.handMadeItems;
    mKeptHandMadeTexts = handMade;
    return check.inputItems;
}

void AutoTranslatorDialog::launchPool(const QList<TrInputItem> &items)
{
    mPooler = new TrApiThreadPooler(this);
    mPooler->contexts().clear();
    const int mode = mSettings->isSimulateTranslate() ? TrApiProcessorContext::MODE_SIMULATE
                                                      : TrApiProcessorContext::MODE_TRANSLATE;
    for (const TrInputItem &item : items) {
        // Each item becomes a context of its own, which carries the input to the pool and later
        // brings back the output that applyTranslations() writes.
        TrApiProcessorContext context;
        context.mode = mode;
        context.pluginKey = ZqAutoTrProjectSettings::pluginKey();
        context.input = item;
        mPooler->contexts().append(context);
    }
    // Connected before start(), so that no progress or end of a short run is missed.
    connect(mPooler, &TrApiThreadPooler::progressRangeChanged, this,
            &AutoTranslatorDialog::onProgressRangeChanged);
    connect(mPooler, &TrApiThreadPooler::progressValueChanged, this,
            &AutoTranslatorDialog::onProgressValueChanged);
    connect(mPooler, &TrApiThreadPooler::finished, this, &AutoTranslatorDialog::onFinishTranslations);
    TrApiProcessorContext prepared;
    prepared.pluginKey = ZqAutoTrProjectSettings::pluginKey();
    const TrApiModule_Base *translator = plugin();
    // A simulation needs no service key.
    if (translator && mode == TrApiProcessorContext::MODE_TRANSLATE)
        translator->prepare(&prepared);
    mPooler->start(translator, prepared);
}

void AutoTranslatorDialog::refreshInformations()
{
    const TrApiModule_Base *translator = plugin();
    if (!translator)
        return;
    const ProjectLangSettings &languages = mProject->langSettings();
    QStringList targets;
    for (const ProjectLangSettingsEntry &entry : mSettings->targetEntries(languages))
        targets << LocalizationHelpers::labelLanguage(entry.isoCode(), false);
    mTargetLanguages->setText(targets.join(QStringLiteral(", ")));
    const ProjectLangSettingsEntry reference = mSettings->referenceEntry(languages);
    mRefLanguage->setText(reference.hasCode() ? LocalizationHelpers::labelLanguage(reference.isoCode(), false)
                                              : QStringLiteral("???"));
    mService->setText(mSettings->isSimulateTranslate() ? tr("This is simulation")
                                                       : translator->serviceName());
    // mPooler is a QPointer, so it is null before the first run, after clear() and once the pool
    // is deleted; each of these counts as idle.
    const bool busy = mPooler && mPooler->isBusy();
    // Launch and Abort are enabled in turn, so a second run cannot start from the button while the
    // first still works.
    mLaunchButton->setEnabled(!busy);
    mAbortButton->setEnabled(busy);
    // The note on kept texts appears only while the pool is idle, and it stays through later
    // counts, until the next launch sets its number again.
    if (busy)
        mProgressText->setText(tr("Work in progress"));
    else if (mKeptHandMadeTexts > 0)
        mProgressText->setText(tr("%n texts written by hand were kept", nullptr, mKeptHandMadeTexts));
    else
        mProgressText->clear();
    mProgressBar->setVisible(busy);
    refreshCounts();
}

void AutoTranslatorDialog::refreshCounts()
{
    const TrApiModule_Base *translator = plugin();
    if (!translator)
        return;
    mCountMessages->setText(QString::number(mNbMessages));
    mCountTexts->setText(QString::number(mNbTextsToTranslate));
    mCountCharacters->setText(QString::number(mNbCharacters));
    mCost->setText(mSettings->isSimulateTranslate() ? CurrencyUtils::formatPrice(0, QStringLiteral("EUR"))
                                                    : translator->costText(mNbCharacters, pluginSettings()));
}

void AutoTranslatorDialog::reject()
{
    if (mPooler && mPooler->isBusy()) {
        // Nothing of a cancelled run is written into the project.
        disconnect(mPooler, nullptr, this, nullptr);
        // Comes after the disconnection: a finished() sent while cancelling would otherwise reach
        // onFinishTranslations() and write what was done so far.
        mPooler->cancel();
    }
    Dialog::reject();
}

void AutoTranslatorDialog::openApiSettings()
{
    openLanguagesSheet(this);
}

void AutoTranslatorDialog::onTranslateMessages()
{
    checkAndLaunch(COUNT_AND_LAUNCH);
}

void AutoTranslatorDialog::onResetTranslations()
{
    ResetTranslationsDialog choice(this, mProject);
    if (choice.exec() != QDialog::Accepted)
        return;
    ResetTrWorkerDialog job(this);
    InfoProcessingResetTr infos;
    infos.project = mProject;
    infos.langCodes = choice.selectedLanguages();
    job.setInfos(infos);
    if (job.exec())
        checkAndLaunch(COUNT_ONLY);
}

void AutoTranslatorDialog::onToggledSimulateCheck(bool on)
{
    // Written into the project's settings at once. Among the labels only the service name and the
    // cost depend on the mode, so they are refreshed without a new check.
    mSettings->setSimulateTranslate(on);
    refreshInformations();
}

void AutoTranslatorDialog::onProgressRangeChanged(int minimum, int maximum)
{
    mProgressBar->setRange(minimum, maximum);
}

void AutoTranslatorDialog::onProgressValueChanged(int value)
{
    mProgressBar->setValue(value);
}

void AutoTranslatorDialog::onFinishTranslations()
{
    if (!mPooler)
        return;
    ApplyTrWorkerDialog job(this);
    InfoProcessingApplyTr infos;
    infos.project = mProject;
    infos.contexts = mPooler->contexts();
    job.setInfos(infos);
    if (!job.exec())
        return;
    refreshInformations();
    // Deleted later, because this slot is called by the pool's own finished() signal, and deleting
    // the sender here would return into a destroyed object. clear() is needed as well, since the
    // QPointer would not become null until the deletion happens.
    mPooler->deleteLater();
    mPooler.clear();
    // Counted after the results are written, so that the labels show what still remains to
    // translate.
    checkAndLaunch(COUNT_ONLY);
    // Sent last, when the project already holds the new texts, so that what the listeners reload
    // includes them.
    emit GuiEditorSignalConnector::instance()->requestReloadAllComponents();
}
