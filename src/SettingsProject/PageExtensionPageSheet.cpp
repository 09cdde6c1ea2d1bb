/*
 * Builds a settings sheet with one combo box that is bound to the page's stored extension, and
 * tells the dialog when that stored value is PHP.
 */
#include "PageExtensionPageSheet.h"

#include "ControlBinder.h"
#include "DatasMultiPart/PagePropertiesDatas.h"
#include "SettingsSheetCheckInfos.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

PageExtensionPageSheet::PageExtensionPageSheet(const QString &title, PagePropertiesDatas *properties,
                                               QWidget *parent)
    : BaseSettingsSheet(title, parent), mProperties(properties), mExtension(new QComboBox(this))
{
    setObjectName(QStringLiteral("PageExtensionPageSheet"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Extension type"), this);
    heading->setObjectName(QStringLiteral("label_title_2"));
    layout->addWidget(heading);
    auto *description = new QLabel(tr("Extension type description"), this);
    description->setObjectName(QStringLiteral("label_description"));
    description->setWordWrap(true);
    layout->addWidget(description);
    mExtension->setObjectName(QStringLiteral("cb_extension"));
    mExtension->setPalette(QApplication::palette());
    mExtension->addItem(tr("HTML"), 0);
    mExtension->addItem(tr("PHP"), 1);
    layout->addWidget(mExtension);
    layout->addStretch();
    // Binds after both items are added, so that the stored extension has an entry to select.
    ControlBinder::bind(mExtension, properties->pageExtensionPointer());
    // Connected last: adding the first item moves the current index from -1 to 0, which would
    // otherwise report a change while the sheet is still being built.
    connect(mExtension, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BaseSettingsSheet::settingsChanged);
}

bool PageExtensionPageSheet::checkInformationSettings(SettingsSheetCheckInfos *infos)
{
    // Reads the stored extension, not the combo box; 1 is the value the PHP item carries, and any
    // other value gives no notice.
    if (mProperties->pageExtension() != 1)
        return false;
    infos->setText(tr("PHP enabled !"));
    infos->setCustomColorSubtitle(2);
    return true;
}
