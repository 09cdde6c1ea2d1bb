/*
 * Builds the form for the caption text button, the banner colour and the banner position, and
 * keeps it tied to the design object it is given. The colour picker is bound to the design's
 * colour itself, while a new position is written by onChangePosition. Edits from all three
 * controls leave through the single modified signal. Without a design the form still appears, but
 * colour and position have nothing to write to.
 */
#include "SlideshowDesignPropertyWidget.h"

#include "ComponentItems/ImageCollection/GalleryGraphicProperties.h"
#include "Controls/Color/ColorPicker.h"
#include "Inspector/SmtButtonTrVo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SlideshowDesignPropertyWidget::SlideshowDesignPropertyWidget(QWidget *parent,
                                                             GalleryGraphicProperties *design,
                                                             SmtDeportedBlockTextStyles *blockStyles,
                                                             SmtParagraphStyleWrapper *paragraphStyle)
    : QWidget(parent)
    , mTextButton(new SmtButtonTrVo(this, QStringLiteral("slideshow_smt")))
    , mDesign(design)
    , mBlockStyles(blockStyles)
    , mParagraphStyle(paragraphStyle)
    , mPosition(new QComboBox(this))
    , mColorPicker(new ColorPicker(this, ColorPickerOptions(0)))
{
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("Comment properties"), this);
    layout->addWidget(group);
    auto *box = new QVBoxLayout(group);
    box->addWidget(new QLabel(tr("Current image description"), group));
    mTextButton->setText(tr("Modify text"));
    box->addWidget(mTextButton);
    box->addWidget(new QLabel(tr("Background color"), group));
    box->addWidget(mColorPicker);
    box->addWidget(new QLabel(tr("Comment position"), group));
    auto *row = new QHBoxLayout;
    // The item data is the numeric value of BannerPosition: the constructor looks it up to select
    // the entry, and onChangePosition casts it back. The entries can be reordered freely, but
    // their data must match the enum.
    mPosition->addItem(tr("Top position"), 1);
    mPosition->addItem(tr("Bottom position"), 2);
    row->addWidget(mPosition);
    row->addStretch();
    box->addLayout(row);

    // The tool box edits the block and paragraph styles that the captions
    // of every picture share.
    mTextButton->context().deportedBlockStyles = blockStyles;
    mTextButton->context().deportedParagraphStyle = paragraphStyle;
    if (mDesign) {
        mColorPicker->bindWColor(&mDesign->bannerColor());
        // findData gives -1 for a value that neither entry carries, and the box then shows no
        // choice.
        mPosition->setCurrentIndex(mPosition->findData(mDesign->bannerPositionValue()));
    }
    connect(mTextButton, &SmtButtonTrVo::modified, this, &SlideshowDesignPropertyWidget::modified);
    connect(mColorPicker, &ColorPicker::modified, this, &SlideshowDesignPropertyWidget::modified);
    // QComboBox sends activated only for a choice made by the user, so selecting an entry from
    // code never reports a modification.
    connect(mPosition, qOverload<int>(&QComboBox::activated), this,
            &SlideshowDesignPropertyWidget::onChangePosition);
}

void SlideshowDesignPropertyWidget::onChangePosition()
{
    if (!mDesign)
        return;
    // The design is updated before the signal, so that listeners already read the new position.
    mDesign->setBannerPosition(
        static_cast<GalleryGraphicProperties::BannerPosition>(mPosition->currentData().toInt()));
    emit modified();
}
