/*
 * Turns the current display filters into one line of text with a button to clear them. Both
 * signals of the filter manager lead to updateInfos(), which reads the whole state again and keeps
 * nothing of its own. The clear button does not touch the label: it only asks the manager to
 * reset.
 */
#include "MiniToolbarInfoLabel.h"

#include "DrawUtils.h"
#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/EditorUiStyle.h"
#include "GeneralGui/MiniEditorToolbar.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

MiniToolbarInfoLabel::MiniToolbarInfoLabel(MiniEditorToolbar *parent)
    : QWidget(parent), mInfoLabel(new QLabel(this)), mClearButton(new ButtonTvo(this, 5))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    EditorUiStyle::styleToolbarButton(mClearButton,
                                      QStringLiteral(":/editor_mini_toolbar/clear_filters.png"));
    mClearButton->setFixedSize(MiniEditorToolbar::BUTTON_HEIGHT, MiniEditorToolbar::BUTTON_HEIGHT);
    mClearButton->setIconSize(MiniEditorToolbar::ICON_SIZE);
    connect(mClearButton, &ButtonTvo::clicked, this, &MiniToolbarInfoLabel::clearDelayed);
    layout->addWidget(mClearButton);
    mInfoLabel->setContentsMargins(10, 0, 10, 0);
    mInfoLabel->setMaximumHeight(20);
    DrawUtils::setBootstrapColor(mInfoLabel, 1);
    layout->addWidget(mInfoLabel);
    layout->addStretch();

    ManagerFilterVisibility *filter = ManagerFilterVisibility::instance();
    connect(filter, &ManagerFilterVisibility::visibilityFilteringChanged, this,
            &MiniToolbarInfoLabel::updateInfos);
    connect(filter, &ManagerFilterVisibility::isolationGroupStateChanged, this,
            &MiniToolbarInfoLabel::updateInfos);
    updateInfos();
}

void MiniToolbarInfoLabel::updateInfos()
{
    const ManagerFilterVisibility *filter = ManagerFilterVisibility::instance();
    const FilterDisplaySettings settings = filter->settings();
    QStringList infos;
    if (settings.testOption(FilterDisplaySettings::FilterSeeAllLangComponents))
        infos << tr("see hidden langs");
    if (settings.testOption(FilterDisplaySettings::FilterSeeAllScreens))
        infos << tr("see hidden screens");
    // The test is inverted, unlike its neighbours: seeing the layers is the normal state, so it is
    // the missing option that gets named.
    if (!settings.testOption(FilterDisplaySettings::FilterSeeLayers))
        infos << tr("hide layers");
    // Isolation is held by the manager and not by the settings, which is why the constructor also
    // connects its separate signal.
    if (filter->isIsolationActive())
        infos << tr("Isolation enabled");
    if (settings.testOption(FilterDisplaySettings::FilterDisableLockedElements))
        infos << tr("Disactivate locked elements");
    if (settings.testOption(FilterDisplaySettings::FilterDisableMagneticGuides))
        infos << tr("Desactivate magnetic guides");
    // With hidden languages seen and layers hidden, the text is "see hidden langs / hide layers";
    // with no entry it is empty and hides both children.
    const QString text = infos.join(QStringLiteral(" / "));
    // Only the two children are hidden; the widget itself stays in the bar, between its stretches.
    mClearButton->setVisible(!text.isEmpty());
    mInfoLabel->setVisible(!text.isEmpty());
    mInfoLabel->setText(text);
    mInfoLabel->update();
}

void MiniToolbarInfoLabel::clearDelayed()
{
    // The manager is the context object, so the pending call does not depend on this widget still
    // existing and is dropped if the manager goes first.
    QTimer::singleShot(0, ManagerFilterVisibility::instance(), &ManagerFilterVisibility::clear);
}
