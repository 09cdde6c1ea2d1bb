/*
 * Lays out the controls that edit one button state and ties them to the state's own members. The
 * constructor builds the sections the flags ask for, and setState() then points the controls at a
 * state and can be called again for another one. Changes leave through modified(), after the
 * linked colours have been derived where that applies. A background change leads to
 * applyAutoColors() while the link is ticked, whereas a border or gradient change is compared with
 * the derived colours and may untick the link. The picture kind is stored in the state first and
 * then read back by refreshPictoType() to choose the page.
 */
#include "StateButtonWidget.h"

#include "CheckBox.h"
#include "ComponentItems/Button/AutoButtonColors.h"
#include "ComponentItems/Button/StateButtonProperty.h"
#include "ComponentItems/Forms/ResponsiveTrVoIntWidget.h"
#include "ControlBinder.h"
#include "Controls/Color/ColorPicker.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "Controls/Image/Core/SvgImageRefButton.h"
#include "Controls/StackedWidget/StackedWidget.h"
#include "LogRecord.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const int BACKGROUND_PICKER_SIDE = 45;
const int BORDER_PICKER_SIDE = 20;
const int GRADIENT_PICKER_SIDE = 25;
const int PICTURE_SIDE = 55;
const int SECTION_SPACING = 10;
const int PICTO_TITLE_SPACING = 5;
const int PERCENT_COMBO_MIN_WIDTH = 70;

// Whether the two colours differ in their RGBA value.
bool differs(const WColorRGBA &chosen, const WColorRGBA &derived)
{
    // The comparison uses 8 bits per channel with alpha included, so two colours that differ only
    // in finer precision or in colour model (RGB against HSV) count as equal, while a different
    // opacity does not.
    return chosen.color().rgba() != derived.color().rgba();
}

} // namespace

StateButtonWidget::StateButtonWidget(QWidget *parent, int flags)
    : QWidget(parent)
    , mBackground(new ColorPicker(this, ColorPickerOptions(0)))
    , mLinked(new CheckBox(this))
    , mBorder(new ColorPicker(this, ColorPickerOptions(0)))
    , mSecondaryBorder(new ColorPicker(this, ColorPickerOptions(0)))
    , mGradient(new ColorPicker(this, ColorPickerOptions(0)))
    , mTextColor(new ColorPicker(this, ColorPickerOptions(0)))
{
    // This layout must be installed before the build functions run: they fetch it through layout()
    // and cast it to QVBoxLayout. The order of the calls is the order of the sections from top to
    // bottom.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildColorGrid();
    buildTextGrid(flags);
    // The flags are bits and can be combined: 3 gives both the underline row and the picture
    // section, 0 gives neither. The controls of an omitted section stay null, which the other
    // methods test.
    if (flags & PICTO_SECTION)
        buildPictoSection();
    layout->addSpacing(SECTION_SPACING);

    // The state holds the chosen colour before the pickers announce it, so
    // the derived colours are computed from it before anyone is told.
    connect(mBackground, &ColorPicker::modified, this, &StateButtonWidget::onMainColorChange);
    for (ColorPicker *picker : {mBorder, mSecondaryBorder, mGradient})
        connect(picker, &ColorPicker::modified, this, &StateButtonWidget::onSecondaryColorChange);
    // Slots of one signal run in the order they were connected, so this relay must stay below the
    // two connections above. A linked background change is thus announced by applyAutoColors() and
    // then again from here. The text colour has no other slot because nothing is derived from it
    // or for it.
    for (ColorPicker *picker : {mBackground, mBorder, mSecondaryBorder, mGradient, mTextColor})
        connect(picker, &ColorPicker::modified, this, &StateButtonWidget::modified);
}

void StateButtonWidget::buildColorGrid()
{
    auto *grid = new QGridLayout;
    mBackground->setFixedSize(BACKGROUND_PICKER_SIDE, BACKGROUND_PICKER_SIDE);
    mBackground->setToolTip(tr("Background"));
    auto *background = new QHBoxLayout;
    background->addWidget(mBackground);
    background->addWidget(mLinked);
    grid->addLayout(background, 0, 0);

    mBorder->setFixedSize(BORDER_PICKER_SIDE, BORDER_PICKER_SIDE);
    mBorder->setToolTip(tr("Border"));
    mSecondaryBorder->setFixedSize(BORDER_PICKER_SIDE, BORDER_PICKER_SIDE);
    mSecondaryBorder->setToolTip(tr("Secondary Border"));
    auto *borders = new QVBoxLayout;
    borders->addWidget(mBorder, 0, Qt::AlignHCenter);
    borders->addWidget(mSecondaryBorder, 0, Qt::AlignHCenter);
    grid->addLayout(borders, 0, 1);

    mGradient->setFixedSize(GRADIENT_PICKER_SIDE, GRADIENT_PICKER_SIDE);
    mGradient->setToolTip(tr("Gradient"));
    grid->addWidget(mGradient, 0, 2, Qt::AlignHCenter);
    static_cast<QVBoxLayout *>(layout())->addLayout(grid);
}

void StateButtonWidget::buildTextGrid(int flags)
{
    auto *grid = new QGridLayout;
    grid->setSpacing(SECTION_SPACING);
    grid->addWidget(new QLabel(tr("Text color"), this), 0, 0, Qt::AlignLeft);
    grid->addWidget(mTextColor, 0, 1, Qt::AlignLeft);
    if (flags & UNDERLINE_ROW) {
        mUnderlined = new CheckBox(this);
        grid->addWidget(new QLabel(tr("Underlined"), this), 1, 0, Qt::AlignLeft);
        grid->addWidget(mUnderlined, 1, 1, Qt::AlignLeft);
    }
    auto *row = new QHBoxLayout;
    row->addLayout(grid);
    row->addStretch();
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

void StateButtonWidget::buildPictoSection()
{
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->addSpacing(PICTO_TITLE_SPACING);
    layout->addWidget(new QLabel(tr("Picto properties"), this));
    layout->addSpacing(PICTO_TITLE_SPACING);

    mPictoType = new QComboBox(this);
    // The kind travels as item data, so the slot reads the kind itself and does not depend on the
    // position in the list.
    mPictoType->addItem(tr("Fichier image"), StateButtonProperty::PICTO_IMAGE);
    mPictoType->addItem(tr("Vector image"), StateButtonProperty::PICTO_VECTOR);
    layout->addWidget(mPictoType);

    // One page per picture kind, in the order of the kinds.
    mPictoPages = new StackedWidget(this);
    mImagePicker = new ImagePicker(mPictoPages, {});
    mImagePicker->setRemoveButtonVisible(true);
    mImagePicker->setPickerSize(PICTURE_SIDE);
    mImagePicker->setEdgeSpacing(ImagePicker::LeftEdge);
    mPictoPages->addWidget(mImagePicker);
    mSvgButton = new SvgImageRefButton(mPictoPages);
    mSvgButton->setButtonSize(PICTURE_SIDE);
    mPictoPages->addWidget(mSvgButton);
    layout->addWidget(mPictoPages);

    mPictoSizeResp = new ResponsiveTrVoIntWidget(this);
    mPictoSizeResp->setDefaultValue(StateButtonProperty::DEFAULT_PICTO_SIZE);
    mPictoSizeResp->setRange(StateButtonProperty::PICTO_SIZE_RANGE.bottom(),
                             StateButtonProperty::PICTO_SIZE_RANGE.top());
    layout->addWidget(mPictoSizeResp);

    mPictoPercent = new QComboBox(this);
    // The steps count from the lower bound, so the upper bound is offered only if it lies a
    // multiple of 5 above it. The number is kept as item data next to its text with the percent
    // sign.
    for (int percent = StateButtonProperty::PICTO_PERCENT_RANGE.bottom();
         percent <= StateButtonProperty::PICTO_PERCENT_RANGE.top(); percent += 5)
        mPictoPercent->addItem(QStringLiteral("%1%").arg(percent), percent);
    mPictoPercent->setMinimumWidth(PERCENT_COMBO_MIN_WIDTH);
    auto *percentRow = new QHBoxLayout;
    percentRow->addWidget(mPictoPercent);
    percentRow->addStretch();
    layout->addLayout(percentRow);

    // Connected once the items are in: adding the first item to an empty combo box moves its index
    // from -1 to 0, which would already call the slot. The percent combo box is missing here
    // because setState() connects it after its binding.
    connect(mPictoType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &StateButtonWidget::onTypeIconImageModify);
    connect(mImagePicker, &ImagePicker::modified, this, &StateButtonWidget::onImageModify);
    connect(mSvgButton, &SvgImageRefButton::modified, this, &StateButtonWidget::onSvgModify);
    connect(mPictoSizeResp, &ResponsiveTrVoIntWidget::modified, this, &StateButtonWidget::modified);
}

void StateButtonWidget::setState(int *renderingType, StateButtonProperty *state)
{
    // A null argument leaves the earlier binding untouched, so the controls go on editing the
    // previous state.
    if (!renderingType || !state) {
        LOG_RECORD(LogRecord::Invariant) << "StateButtonWidget: no state to edit";
        return;
    }
    // Both pointers are kept and the controls are given addresses inside the state, so the two
    // objects must outlive the binding.
    mRenderingType = renderingType;
    mState = state;
    mBackground->bindWColor(&state->backgroundColor());
    mBorder->bindWColor(&state->firstBorderColor());
    mSecondaryBorder->bindWColor(&state->secondBorderColor());
    mGradient->bindWColor(&state->gradientColor());
    mTextColor->bindWColor(&state->textColor());

    // A binding writes the control's changes into the state; the slots that
    // announce them are connected after it, so they find the new value stored.
    ControlBinder::bind(mLinked, &state->linked());
    // Without this, each further call of setState() would add one more connection, and a single
    // click would run the slot several times. Connecting again also moves the slot behind the
    // binding just made. Connections from the control to other receivers are not touched.
    disconnect(mLinked, &QAbstractButton::toggled, this, nullptr);
    connect(mLinked, &QAbstractButton::toggled, this, &StateButtonWidget::onToggledDependColorBg);
    if (mUnderlined) {
        ControlBinder::bind(mUnderlined, &state->textUnderlined());
        disconnect(mUnderlined, &QAbstractButton::toggled, this, nullptr);
        connect(mUnderlined, &QAbstractButton::toggled, this, &StateButtonWidget::modified);
    }
    // The picture controls are created together, so testing one of them covers them all.
    if (mPictoType) {
        mImagePicker->bindImage(&state->picto());
        mSvgButton->setSvgImageRef(&state->svgPicto());
        ControlBinder::bind(mPictoPercent, &state->pictoSize());
        disconnect(mPictoPercent, QOverload<int>::of(&QComboBox::currentIndexChanged), this, nullptr);
        connect(mPictoPercent, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &StateButtonWidget::modified);
        mPictoSizeResp->setResponsiveValue(&state->pictoSizeResp());
    }
    // Comes last because it reads the kind from mState, which must already be the new state.
    refreshPictoType();
}

void StateButtonWidget::refreshPictoType()
{
    if (!mPictoType || !mState)
        return;
    const int type = mState->pictoType();
    // The pages were added in the order of the kinds.
    if (type == StateButtonProperty::PICTO_IMAGE || type == StateButtonProperty::PICTO_VECTOR)
        mPictoPages->setCurrentIndex(type);
    // Unblocked, the new selection would call onTypeIconImageModify() and be announced as a change
    // by the user. Putting back the previous blocking state, not simply false, respects a caller
    // that had blocked the combo box already.
    const bool wasBlocked = mPictoType->blockSignals(true);
    mPictoType->setCurrentIndex(mPictoType->findData(type));
    mPictoType->blockSignals(wasBlocked);
}

void StateButtonWidget::setResponsivePictoSize(bool responsive)
{
    if (!mPictoType)
        return;
    mPictoPercent->setVisible(!responsive);
    mPictoSizeResp->setVisible(responsive);
    if (!responsive) {
        mSvgButton->hide();
        mPictoType->hide();
    }
}

void StateButtonWidget::setGradientEnabled(bool enabled)
{
    mGradient->setEnabled(enabled);
}

void StateButtonWidget::onMainColorChange()
{
    if (mLinked->isChecked())
        applyAutoColors();
}

void StateButtonWidget::onToggledDependColorBg(bool linked)
{
    // Unticking recomputes nothing: the colours stay as they are and can be edited from there.
    if (linked)
        applyAutoColors();
    emit modified();
}

void StateButtonWidget::applyAutoColors()
{
    // No colour can be derived before setState() has supplied the rendering type.
    if (!mRenderingType)
        return;
    AutoButtonColors colors;
    colors.compute(*mRenderingType, mBackground->wcolor());
    // Only these three colours are derived from the background; the text colour is left alone.
    mBorder->setWColor(colors.firstBorder);
    mSecondaryBorder->setWColor(colors.secondBorder);
    mGradient->setWColor(colors.gradient);
    emit modified();
}

void StateButtonWidget::onSecondaryColorChange()
{
    if (!mLinked->isChecked() || !mRenderingType)
        return;
    // The expected colours are computed afresh from the present background and rendering type, and
    // the link survives only if all three pickers match them. Unticking it fires toggled, so
    // onToggledDependColorBg(false) announces the change without deriving anything, and the colour
    // chosen by hand remains.
    AutoButtonColors colors;
    colors.compute(*mRenderingType, mBackground->wcolor());
    if (differs(mBorder->wcolor(), colors.firstBorder) || differs(mSecondaryBorder->wcolor(), colors.secondBorder) ||
        differs(mGradient->wcolor(), colors.gradient))
        mLinked->setChecked(false);
}

void StateButtonWidget::onToggled(bool enabled)
{
    // The accessor returns a reference, so this assignment writes into the state itself. The
    // signal goes out even when no state is bound.
    if (mState)
        mState->enabled() = enabled;
    emit modified();
}

void StateButtonWidget::onImageModify()
{
    emit modified();
}

void StateButtonWidget::onSvgModify()
{
    emit modified();
}

void StateButtonWidget::onTypeIconImageModify()
{
    if (!mState)
        return;
    // Must precede refreshPictoType(), which takes the kind from the state and would otherwise
    // select the old one again.
    mState->pictoType() = mPictoType->currentData().toInt();
    refreshPictoType();
    emit modified();
}
