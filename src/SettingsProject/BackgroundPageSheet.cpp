/*
 * Builds the controls for a page's background and binds them to the properties passed in, so
 * validation has no values to copy back. What remains for validAndSave() and commitAccepted() is
 * to bring the picture's usages up to date. Both go through refreshImageUsages(), which runs an
 * explorer over the same properties.
 */
#include "BackgroundPageSheet.h"

#include "ControlBinder.h"
#include "Controls/Color/ColorPicker.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PagePropertiesDatas.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

// Both pointers are kept and used again after the dialog is accepted, so the properties and the
// page must still exist when commitAccepted() runs.
BackgroundPageSheet::BackgroundPageSheet(const QString &title, PagePropertiesDatas *properties,
                                         PageData *page, QWidget *parent)
    : BaseSettingsSheet(title, parent)
    , mProperties(properties)
    , mPage(page)
    , mColor(new ColorPicker(this))
    , mImage(new ImagePicker(this, {}))
    , mRepeatHorizontal(new QCheckBox(tr("Repeat horizontally"), this))
    , mRepeatVertical(new QCheckBox(tr("Repeat vertically"), this))
{
    setObjectName(QStringLiteral("BackgroundPageSheet"));
    auto *layout = new QVBoxLayout(this);
    auto *colorTitle = new QLabel(tr("Page color background"), this);
    colorTitle->setObjectName(QStringLiteral("label_title"));
    layout->addWidget(colorTitle);
    mColor->setObjectName(QStringLiteral("bt_color_bg"));
    mColor->setFixedSize(80, 80);
    mColor->setText(QString());
    mColor->bindWColor(&properties->backgroundColor());
    layout->addWidget(mColor);

    auto *imageTitle = new QLabel(tr("Background image"), this);
    imageTitle->setObjectName(QStringLiteral("label_title_2"));
    layout->addWidget(imageTitle);
    mImage->setObjectName(QStringLiteral("img_bg"));
    mImage->setMinimumHeight(50);
    mImage->setMaximumWidth(250);
    mImage->bindImage(&properties->backgroundImage());
    // Leaves the import of a picked file to commitAccepted(), which asks for it through
    // importPendingFile().
    mImage->setImportOnAccept(true);
    mImage->setEdgeSpacing(ImagePicker::LeftEdge);
    mImage->setRemoveButtonVisible(true);
    layout->addWidget(mImage);

    mRepeatHorizontal->setObjectName(QStringLiteral("cb_repeat_horz"));
    ControlBinder::bind(mRepeatHorizontal, properties->repeatHorizontalPointer());
    layout->addWidget(mRepeatHorizontal);
    mRepeatVertical->setObjectName(QStringLiteral("cb_repeat_vert"));
    ControlBinder::bind(mRepeatVertical, properties->repeatVerticalPointer());
    layout->addWidget(mRepeatVertical);
    layout->addStretch();
}

bool BackgroundPageSheet::validAndSave(SettingsSheetValidationStatus *)
{
    // The status is left untouched, since this sheet has no value to refuse.
    refreshImageUsages();
    return true;
}

void BackgroundPageSheet::commitAccepted()
{
    // The refresh in validAndSave() ran before the import, so a file imported now needs a second
    // one; with nothing imported the first still stands.
    if (mImage->importPendingFile())
        refreshImageUsages();
}

void BackgroundPageSheet::refreshImageUsages()
{
    // The explorer is a temporary, made for this page's uid and for whichever project is current
    // at the time of the call.
    SExplorerImagePage(mPage->getUID(), ProjectProxyGlobal::currentProject()).refresh(mProperties);
}
