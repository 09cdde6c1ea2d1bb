/*
 * Offers display types in a combo box and writes the chosen one straight into an integer owned
 * elsewhere. bindType() stores the pointer and shows its value, onTypeChange() writes through it
 * and then emits modified(), so the integer must outlive the binding.
 */
#include "ImageDisplayModeWidget.h"

#include "GeneralGui/EditorUiStyle.h"
#include "Properties/ImageDisplayProperties.h"

#include <QComboBox>
#include <QVBoxLayout>

ImageDisplayModeWidget::ImageDisplayModeWidget(QWidget *parent, const QList<int> &allowedTypes)
    : QWidget(parent), mCombo(new QComboBox(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mCombo);
    EditorUiStyle::applyControlStyle(mCombo);
    for (int type : {ImageDisplayProperties::COVER, ImageDisplayProperties::CONTAIN,
                     ImageDisplayProperties::CONSTANT, ImageDisplayProperties::STRETCH}) {
        if (allowedTypes.contains(type))
            mCombo->addItem(ImageDisplayProperties::displayTypeName(type), type);
    }
    // activated comes from the user's choice alone, so setCurrentIndex() in bindType() does not
    // write back.
    connect(mCombo, qOverload<int>(&QComboBox::activated), this, &ImageDisplayModeWidget::onTypeChange);
}

void ImageDisplayModeWidget::bind(ImageDisplayProperties *properties)
{
    // A null record keeps the earlier binding, while bindType(nullptr) ends it.
    if (properties)
        bindType(properties->displayTypePointer());
}

void ImageDisplayModeWidget::bindType(int *type)
{
    mBoundType = type;
    if (!type)
        return;
    const int entry = mCombo->findData(*type);
    if (entry >= 0)
        mCombo->setCurrentIndex(entry);
}

void ImageDisplayModeWidget::onTypeChange()
{
    if (mBoundType)
        *mBoundType = mCombo->currentData().toInt();
    emit modified();
}
