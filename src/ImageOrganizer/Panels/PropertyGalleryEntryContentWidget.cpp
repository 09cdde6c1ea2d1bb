/*
 * Shows the current picture and rotates it on request, with the caption panel underneath. A change
 * of current item replaces the stored item and path, on which rotation then works. A rotation
 * reads that path, writes a turned copy into the working folder, points the item and the preview
 * at the copy and signals the change. Until the copy is written without error, the item and the
 * preview stay as they were.
 */
#include "PropertyGalleryEntryContentWidget.h"

#include "AtomicFile.h"
#include "ImageOrganizer/View/ImageOrganizeItem.h"
#include "ImageProcessor/ImageFileType.h"
#include "ImageUtils.h"
#include "PreviewGalleryImageWidget.h"
#include "Registry/EditorHooks.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImageReader>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>

PropertyGalleryEntryContentWidget::PropertyGalleryEntryContentWidget(QWidget *parent)
    : QWidget(parent)
    , mPreview(new PreviewGalleryImageWidget(this))
    , mRotateLeft(new QToolButton(this))
    , mRotateRight(new QToolButton(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mPreview);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    mRotateLeft->setIcon(QIcon(QStringLiteral(":/GalleryEdition/rotate_left.png")));
    mRotateRight->setIcon(QIcon(QStringLiteral(":/GalleryEdition/rotate_right.png")));
    buttons->addWidget(mRotateLeft);
    buttons->addWidget(mRotateRight);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Hidden until onCurrentItemDatasChange brings an item that has a uid.
    mRotateLeft->hide();
    mRotateRight->hide();
    connect(mRotateLeft, &QToolButton::clicked, this, &PropertyGalleryEntryContentWidget::onRotateLeft);
    connect(mRotateRight, &QToolButton::clicked, this, &PropertyGalleryEntryContentWidget::onRotateRight);
}

void PropertyGalleryEntryContentWidget::setPropertyWidget(QWidget *widget)
{
    // The former panel is deleted once control is back in the event loop, not at once. Passing
    // null just removes the panel.
    if (mPropertyWidget)
        mPropertyWidget->deleteLater();
    mPropertyWidget = widget;
    if (!widget)
        return;
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The column keeps the panel's width while no picture is current, so
    // that choosing one does not squeeze the panel.
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    layout()->addWidget(widget);
    widget->hide();
}

void PropertyGalleryEntryContentWidget::onCurrentItemDatasChange(ImageOrganizeCurrentItemChangeObj obj)
{
    mCurrent = obj;
    // An empty uid means that no picture is current; the buttons and the caption panel then
    // disappear together.
    const bool hasItem = !obj.uuid().isEmpty();
    mRotateLeft->setVisible(hasItem);
    mRotateRight->setVisible(hasItem);
    mImagePath = obj.imagePath();
    mPreview->setImagePath(mImagePath);
    if (mPropertyWidget)
        mPropertyWidget->setVisible(hasItem);
}

void PropertyGalleryEntryContentWidget::onRotateLeft()
{
    rotateCurrentImage(-90);
}

void PropertyGalleryEntryContentWidget::onRotateRight()
{
    rotateCurrentImage(90);
}

bool PropertyGalleryEntryContentWidget::rotateCurrentImage(int angle)
{
    ImageOrganizeItem *item = mCurrent.item();
    // Covers a call made while no picture is current; this case returns without a message.
    if (!item || mImagePath.isEmpty())
        return false;
    const ImageFileType type = imageTypeOfFile(mImagePath);
    if (type == ImageFileType::Svg) {
        EditorHooks::warn(this, tr("Vector pictures (SVG) cannot be rotated."));
        return false;
    }
    QImageReader reader(mImagePath);
    // Applies the orientation stored in the file, so that the turn starts from the picture as it
    // is meant to be seen.
    reader.setAutoTransform(true);
    // Only one image is read and written below, so an animation would lose its other frames. A GIF
    // with a single frame goes on.
    if (type == ImageFileType::Gif && reader.imageCount() > 1) {
        EditorHooks::warn(this, tr("Animated GIF pictures cannot be rotated."));
        return false;
    }
    // A file of an unsupported type gets a null image without being read, and so shares the
    // message for unreadable pictures.
    const QImage image = type == ImageFileType::Other ? QImage() : reader.read();
    if (image.isNull()) {
        EditorHooks::warn(this,
                          tr("The picture \"%1\" cannot be read.").arg(QDir::toNativeSeparators(mImagePath)));
        return false;
    }
    // A positive angle turns clockwise. Quarter turns only move pixels to new places, so the fast
    // mode costs no quality.
    const QImage rotated = image.transformed(QTransform().rotate(angle), Qt::FastTransformation);

    // The rotated copy goes to the working folder, named after the item, so
    // that neither the collection's file nor the user's own file changes
    // before OK.
    QString error;
    // The name depends only on the uid and the type, so a further rotation of the same item
    // replaces the earlier copy instead of adding a file.
    const QString target =
        mWorkingFolder.isEmpty()
            ? QString()
            : QDir(mWorkingFolder).filePath(item->uuid() + QLatin1Char('.') + imageTypeExtension(type));
    if (target.isEmpty()) {
        error = tr("No working folder.");
    } else {
        AtomicFile file(target);
        // Each step runs only if the one before it succeeded. They share one error text, and the
        // test below takes an empty text as success.
        if (file.open(&error) &&
            ImageUtils::writeImage(rotated, file.device(), imageTypeFormatName(type), 100, &error))
            file.commit(&error);
    }
    if (!error.isEmpty()) {
        EditorHooks::warn(this, tr("The rotated picture cannot be saved: %1").arg(error));
        return false;
    }
    item->setNewFilePath(target);
    // The next rotation starts from this copy, so turns add up: two clicks to the right give 180
    // degrees.
    mImagePath = target;
    mPreview->setImagePath(target);
    // Emitted last, because the editor refreshes its thumbnails on this signal and the item must
    // already hold the new file.
    emit imageModified();
    return true;
}
