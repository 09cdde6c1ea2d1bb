/*
 * Lets the user change one language entry without touching it until OK. The handlers work on
 * mCopy, and refresh() shows its language and folder again after a change. accept() tries the
 * result on a copy of the whole language list and writes it through mEntry only if that list takes
 * it. Cancel therefore has nothing to undo.
 */
#include "LangItemDialog.h"

#include "FactoryModuleApiTranslate.h"
#include "LangChooserDialog.h"
#include "LocalizationHelpers.h"
#include "MessageBoxKalve.h"
#include "Project/ProjectData.h"
#include "TrApiModule_Base.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// entry is dereferenced at once and written again in accept(), so it must not be null and must
// stay valid as long as the dialog can be accepted.
LangItemDialog::LangItemDialog(QWidget *parent, ProjectData *workingCopy, ProjectLangSettingsEntry *entry)
    : Dialog(parent)
    , mCopy(*entry)
    , mEntry(entry)
    , mWorkingCopy(workingCopy)
    , mLanguage(new QLabel(this))
    , mFolder(new QLabel(this))
    , mAutoTranslation(new QCheckBox(tr("Auto translation enabled"), this))
{
    resize(585, 182);
    // The folder comes from the project file.
    mLanguage->setTextFormat(Qt::PlainText);
    mFolder->setTextFormat(Qt::PlainText);
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QCoreApplication::translate("WidgetUniqueLang", "Site language"), this), 0,
                      0);
    layout->addWidget(mLanguage, 0, 1);
    auto *change = new QPushButton(QCoreApplication::translate("WidgetUniqueLang", "change Language"), this);
    layout->addWidget(change, 0, 2);
    layout->addWidget(new QLabel(QCoreApplication::translate("WidgetUniqueLang", "Publication folder"), this),
                      1, 0);
    layout->addWidget(mFolder, 1, 1);
    layout->addWidget(mAutoTranslation, 2, 0, 1, 3);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    layout->addWidget(box, 3, 0, 1, 3);
    connect(box, &QDialogButtonBox::accepted, this, &LangItemDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &LangItemDialog::reject);
    connect(change, &QPushButton::clicked, this, &LangItemDialog::onChangelanguage);

    mAutoTranslation->setVisible(autoTranslationChoiceShown());
    // Set even when the box is hidden: accept() reads it in any case, so a hidden box hands the
    // stored choice back unchanged.
    mAutoTranslation->setChecked(mCopy.isAutoTrEnabled());
    refresh();
    // The size given at the top of the constructor also becomes the smallest one the user can
    // shrink the dialog to.
    setMinimumSize(size());
}

// The choice needs a translation plugin that handles this language, automatic translation switched
// on in the project, and a language other than the reference one, which is the source and not a
// target. The plugin is tested first because it may be null.
bool LangItemDialog::autoTranslationChoiceShown() const
{
    const TrApiModule_Base *plugin =
        FactoryModuleApiTranslate::getPlugin(ZqAutoTrProjectSettings::pluginKey());
    const ZqAutoTrProjectSettings &settings = mWorkingCopy->autoTranslation();
    return plugin && plugin->compliantWithAPI(mCopy.isoCode()) && settings.isEnabled() &&
           mCopy.code() != settings.langReference();
}

void LangItemDialog::refresh()
{
    const QString label = LocalizationHelpers::labelLanguage(mCopy.isoCode(), true);
    setWindowTitle(label);
    mLanguage->setText(label);
    // The folder is worked out by the entry from the project's language settings; a folder "en" is
    // shown as "/en".
    mFolder->setText(QStringLiteral("/%1").arg(mCopy.publicationFolder(mWorkingCopy->langSettings())));
}

void LangItemDialog::onChangelanguage()
{
    LangChooserDialog chooser(this, QStringList());
    if (chooser.exec() != QDialog::Accepted)
        return;
    // Only the copy changes here. Whether the list takes the new language is found out in
    // accept(), not while choosing.
    mCopy.setIsoCode(chooser.selectedCode());
    refresh();
}

void LangItemDialog::accept()
{
    mCopy.setAutoTrEnabled(mAutoTranslation->isChecked());
    // The list is asked on a copy first, so that a language it refuses
    // leaves the entry as it was and the user sees why.
    ProjectLangSettings trial = mWorkingCopy->langSettings();
    QString error;
    if (!trial.updateEntry(mCopy, &error)) {
        MessageBoxKalve::warning(this, QString(), error, QMessageBox::Ok);
        return;
    }
    *mEntry = mCopy;
    // Reached only once the entry is written, so a caller that sees the dialog accepted finds the
    // new values in place. The refusal above returns before this and leaves the dialog open.
    Dialog::accept();
}
