/*
 * Builds one box per target language and keeps the boxes in step with the select-all box. Each box
 * carries its language code as a property, from which accept() gathers the chosen codes. Changes
 * flow both ways between select-all and the languages, so each slot blocks the signals of the
 * boxes it sets.
 */
#include "ResetTranslationsDialog.h"

#include "LocalizationHelpers.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const char LANG_KEY[] = "lng_key";

} // namespace

ResetTranslationsDialog::ResetTranslationsDialog(QWidget *parent, Project *project)
    : Dialog(parent), mProject(project), mSelectAll(new QCheckBox(tr("Select all languages"), this))
{
    setWindowTitle(tr("Reset translations"));
    setMinimumSize(300, 450);
    setMaximumSize(350, 800);
    enableAutoSaveGeometry();

    auto *layout = new QVBoxLayout(this);
    auto *description = new QLabel(tr("Reset selected translations"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addWidget(mSelectAll);
    auto *group = new QGroupBox(this);
    auto *groupLayout = new QVBoxLayout(group);
    const ZqAutoTrProjectSettings &settings = mProject->projectData().autoTranslation();
    for (const ProjectLangSettingsEntry &entry : settings.targetEntries(mProject->langSettings())) {
        auto *box = new QCheckBox(LocalizationHelpers::labelLanguage(entry.isoCode(), true), group);
        box->setProperty(LANG_KEY, entry.code());
        connect(box, &QCheckBox::toggled, this, &ResetTranslationsDialog::onLanguageToggled);
        groupLayout->addWidget(box);
        mLanguageBoxes << box;
    }
    groupLayout->addStretch();
    layout->addWidget(group, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connectDialogBox_OkCancel(buttons);
    layout->addWidget(buttons);

    mSelectAll->setTristate(true);
    mSelectAll->setVisible(mLanguageBoxes.size() >= 2);
    connect(mSelectAll, &QCheckBox::toggled, this, &ResetTranslationsDialog::onSelectAllToggled);
}

void ResetTranslationsDialog::onSelectAllToggled(bool checked)
{
    // Without the blocker each box would call onLanguageToggled(), which would rewrite the
    // select-all box in the middle of the loop.
    for (QCheckBox *box : qAsConst(mLanguageBoxes)) {
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
    const QSignalBlocker blocker(mSelectAll);
    // A click on an unchecked tristate box steps to partially checked, which already counts as
    // checked; this moves it on to fully checked.
    mSelectAll->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void ResetTranslationsDialog::onLanguageToggled()
{
    int checked = 0;
    for (const QCheckBox *box : qAsConst(mLanguageBoxes))
        checked += box->isChecked() ? 1 : 0;
    // Partially checked counts as checked, so without the blocker ticking one language of three
    // would emit toggled(true) and onSelectAllToggled() would tick the other two.
    const QSignalBlocker blocker(mSelectAll);
    if (checked == 0)
        mSelectAll->setCheckState(Qt::Unchecked);
    else if (checked == mLanguageBoxes.size())
        mSelectAll->setCheckState(Qt::Checked);
    else
        mSelectAll->setCheckState(Qt::PartiallyChecked);
}

void ResetTranslationsDialog::accept()
{
    QStringList chosen;
    for (const QCheckBox *box : qAsConst(mLanguageBoxes)) {
        if (box->isChecked())
            chosen << box->property(LANG_KEY).toString();
    }
    // With nothing chosen the dialog stays open and the stored selection is left as it was.
    if (chosen.isEmpty())
        return;
    mSelectedLanguages = chosen;
    Dialog::accept();
}
