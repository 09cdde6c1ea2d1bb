/*
 * Fills a combo with the current project's active languages, each entry carrying its code as item
 * data, and moves the chosen code between the combo and a link. loadLink() refills the list before
 * selecting, so it follows the project's settings at that time. saveLink() puts a new target in
 * the link.
 */
#include "SwitchLangWidget.h"

#include "GeneralGui/EditorUiStyle.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntitySwitchLang.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

SwitchLangWidget::SwitchLangWidget(QWidget *parent) : BaseLinkWidget(parent), mLanguages(new QComboBox(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout();
    EditorUiStyle::applyControlStyle(mLanguages);
    mLanguages->setFocusPolicy(Qt::ClickFocus);
    row->addWidget(mLanguages);
    row->addStretch();
    layout->addLayout(row);
    connect(mLanguages, QOverload<int>::of(&QComboBox::activated), this, &SwitchLangWidget::modified);
    connect(this, &SwitchLangWidget::modified, this, &SwitchLangWidget::modifiedLowPriority);
}

void SwitchLangWidget::focusEditor()
{
    mLanguages->setFocus();
}

void SwitchLangWidget::fillLanguages()
{
    // Clearing and refilling move the current index; the blocker keeps those steps from being
    // signalled as changes.
    const QSignalBlocker blocker(mLanguages);
    mLanguages->clear();
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project || !project->langSettings().isMultilangEnabled())
        return;
    // The first item added becomes the current one, so a link without a language target starts on
    // this entry, whose code is empty.
    mLanguages->addItem(tr("Choose a switch lang"), QString());
    for (const ProjectLangSettingsEntry &entry : project->langSettings().activeEntries())
        mLanguages->addItem(entry.label(), entry.code());
}

void SwitchLangWidget::loadLink(EntityLink *link)
{
    fillLanguages();
    if (auto *target = dynamic_cast<const EntitySwitchLang *>(link ? link->linkTargetConst() : nullptr)) {
        // findData() then returns -1, and saving in that state stores an empty code, since
        // currentData() is invalid.
        const QSignalBlocker blocker(mLanguages);
        // A language no longer in the project selects nothing.
        mLanguages->setCurrentIndex(mLanguages->findData(target->lang()));
    }
}

void SwitchLangWidget::saveLink(EntityLink *link)
{
    if (!link)
        return;
    auto *target = new EntitySwitchLang();
    target->setLang(mLanguages->currentData().toString());
    link->setTarget(target);
}
