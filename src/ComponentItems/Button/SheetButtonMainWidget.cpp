#include "SheetButtonMainWidget.h"

#include "ComponentItems/Button/DataItemButtonV2.h"
#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ControlBinder.h"
#include "Controls/StateButton/StateButtonBox.h"
#include "Controls/StateButton/StateButtonWidget.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Inspector/Effects/CornerWidget.h"
#include "Inspector/Effects/ShadowGroupBox.h"
#include "LineEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QVBoxLayout>

namespace {

const int MARGIN_MAX = 200;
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
    for (int type : {BUTTON_RENDERING_GRADIENT, BUTTON_RENDERING_UNIFORM, BUTTON_RENDERING_GLOSSY})
        mType->addItem(ButtonCoreDatas::renderingTypeLabel(type), type);
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(mType);
    typeRow->addStretch();
    contentLayout()->addLayout(typeRow);
    connect(mType, qOverload<int>(&QComboBox::activated), this, &SheetButtonMainWidget::onModifyTypeButton);

    contentLayout()->addWidget(mFont);
    connect(mFont, &TextFontPropertyWidget::modified, this, &SheetButtonMainWidget::onModifyElement);
    connect(mFont->fontSizeCombo(), qOverload<int>(&QComboBox::activated), this,
            &SheetButtonMainWidget::onModifyResponsiveDatas);

    addSpacing();
    QGridLayout *grid = addGridLayout();
    addGridRow(grid, tr("Corner"), mCorner);
    connect(mCorner, &CornerWidget::modified, this, &SheetButtonMainWidget::onModifyElement);
    mMargin->setValidator(new QIntValidator(0, MARGIN_MAX, mMargin));
    mMargin->setMaxLength(MARGIN_MAX_LENGTH);
    mMargin->setSuffixe(QStringLiteral("px"));
    mMargin->setMaximumWidth(MARGIN_EDIT_WIDTH);
    addGridRow(grid, QStringLiteral("Margin"), mMargin);
    connect(mMargin, &QLineEdit::textChanged, this, &SheetButtonMainWidget::onModifyResponsiveDatas);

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
    if (auto *button = dynamic_cast<DataItemButtonV2 *>(editedDataItem()))
        return &button->core();
    return nullptr;
}

void SheetButtonMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    setDeprecatedWarningVisible(false);
    ButtonCoreDatas *core = buttonCore();
    if (!core)
        return;
    ControlBinder::bind(mType, &core->renderingType());
    core->radius().setEnabled(true);
    mCorner->bindProperty(&core->radius());
    mFont->setProperty(&core->textStyle());
    mFont->setResponsiveFontSize(&core->respValues().fontSize());
    mNormal->setState(&core->renderingType(), &core->normalState());
    mNormal->setResponsivePictoSize(true);
    mOver->setState(&core->renderingType(), &core->overState());
    mShadow->bindProperty(&core->shadow());
    mMargin->setTextMuted(QString::number(core->marginH()));
}

void SheetButtonMainWidget::onModifyResponsiveDatas()
{
    ButtonCoreDatas *core = buttonCore();
    if (!core)
        return;
    // The validator lets a number above the range be typed on its way to
    // another one: it is not stored. An empty margin is none.
    if (mMargin->text().isEmpty())
        core->marginH() = 0;
    else if (mMargin->hasAcceptableInput())
        core->marginH() = mMargin->text().toInt();
    onModifyElement();
}

void SheetButtonMainWidget::onModifyTypeButton()
{
    ButtonCoreDatas *core = buttonCore();
    if (!core)
        return;
    // Stored here, whatever the order in which the combo's binding writes
    // it: the linked colours are derived for the new type.
    core->renderingType() = mType->currentData().toInt();
    mNormal->onMainColorChange();
    mOver->stateWidget()->onMainColorChange();
    onModifyElement();
}
