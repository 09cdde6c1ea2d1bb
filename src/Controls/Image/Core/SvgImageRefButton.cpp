/*
 * Lines up a picture button and a small remove button, and leaves the image work to the picture
 * button: setSvgImageRef() hands it the reference, a click on the other button calls its
 * removeImage(), and its modified() is passed on as this widget's own.
 */
#include "SvgImageRefButton.h"

#include "Button.h"
#include "ButtonStyle.h"
#include "ImageButtonControl.h"
#include "ImagePicker.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

SvgImageRefButton::SvgImageRefButton(QWidget *parent)
    : QWidget(parent), mPictureButton(new ImageButtonControl(this)), mRemoveButton(new Button(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(mPictureButton);
    mRemoveButton->setFixedSize(20, 20);
    mRemoveButton->setIconSize(QSize(16, 16));
    row->addWidget(mRemoveButton);
    row->addStretch();
    layout->addLayout(row);
    connect(mPictureButton, &ImageButtonControl::modified, this, &SvgImageRefButton::modified);
    connect(mRemoveButton, &QPushButton::clicked, mPictureButton, &ImageButtonControl::removeImage);
}

void SvgImageRefButton::setButtonSize(int size)
{
    // The remove button keeps its 20 by 20: with size 64 the widget is 64 high, the picture 64 by
    // 64, and the width stays free.
    setFixedHeight(size);
    mPictureButton->setFixedSize(size, size);
}

void SvgImageRefButton::setSvgImageRef(SvgImageRef *ref)
{
    mRef = ref;
    mRemoveButton->applyStyle(
        ImagePicker::buttonStyle(this, 0.1, QStringLiteral(":/Controls/Image/remove_img.png")));
    mPictureButton->bindSvgRef(ref);
}
