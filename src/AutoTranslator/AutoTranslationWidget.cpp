/*
 * Builds the automatic translation form, loads it from the project's working copy and writes it
 * back on request. The project controls go straight into that copy, while the plug-in's form is
 * loaded from the application settings and handled by its own save() and apply(). Toggling the
 * group or choosing a reference saves first and then announces the change. The language list can
 * be refilled without announcing one.
 */
#include "AutoTranslationWidget.h"

#include "FactoryModuleApiTranslate.h"
#include "LangChooserDialog.h"
#include "LocalizationHelpers.h"
#include "Project/AppSettings.h"
#include "Project/ProjectData.h"
#include "TrApiModuleSettingsWidget_Base.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

AutoTranslationWidget::AutoTranslationWidget(QWidget *parent, ProjectData *projectData)
    : QWidget(parent)
    , projectData(projectData)
    , mEnable(new QGroupBox(tr("Enable auto translation"), this))
    , mReference(new QComboBox(mEnable))
    , mStrategy(new QComboBox(mEnable))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(tr("Auto translation"), this);
    title->setObjectName(QStringLiteral("label_title"));
    layout->addWidget(title);
    auto *description = new QLabel(tr("Auto translation description"), this);
    description->setObjectName(QStringLiteral("label_description"));
    description->setWordWrap(true);
    layout->addWidget(description);

    mEnable->setObjectName(QStringLiteral("gb_enable_auto_tr"));
    mEnable->setCheckable(true);
    auto *group = new QVBoxLayout(mEnable);
    group->addWidget(new QLabel(tr("Choose reference language"), mEnable));
    mReference->setObjectName(QStringLiteral("cb_ref_lang"));
    group->addWidget(mReference);
    auto *note = new QLabel(tr("For each target lang, you have to edit and activate"), mEnable);
    note->setObjectName(QStringLiteral("label_descripn_4"));
    note->setWordWrap(true);
    group->addWidget(note);
    group->addWidget(new QLabel(tr("Auto translation strategy"), mEnable));
    mStrategy->setObjectName(QStringLiteral("cb_auto_tr_strategy"));
    group->addWidget(mStrategy);
    group->addWidget(new QLabel(tr("Translation service"), mEnable));
    auto *apiSettings = new QWidget(mEnable);
    apiSettings->setObjectName(QStringLiteral("widget_api_settings"));
    auto *apiLayout = new QVBoxLayout(apiSettings);
    apiLayout->setContentsMargins(0, 0, 0, 0);
    group->addWidget(apiSettings);
    layout->addWidget(mEnable);

    const QString key = ZqAutoTrProjectSettings::pluginKey();
    // There may be no form for the plug-in: pluginWidget is then null, and save() and
    // applyUserSettings() report success for it.
    pluginWidget = TrApiModuleSettingsWidget_Base::create(FactoryModuleApiTranslate::getPlugin(key), this);
    if (pluginWidget) {
        if (AppSettings *settings = AppSettings::instance())
            pluginWidget->load(settings->autoTranslationSettings().getDatasPlugin(key, true));
        pluginWidget->setContentsMargins(0, 0, 0, 0);
        apiLayout->addWidget(pluginWidget);
    }

    const ZqAutoTrProjectSettings &settings = projectData->autoTranslation();
    for (int strategy : {ZqAutoTrProjectSettings::AUTO_TRANSLATE_ENABLED_BY_DEFAULT,
                         ZqAutoTrProjectSettings::AUTO_TRANSLATE_DISABLED_BY_DEFAULT})
        mStrategy->addItem(ZqAutoTrProjectSettings::strategyLabel(strategy), strategy);
    // A stored strategy of no item selects none.
    mStrategy->setCurrentIndex(mStrategy->findData(settings.defaultStrategy()));
    // The list must be filled before the stored reference can be found in it. If no item holds
    // that reference, the first language stays selected, but the working copy keeps its own value
    // until save().
    refreshLangs();
    selectData(mReference, settings.langReference());

    // activated() is emitted only for a choice by the user, so refilling or selecting in code does
    // not reach onModify().
    connect(mReference, QOverload<int>::of(&QComboBox::activated), this, &AutoTranslationWidget::onModify);
    mEnable->setChecked(settings.isEnabled());
    // Connected once loaded, so that loading is no change.
    connect(mEnable, &QGroupBox::toggled, this, &AutoTranslationWidget::onModify);
}

void AutoTranslationWidget::selectData(QComboBox *combo, const QVariant &data)
{
    const int index = combo->findData(data);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

bool AutoTranslationWidget::save()
{
    ZqAutoTrProjectSettings &settings = projectData->autoTranslation();
    settings.setEnabled(mEnable->isChecked());
    settings.setLangReference(mReference->currentData().toString());
    settings.setDefaultStrategy(mStrategy->currentData().toInt());
    // The project's values are already written when the plug-in's form refuses its input, so false
    // does not mean that nothing was stored.
    return pluginWidget ? pluginWidget->save() : true;
}

bool AutoTranslationWidget::applyUserSettings(QString *error)
{
    return pluginWidget ? pluginWidget->apply(error) : true;
}

void AutoTranslationWidget::refreshLangs()
{
    // Read before clear() drops it. With "de" chosen and the list refilled as "en", "de", "fr",
    // filling selects "en" first and selectData() then goes back to "de"; had "de" been removed,
    // "en" would stay.
    const QVariant current = mReference->currentData();
    {
        // Clearing and refilling change the current index; the blocker keeps those steps from the
        // combo box's listeners and ends before the selection is restored.
        const QSignalBlocker blocker(mReference);
        mReference->clear();
        for (const ProjectLangSettingsEntry &entry : projectData->langSettings().entries()) {
            const QString iso = entry.isoCode();
            const QString label = iso.isEmpty() ? QString() : LocalizationHelpers::labelLanguage(iso, true);
            const QString flag = LangChooserDialog::pixmapFlagFromLang(iso);
            if (flag.isEmpty())
                mReference->addItem(label, iso);
            else
                mReference->addItem(QIcon(flag), label, iso);
        }
    }
    selectData(mReference, current);
}

void AutoTranslationWidget::onModify()
{
    // Saved before the signal, so that listeners read the new values from the working copy.
    save();
    emit modified();
}
