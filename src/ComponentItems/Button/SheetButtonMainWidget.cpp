/*
 * Edits the look of the selected button, either a classic button or a component that holds a
 * button core. Loading hands the controls the addresses of the selected object's fields, so one
 * set of controls serves both kinds. The margin is instead copied to and from its field, which
 * storedMargin() finds for either kind. It is stored while the user types, so the value held
 * before the typing is kept for a refusal. Changes end in a call that reports the element as
 * modified.
 */
#include "SheetButtonMainWidget.h"

#include "ComponentItems/Button/ButtonCoreDatas.h"
#include "ComponentItems/Button/DataItemButton.h"
#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ControlBinder.h"
#include "Controls/StateButton/StateButtonBox.h"
#include "Controls/StateButton/StateButtonWidget.h"
#include "GeneralGui/EditorUiStyle.h"
#include "InputValidator.h"
#include "Inspector/Effects/CornerWidget.h"
#include "Inspector/Effects/ShadowGroupBox.h"
#include "LineEdit.h"
#include "NumberTyping.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const int MARGIN_MAX_LENGTH = 3;
const int MARGIN_EDIT_WIDTH = 60;

} // namespace

SheetButtonMainWidget::SheetButtonMainWidget(QWidget *parent)
    : SheetWidget(parent)
    , mType(new QComboBox(this))
    , mFont(new TextFontPropertyWidget(this))
    , mCorner(new CornerWidget(this))
    , mMargin(new LineEdit(this))
    , mNormal(
          new StateButtonWidget(this, StateButtonWidget::PICTO_SECTION | StateButtonWidget::UNDERLINE_ROW))
    , mOver(new StateButtonBox(tr("Over state"), this))
    , mShadow(new ShadowGroupBox(this))
{
    addSectionLabel(tr("Type button"));
    EditorUiStyle::applyControlStyle(mType);
    // The type travels as the item's data, so currentData() gives the rendering type whatever the
    // row order.
    for (int type : {BUTTON_RENDERING_GRADIENT, BUTTON_RENDERING_UNIFORM, BUTTON_RENDERING_GLOSSY})
        mType->addItem(ButtonCoreDatas::renderingTypeLabel(type), type);
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(mType);
    typeRow->addStretch();
    contentLayout()->addLayout(typeRow);
    // The activated signal comes from a user's choice only; setting the combo's index while
    // loading does not run the slot.
    connect(mType, qOverload<int>(&QComboBox::activated), this, &SheetButtonMainWidget::onModifyTypeButton);

    contentLayout()->addWidget(mFont);
    connect(mFont, &TextFontPropertyWidget::modified, this, &SheetButtonMainWidget::onModifyElement);
    connect(mFont, &TextFontPropertyWidget::fontSizeChosen, this,
            &SheetButtonMainWidget::onModifyResponsiveDatas);

    addSpacing();
    QGridLayout *grid = addGridLayout();
    addGridRow(grid, tr("Corner"), mCorner);
    connect(mCorner, &CornerWidget::modified, this, &SheetButtonMainWidget::onModifyElement);
    mMargin->setSuffixe(QStringLiteral("px"));
    InputValidator::liveValidator(mMargin,
                                  InputValidator::intValidator(ButtonCoreDatas::MARGIN_RANGE.bottom(),
                                                               ButtonCoreDatas::MARGIN_RANGE.top(), mMargin));
    mMargin->setMaxLength(MARGIN_MAX_LENGTH);
    mMargin->setMaximumWidth(MARGIN_EDIT_WIDTH);
    addGridRow(grid, QStringLiteral("Margin"), mMargin);
    // Runs on each change of the text, so a half-typed margin is already stored;
    // followMarginTyping() exists to undo that.
    connect(mMargin, &QLineEdit::textChanged, this, &SheetButtonMainWidget::onModifyResponsiveDatas);
    followMarginTyping();

    addSpacing();
    contentLayout()->addWidget(mNormal);
    connect(mNormal, &StateButtonWidget::modified, this, &SheetButtonMainWidget::onModifyElementWithHTML);
    contentLayout()->addWidget(mOver);
    connect(mOver, &StateButtonBox::modified, this, &SheetButtonMainWidget::onModifyElement);
    contentLayout()->addWidget(mShadow);
    connect(mShadow, &ShadowGroupBox::modified, this, &SheetButtonMainWidget::onModifyElement);
    finishLayout();
}

ButtonCoreDatas *SheetButtonMainWidget::buttonCore() const
{
    DataItemBase *component = editedDataItem();
    return component ? component->buttonCore() : nullptr;
}

DataItemButton *SheetButtonMainWidget::classicButton() const
{
    // Null when nothing is selected or the component is of another type; the other methods use
    // this test to tell the two kinds apart.
    return dynamic_cast<DataItemButton *>(editedDataItem());
}

void SheetButtonMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    onLoadResponsiveDatas();
    // Hidden first and shown again only in the classic branch, so the warning does not linger from
    // an earlier selection.
    setDeprecatedWarningVisible(false);
    if (DataItemButton *button = classicButton()) {
        bindLook(&button->renderingType(), &button->radius(), &button->textStyle(), &button->normalState(),
                 &button->overState(), &button->shadow());
        setDeprecatedWarningVisible(true);
        mNormal->setResponsivePictoSize(false);
        enableGradientFor(button->renderingType());
        return;
    }
    ButtonCoreDatas *core = buttonCore();
    if (!core)
        return;
    bindLook(&core->renderingType(), &core->radius(), &core->textStyle(), &core->normalState(),
             &core->overState(), &core->shadow());
    // The core's font size is handed over by address, whereas a classic button's is copied in
    // onLoadResponsiveDatas() and written back by onModifyResponsiveDatas().
    mFont->setResponsiveFontSize(&core->respValues().fontSize());
    mNormal->setResponsivePictoSize(true);
    mMargin->setTextMuted(QString::number(core->marginH()));
}

// Takes addresses rather than one button type, since the classic button and the core share no type
// here. The fields have to outlive their use by the controls. Both state widgets also get the
// rendering type's address, so they see a new type as soon as it is stored.
void SheetButtonMainWidget::bindLook(int *renderingType, CornerProperty *radius,
                                     SimpleTextStyleProperty *text, StateButtonProperty *normal,
                                     StateButtonProperty *over, ShadowProperty *shadow)
{
    ControlBinder::bind(mType, renderingType);
    // Switches the corners on in the selected button itself, before the control is bound to them.
    radius->setEnabled(true);
    mCorner->bindProperty(radius);
    mFont->setProperty(text);
    mNormal->setState(renderingType, normal);
    mOver->setState(renderingType, over);
    mShadow->bindProperty(shadow);
}

void SheetButtonMainWidget::enableGradientFor(int renderingType)
{
    mNormal->setGradientEnabled(renderingType == BUTTON_RENDERING_GLOSSY ||
                                renderingType == BUTTON_RENDERING_GRADIENT);
}

void SheetButtonMainWidget::onLoadResponsiveDatas()
{
    DataResponsiveButton *record = classicButtonRecord();
    // Also the way out for a component with a core, whose font size and margin are set in
    // loadFromSelection().
    if (!record)
        return;
    // Setting the size could otherwise emit fontSizeChosen and run onModifyResponsiveDatas(),
    // which would store the margin still displayed from the previous screen into this record.
    const QSignalBlocker blockFont(mFont);
    mFont->setFontSize(record->fontSize());
    mMargin->setTextMuted(QString::number(record->marginH()));
}

// The margin a user typed: none when empty; false when the field refuses
// the text.
bool SheetButtonMainWidget::typedMargin(int *margin) const
{
    // Clearing the field counts as a margin of 0, not as a refused text.
    if (mMargin->text().isEmpty()) {
        *margin = 0;
        return true;
    }
    return InputValidator::readWholeNumber(mMargin->text(), ButtonCoreDatas::MARGIN_RANGE, margin);
}

DataResponsiveButton *SheetButtonMainWidget::classicButtonRecord() const
{
    DataItemButton *button = classicButton();
    return button ? button->buttonRecord(ScreenKey(screenKey().screen(), false)) : nullptr;
}

int *SheetButtonMainWidget::storedMargin() const
{
    // The kind is decided before the record is looked up: a classic button without a record for
    // this screen gives null and does not fall through to the core.
    if (classicButton()) {
        DataResponsiveButton *record = classicButtonRecord();
        return record ? &record->marginH() : nullptr;
    }
    ButtonCoreDatas *core = buttonCore();
    return core ? &core->marginH() : nullptr;
}

void SheetButtonMainWidget::followMarginTyping()
{
    // The callback answers whether the text is refused, hence the negation; the parsed margin
    // itself is dropped.
    auto *typing = new NumberTyping(mMargin, [this](const QString &) {
        int margin = 0;
        return !typedMargin(&margin);
    });
    // Example: with 5 stored when typing begins, an accepted intermediate value replaces it at
    // once; a refusal then writes 5 back and reports the change.
    connect(typing, &NumberTyping::began, this, [this] {
        const int *stored = storedMargin();
        mMarginBeforeTyping = stored ? *stored : 0;
    });
    connect(typing, &NumberTyping::refused, this, [this] {
        // The field is looked up again instead of keeping the pointer from the start of the
        // typing. If it already holds the earlier margin, there is nothing to undo or report.
        int *stored = storedMargin();
        if (!stored || *stored == mMarginBeforeTyping)
            return;
        *stored = mMarginBeforeTyping;
        onModifyElement();
    });
}

void SheetButtonMainWidget::onModifyResponsiveDatas()
{
    // Serves both the font size and the margin signals, so it stores both values whichever one
    // changed.
    if (classicButton()) {
        if (DataResponsiveButton *record = classicButtonRecord())
            record->fontSize() = mFont->fontSize();
    }
    int margin = 0;
    int *stored = storedMargin();
    // A refused text leaves the stored margin alone, but the change is still reported because the
    // font size may be what changed.
    if (stored && typedMargin(&margin))
        *stored = margin;
    onModifyElement();
}

void SheetButtonMainWidget::onModifyTypeButton()
{
    // Stored here, whatever the order in which the combo's binding writes
    // it: the linked colours are derived for the new type.
    const int type = mType->currentData().toInt();
    if (DataItemButton *button = classicButton()) {
        button->renderingType() = type;
        enableGradientFor(type);
    } else if (ButtonCoreDatas *core = buttonCore()) {
        core->renderingType() = type;
    } else {
        // Without a button there are no colours to derive and no change to report.
        return;
    }
    // Both state widgets were given the address of the type in bindLook(), so the new type has to
    // be stored before these calls.
    mNormal->onMainColorChange();
    mOver->stateWidget()->onMainColorChange();
    onModifyElement();
}
