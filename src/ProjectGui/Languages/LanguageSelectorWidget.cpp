/*
 * Keeps a combo box in step with the open project's languages and passes the user's choice on to
 * the LanguageManager. The manager's langConfigurationChanged signal leads to refresh(), which
 * rebuilds the list, and a change of the combo's index leads to onLangChange(). The constructor
 * leaves the combo empty; its entries come only from refresh().
 */
#include "LanguageSelectorWidget.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Languages/ProjectLangSettingsEntry.h"

#include "GeneralGui/ToolBarMetrics.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

#include <QComboBox>
#include <QIcon>
#include <QSignalBlocker>
#include <QVBoxLayout>

LanguageSelectorWidget::LanguageSelectorWidget(QWidget *parent)
    : QWidget(parent), mComboBox(new QComboBox(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    mComboBox->setMinimumWidth(toolBarComboMinimumWidth());
    layout->addWidget(mComboBox);
    connect(LanguageManager::instance(), &LanguageManager::langConfigurationChanged, this,
            &LanguageSelectorWidget::refresh);
    connect(mComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &LanguageSelectorWidget::onLangChange);
}

void LanguageSelectorWidget::refresh()
{
    Project *project = ProjectProxyGlobal::currentProject();
    const bool multilingual = project && project->langSettings().isMultilangEnabled();
    mComboBox->setVisible(multilingual);
    // Clearing the combo and adding the first entry both change its index. Unblocked, those
    // signals would reach onLangChange() and switch the language during a mere rebuild.
    const QSignalBlocker blocker(mComboBox);
    if (!multilingual) {
        hide();
        return;
    }
    mComboBox->clear();
    for (const ProjectLangSettingsEntry &entry : project->langSettings().entries())
        mComboBox->addItem(QIcon(), entry.label(), entry.code());
    // Entries are matched by language code, not by label. A current language that is not in the
    // list gives -1, which leaves the combo without a selection.
    mComboBox->setCurrentIndex(mComboBox->findData(LanguageManager::instance()->currentLang()));
    show();
}

void LanguageSelectorWidget::onLangChange(int n)
{
    LanguageManager::instance()->changeLanguage(mComboBox->itemData(n).toString());
}
