/*
 * Switches between two pages, one for a single-language site and one for several languages,
 * according to a flag in the working copy. The checkbox writes that flag and refreshView() reads
 * it back to choose the page, so the working copy decides what is shown. An automatic translation
 * section is added when the application offers it, and it and the language list refresh each
 * other. On OK validAndSave() checks the languages first, and commitAccepted() later applies the
 * settings kept for the user.
 */
#include "MultiLangProjectSheet.h"

#include "AutoTranslator/AutoTranslationWidget.h"
#include "FactoryModuleApiTranslate.h"
#include "LocalizationHelpers.h"
#include "LogRecord.h"
#include "MessageBoxKalve.h"
#include "Project/ProjectData.h"
#include "SettingsProject/WidgetMultilangEdition.h"
#include "SettingsProject/WidgetUniqueLang.h"
#include "SettingsSheetValidationStatus.h"

#include <QCheckBox>
#include <QLabel>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>

// mPages is the parent of both pages, so it must stay declared before them in the class: members
// are initialised in the order of their declaration.
MultiLangProjectSheet::MultiLangProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent)
    , mMultilang(new QCheckBox(tr("Enabled multilang"), this))
    , mPages(new QStackedWidget(this))
    , mMultilangPage(new WidgetMultilangEdition(mPages, workingCopy))
    , mUniquePage(new WidgetUniqueLang(mPages, workingCopy))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Website Languages"), this));
    auto *description = new QLabel(tr("You can localize your website"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addWidget(mMultilang);
    mPages->addWidget(mMultilangPage);
    mPages->addWidget(mUniquePage);
    layout->addWidget(mPages);
    // Without this section mAutoTranslation stays null, which is why its later uses test it first.
    if (FactoryModuleApiTranslate::autotranslationAvalableInApp()) {
        mAutoTranslation = new AutoTranslationWidget(this, workingCopy);
        layout->addWidget(mAutoTranslation);
        // The connections run both ways: a change in the language list renews the languages of the
        // translation section, and a change there redraws the list.
        connect(mMultilangPage, &WidgetMultilangEdition::modified, mAutoTranslation,
                &AutoTranslationWidget::refreshLangs);
        connect(mAutoTranslation, &AutoTranslationWidget::modified, mMultilangPage,
                &WidgetMultilangEdition::refresh);
    }
    layout->addStretch();
    // Set before connecting, so the stored state is not written back; the explicit refreshView()
    // below then picks the first page.
    mMultilang->setChecked(workingCopy->langSettings().isMultilangEnabled());
    connect(mMultilang, &QCheckBox::toggled, this, &MultiLangProjectSheet::onToggledMultilang);
    refreshView();
}

void MultiLangProjectSheet::onToggledMultilang(bool enabled)
{
    workingCopy()->langSettings().setMultilangEnabled(enabled);
    refreshView();
}

// Only the page about to be shown is refreshed, as the hidden one is brought up to date when it is
// switched to.
void MultiLangProjectSheet::refreshView()
{
    const bool multilang = workingCopy()->langSettings().isMultilangEnabled();
    if (multilang) {
        mMultilangPage->refresh();
        mPages->setCurrentWidget(mMultilangPage);
    } else {
        mUniquePage->refreshLabel();
        mPages->setCurrentWidget(mUniquePage);
    }
    if (mAutoTranslation)
        mAutoTranslation->setVisible(multilang);
}

bool MultiLangProjectSheet::validAndSave(SettingsSheetValidationStatus *status)
{
    const ProjectLangSettings &languages = workingCopy()->langSettings();
    if (languages.isMultilangEnabled()) {
        // Both checks look at active entries only, so an inactive language neither counts towards
        // the two required nor clashes with another.
        const QList<ProjectLangSettingsEntry> active = languages.activeEntries();
        if (active.size() < 2) {
            status->errorString = tr("required at least 2 langs with multilang mode !");
            return false;
        }
        QSet<QString> met;
        for (const ProjectLangSettingsEntry &entry : active) {
            // Codes are compared in lower case: with "en" and then "EN", the second finds "en"
            // already in the set and OK is refused.
            const QString key = entry.isoCode().toLower();
            if (met.contains(key)) {
                status->errorString = tr("Iso code already exists in list ") + QStringLiteral(" : ") +
                                      LocalizationHelpers::labelLanguage(entry.isoCode(), true);
                return false;
            }
            met << key;
        }
    }
    // Comes after the checks, so a refused OK does not store the translation choices.
    if (mAutoTranslation)
        mAutoTranslation->save();
    return true;
}

void MultiLangProjectSheet::commitAccepted()
{
    QString error;
    // With no translation section, or once its settings are applied, there is nothing to report.
    // What follows runs only on a failure, which is logged and shown but cannot stop the OK
    // already given.
    if (!mAutoTranslation || mAutoTranslation->applyUserSettings(&error))
        return;
    LOG_RECORD(LogRecord::Failure) << "The translation service key is kept for this session only: " << error;
    MessageBoxKalve::warning(
        this, QString(),
        tr("The translation service key could not be stored in the key store: %1").arg(error),
        QMessageBox::Ok);
}
