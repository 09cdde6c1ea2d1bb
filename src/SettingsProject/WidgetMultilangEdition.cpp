/*
 * Manages the site's languages on the working copy: the buttons call the slots here or, for up and
 * down, the table directly. Adding, removing and editing follow one path: a dialog, a change of
 * the language settings, a refresh of the table and then modified(). The table has to be refreshed
 * after each change made here, before a row is selected by its code. The two check boxes write
 * their setting at once, and updateGui() makes the redirection box depend on the folder choice.
 */
#include "WidgetMultilangEdition.h"

#include "FactoryModuleApiTranslate.h"
#include "InputValidatorUtils.h"
#include "LangChooserDialog.h"
#include "MessageBoxKalve.h"
#include "Project/ProjectData.h"
#include "SettingsProject/LangItemDialog.h"
#include "SettingsProject/MultiLangTableWidget.h"
#include "StringUtils.h"
#include "TrApiModule_Base.h"
#include "ViewButtonBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

WidgetMultilangEdition::WidgetMultilangEdition(QWidget *parent, ProjectData *workingCopy)
    : QWidget(parent)
    , mWorkingCopy(workingCopy)
    , mTable(new MultiLangTableWidget(this, workingCopy))
    , mFirstLangAtRoot(new QCheckBox(tr("First lang at root"), this))
    , mAutoLangRedirect(new QCheckBox(tr("Auto lang redirect"), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(20);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto *buttons = new ViewButtonBox(this);
    for (int kind : {ViewButtonBox::Add, ViewButtonBox::Remove, ViewButtonBox::Edit, ViewButtonBox::Up,
                     ViewButtonBox::Down})
        buttons->addButton(kind);
    row->addWidget(buttons);
    row->addWidget(mTable);
    layout->addLayout(row);
    layout->addWidget(mFirstLangAtRoot);
    layout->addWidget(mAutoLangRedirect);
    layout->addStretch();

    connect(buttons, &ViewButtonBox::requestAddElement, this, &WidgetMultilangEdition::addLang);
    connect(buttons, &ViewButtonBox::requestRemoveSelection, this, &WidgetMultilangEdition::removeLang);
    connect(buttons, &ViewButtonBox::requestEditSelection, this, &WidgetMultilangEdition::editCurrentLang);
    connect(buttons, &ViewButtonBox::requestMoveUpSelection, mTable, &MultiLangTableWidget::upLang);
    connect(buttons, &ViewButtonBox::requestMoveDownSelection, mTable, &MultiLangTableWidget::downLang);
    // Changes reported by the table are passed on as this widget's own signal, so a listener needs
    // only one connection.
    connect(mTable, &MultiLangTableWidget::modified, this, &WidgetMultilangEdition::modified);
    buttons->connectWidgetSelection(mTable);
    buttons->connectDoubleClicForEdition(mTable);

    const ProjectLangSettings &languages = mWorkingCopy->langSettings();
    // Set before the toggled signals are connected, so loading the page does not write the
    // settings back. Type 1 shows as checked and any other value as unchecked.
    mFirstLangAtRoot->setChecked(languages.typeMultilangFolders() == 1);
    mAutoLangRedirect->setChecked(languages.isAutoLangRedirect());
    connect(mFirstLangAtRoot, &QCheckBox::toggled, this, &WidgetMultilangEdition::onChangeFirstLangAtRoot);
    connect(mAutoLangRedirect, &QCheckBox::toggled, this, &WidgetMultilangEdition::onChangeAutoLangRedirect);
    updateGui();
}

QStringList WidgetMultilangEdition::supportedIsoCodes()
{
    QStringList codes;
    // The plugin may be null, in which case the list stays empty. The codes are normalized so that
    // they can be compared with the iso codes used elsewhere.
    const TrApiModule_Base *plugin =
        FactoryModuleApiTranslate::getPlugin(ZqAutoTrProjectSettings::pluginKey());
    if (!plugin)
        return codes;
    for (const QString &code : plugin->supportedLangCodes())
        codes << TrApiModule_Base::normalizeIsoCode(code);
    return codes;
}

void WidgetMultilangEdition::addLang()
{
    ProjectLangSettings &languages = mWorkingCopy->langSettings();
    LangChooserDialog chooser(this, languages.activeIsoCodes());
    chooser.setMultiSelection(true);
    chooser.setCommonIsoCode(supportedIsoCodes());
    if (chooser.exec() != QDialog::Accepted)
        return;
    QString lastAdded;
    for (const QString &iso : chooser.selectedCodes()) {
        // The entry's key is distinct from its iso code: it must be unique among the active codes,
        // and a taken one gets a suffix. The active codes are read again on each pass, so
        // languages added earlier in this loop count too.
        const QString key =
            StringUtils::findNoExistantName(languages.activeLanguageCodes(), iso, QStringLiteral("_%1"));
        ProjectLangSettingsEntry entry(key);
        entry.setIsoCode(iso);
        // A language already in the list is not added twice.
        if (languages.addEntry(entry))
            lastAdded = key;
    }
    // The new rows must exist before selectCode() can find one. Of several added languages, the
    // last one accepted ends up selected.
    mTable->refresh();
    if (!lastAdded.isEmpty())
        mTable->selectCode(lastAdded);
    emit modified();
    mTable->setFocus();
}

void WidgetMultilangEdition::removeLang()
{
    if (mTable->rowCount() <= 1)
        return;
    // The codes are collected before anything is removed, because row numbers lose their meaning
    // once the table is refreshed.
    QStringList codes;
    for (const QModelIndex &index : mTable->selectionModel()->selectedRows(0))
        codes << mTable->codeAt(index.row());
    if (codes.isEmpty())
        return;
    // Selecting every row would leave the site without a language: with 3 rows, 3 selected are
    // refused, while 2 go on to the confirmation.
    if (codes.size() >= mTable->rowCount()) {
        MessageBoxKalve::warning(parentWidget(), QString(), tr("The site keeps at least one language."),
                                 QMessageBox::Ok);
        return;
    }
    if (!InputValidatorUtils::confirmDeleteElement(parentWidget()))
        return;
    for (const QString &code : codes)
        mWorkingCopy->langSettings().removeEntry(code);
    mTable->refresh();
    emit modified();
}

void WidgetMultilangEdition::editCurrentLang()
{
    const int row = mTable->currentRow();
    if (row < 0)
        return;
    ProjectLangSettings &languages = mWorkingCopy->langSettings();
    // The dialog works on this local copy, so Cancel leaves the settings as they were;
    // updateEntry() writes it back on acceptance.
    ProjectLangSettingsEntry entry = languages.entry(mTable->codeAt(row));
    if (!entry.hasCode())
        return;
    LangItemDialog dialog(this, mWorkingCopy, &entry);
    if (dialog.exec() != QDialog::Accepted)
        return;
    languages.updateEntry(entry);
    mTable->refresh();
    emit modified();
    // Selected by code after the refresh, so that the edited language stays current.
    mTable->selectCode(entry.code());
    mTable->setFocus();
}

void WidgetMultilangEdition::onChangeFirstLangAtRoot(bool checked)
{
    // Checked stores 1 and unchecked 0. The value must be stored before updateGui(), which reads
    // it back from the working copy.
    mWorkingCopy->langSettings().setTypeMultilangFolders(checked ? 1 : 0);
    mTable->refresh();
    updateGui();
}

void WidgetMultilangEdition::onChangeAutoLangRedirect(bool checked)
{
    mWorkingCopy->langSettings().setAutoLangRedirect(checked);
}

void WidgetMultilangEdition::refresh()
{
    mTable->refresh();
}

void WidgetMultilangEdition::updateGui()
{
    mAutoLangRedirect->setVisible(true);
    const int type = mWorkingCopy->langSettings().typeMultilangFolders();
    // Type 1 disables the redirection box and type 0 enables it; another value leaves it as it is.
    // Disabling changes neither its tick nor the stored redirection setting.
    if (type == 1)
        mAutoLangRedirect->setEnabled(false);
    else if (type == 0)
        mAutoLangRedirect->setEnabled(true);
}
