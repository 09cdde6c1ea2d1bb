/*
 * Switches between an "add" face and a thumbnail face, and leaves picking, importing, removing and
 * saving to the ImageButtonControl it contains. Clicks on the small buttons go straight to that
 * control's slots. Its modified() signal, like those of the optional position and display-mode
 * choosers, is passed on as the picker's own, which also triggers updateStatePicker(). That method
 * derives the face from the control's id, its pending file and the current project's resources, so
 * it has to run again whenever one of these may have changed.
 */
#include "ImagePicker.h"

#include "Button.h"
#include "ButtonStyle.h"
#include "ComponentItems/Image/WebImageSource.h"
#include "Controls/ImageDisplayModeWidget.h"
#include "Controls/ImagePositionWidget.h"
#include "GeneralGui/EditorUiStyle.h"
#include "ImageButtonControl.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

const int PICKER_SMALL_BUTTON = 20;
const int PICKER_SMALL_ICON = 16;

QHBoxLayout *pickerRow()
{
    // Created without a parent; the widget or layout that receives the row takes ownership.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

} // namespace

ImagePicker::ImagePicker(QWidget *parent, const QList<int> &allowedDisplayModes)
    : QWidget(parent)
    , mPictureButton(new ImageButtonControl(this))
    , mAddButton(new Button(tr("Add new image"), this))
    , mRemoveButton(new Button(this))
    , mSaveButton(new Button(this))
    , mStack(new QStackedLayout)
    , mLeftSpacer(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum))
    , mRightSpacer(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum))
{
    setPalette(QApplication::palette());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mStack->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(mStack);

    // The order in which the two pages are added matters: this one gets index 0 and the thumbnail
    // page index 1, the values used by updateStatePicker() and returned by currentFace().
    auto *empty = new QWidget(this);
    QHBoxLayout *emptyRow = pickerRow();
    empty->setLayout(emptyRow);
    emptyRow->addSpacing(10);
    mAddButton->setFixedHeight(100);
    mAddButton->setIconSize(QSize(25, 25));
    mAddButton->setLayoutDirection(Qt::RightToLeft);
    emptyRow->addWidget(mAddButton);
    mStack->addWidget(empty);

    auto *filled = new QWidget(this);
    QHBoxLayout *filledRow = pickerRow();
    filled->setLayout(filledRow);
    // The row owns both spacers once they are added; the members are kept so that setEdgeSpacing()
    // can change them.
    filledRow->addItem(mLeftSpacer);
    mPictureButton->setFixedSize(100, 100);
    filledRow->addWidget(mPictureButton);
    auto *smallButtons = new QVBoxLayout;
    smallButtons->setContentsMargins(0, 0, 0, 0);
    smallButtons->addStretch();
    for (Button *button : {mRemoveButton, mSaveButton}) {
        button->setFixedSize(PICKER_SMALL_BUTTON, PICKER_SMALL_BUTTON);
        button->setIconSize(QSize(PICKER_SMALL_ICON, PICKER_SMALL_ICON));
        smallButtons->addWidget(button);
    }
    smallButtons->addStretch();
    filledRow->addLayout(smallButtons);
    filledRow->addItem(mRightSpacer);
    mStack->addWidget(filled);

    // Both choosers are created together or not at all, so bindImage() tests just one of them for
    // null.
    if (!allowedDisplayModes.isEmpty()) {
        QHBoxLayout *modes = pickerRow();
        mPositionChooser = new ImagePositionWidget(this);
        mDisplayModeChooser = new ImageDisplayModeWidget(this, allowedDisplayModes);
        mDisplayModeChooser->setMinimumWidth(100);
        modes->addStretch();
        modes->addWidget(mPositionChooser);
        modes->addWidget(mDisplayModeChooser);
        modes->addStretch();
        layout->addLayout(modes);
        connect(mPositionChooser, &ImagePositionWidget::modified, this, &ImagePicker::modified);
        connect(mDisplayModeChooser, &ImageDisplayModeWidget::modified, this, &ImagePicker::modified);
    }
    QSizePolicy policy = sizePolicy();
    // With Maximum the size hint is the upper limit, so the picker does not take spare height from
    // its surroundings.
    policy.setVerticalPolicy(QSizePolicy::Maximum);
    setSizePolicy(policy);

    // The add button opens the same dialog as a click on the thumbnail.
    connect(mAddButton, &QPushButton::clicked, mPictureButton, &ImageButtonControl::getImage);
    connect(mRemoveButton, &QPushButton::clicked, mPictureButton, &ImageButtonControl::removeImage);
    connect(mSaveButton, &QPushButton::clicked, mPictureButton, &ImageButtonControl::downloadImage);
    // The text is translated in ImageButtonControl's context, where the save dialog's title uses
    // the same string.
    mSaveButton->setToolTip(ImageButtonControl::tr("Save image"));
    connect(mPictureButton, &ImageButtonControl::modified, this, &ImagePicker::modified);
    // Connected in the constructor, ahead of outside listeners. Qt calls directly connected slots
    // in connection order, so those listeners find the face already updated. updateStatePicker()
    // does not emit modified(), so this cannot loop.
    connect(this, &ImagePicker::modified, this, &ImagePicker::updateStatePicker);
    updateStatePicker();
}

void ImagePicker::bindImage(WebImageSource *source, SvgImageRef *svgRef)
{
    mSource = source;
    mSvgRef = svgRef;
    // The button keeps this pointer, so the source must outlive the binding or be replaced by
    // another call.
    mPictureButton->bindImage(source);
    if (source && mPositionChooser) {
        mPositionChooser->bind(&source->display());
        mDisplayModeChooser->bind(&source->display());
    }
    updateStatePicker();
}

void ImagePicker::setRemoveButtonVisible(bool visible)
{
    mRemoveVisible = visible;
    updateStatePicker();
}

void ImagePicker::setPickerSize(int size)
{
    mAddButton->setFixedHeight(size);
    mPictureButton->setFixedSize(size, size);
}

void ImagePicker::setEdgeSpacing(EdgeSpacing flags)
{
    // Two Expanding spacers share the spare width and centre the thumbnail. Making one Preferred
    // leaves the spare width to the other: with LeftEdge the right spacer takes it and the
    // thumbnail moves left. If both flags are set, LeftEdge wins.
    QSizePolicy::Policy left = QSizePolicy::Expanding;
    QSizePolicy::Policy right = QSizePolicy::Expanding;
    if (flags.testFlag(LeftEdge))
        left = QSizePolicy::Preferred;
    else if (flags.testFlag(RightEdge))
        right = QSizePolicy::Preferred;
    mLeftSpacer->changeSize(0, 0, left, QSizePolicy::Minimum);
    mRightSpacer->changeSize(0, 0, right, QSizePolicy::Minimum);
    // A layout does not notice changeSize() on its spacers until it is invalidated.
    if (layout())
        layout()->invalidate();
}

void ImagePicker::setRotation(int degrees)
{
    Q_UNUSED(degrees)
}

void ImagePicker::refreshImage(WebImageSource *source)
{
    // The source passed here is not bound: mSource stays as it was, while imageSrc() takes this
    // source's id. With null, just the face and the buttons are brought up to date.
    if (source)
        mPictureButton->loadThumbnail(*source);
    updateStatePicker();
}

void ImagePicker::setImportOnAccept(bool onAccept)
{
    mPictureButton->setImportOnAccept(onAccept);
}

bool ImagePicker::importPendingFile()
{
    return mPictureButton->importPendingFile();
}

QString ImagePicker::imageSrc() const
{
    return mPictureButton->imageSrc();
}

int ImagePicker::currentFace() const
{
    return mStack->currentIndex();
}

ButtonStyle ImagePicker::buttonStyle(QWidget *widget, qreal hoverOpacity, const QString &iconPath)
{
    ButtonStyle style(Qt::transparent, Qt::lightGray, Qt::lightGray, Qt::black);
    // The opacity has an effect only inside the inspector; elsewhere the style keeps its fixed
    // grey colours.
    if (EditorUiStyle::isInsideInspector(widget)) {
        QColor hover(Qt::white);
        hover.setAlphaF(hoverOpacity);
        style = ButtonStyle(Qt::transparent, hover, EditorUiStyle::color(24), EditorUiStyle::color(21));
    }
    style.setIconPath(iconPath);
    return style;
}

void ImagePicker::updateStatePicker()
{
    // The styles are chosen anew on each call, because buttonStyle() asks whether the picker is
    // inside the inspector.
    mAddButton->applyStyle(buttonStyle(this, 0.05, QStringLiteral(":/Controls/Image/add_image.png")));
    mRemoveButton->applyStyle(buttonStyle(this, 0.1, QStringLiteral(":/Controls/Image/remove_img.png")));
    mSaveButton->applyStyle(buttonStyle(this, 0.1, QStringLiteral(":/Controls/Image/download.svg")));

    Project *project = ProjectProxyGlobal::currentProject();
    const bool stored = project && !project->resourcesHandler()->resourceRef(imageSrc()).isNull();
    const bool pending = mPictureButton->hasPendingFile();
    // Either condition is enough for the thumbnail face: a pending file shows it even without a
    // current project, while an id the project does not hold and no pending file give face 0.
    mStack->setCurrentIndex(stored || pending ? 1 : 0);
    if (parentWidget())
        parentWidget()->updateGeometry();
    mRemoveButton->setVisible(mRemoveVisible);
    // A picture not imported yet has no stored copy to save.
    mSaveButton->setVisible(mSaveVisible && !pending);
}

void ImagePicker::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The project or its resources may have changed while the picker was hidden, and no signal
    // connected here reports that, so the face is worked out again on showing.
    updateStatePicker();
}
