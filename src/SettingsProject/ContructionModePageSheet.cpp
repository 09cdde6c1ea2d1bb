/*
 * Puts one check box on a settings sheet and ties it to the under-construction flag of the page
 * properties handed in. The box and the notice never talk to each other: the box is bound to the
 * flag's address, and the check reads the flag back from the same record. That record therefore
 * has to stay alive as long as the sheet.
 */
#include "ContructionModePageSheet.h"

#include "ControlBinder.h"
#include "DatasMultiPart/PagePropertiesDatas.h"
#include "SettingsSheetCheckInfos.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

ContructionModePageSheet::ContructionModePageSheet(const QString &title, PagePropertiesDatas *properties,
                                                   QWidget *parent)
    : BaseSettingsSheet(title, parent)
    , mProperties(properties)
    , mUnderConstruction(new QCheckBox(tr("Page under construction"), this))
{
    setObjectName(QStringLiteral("ContructionModePageSheet"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Page under construction"), this);
    heading->setObjectName(QStringLiteral("label_title_2"));
    layout->addWidget(heading);
    auto *description = new QLabel(tr("Page under construction description"), this);
    description->setObjectName(QStringLiteral("label_description"));
    description->setWordWrap(true);
    layout->addWidget(description);
    mUnderConstruction->setObjectName(QStringLiteral("cb_page_under_construction"));
    layout->addWidget(mUnderConstruction);
    layout->addStretch();
    // Binding comes before connecting, so a toggle raised while the box takes its first value is
    // not announced as a change of settings.
    ControlBinder::bind(mUnderConstruction, properties->underConstructionPointer());
    connect(mUnderConstruction, &QCheckBox::toggled, this, &BaseSettingsSheet::settingsChanged);
}

bool ContructionModePageSheet::checkInformationSettings(SettingsSheetCheckInfos *infos)
{
    // A false return leaves infos untouched.
    if (!mProperties->isUnderConstruction())
        return false;
    infos->setText(tr("Page not published !"));
    infos->setCustomColorSubtitle(2);
    return true;
}
