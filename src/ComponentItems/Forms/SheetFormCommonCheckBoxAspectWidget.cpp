/*
 * Extends the line edit tab with a checkable box of three colour pickers, and points the inherited
 * font control at the form's check style. The base class drives the loading: it finds the form and
 * calls bindStyle(), which here binds the font first and then the box and the pickers. From then
 * on the controls write into the style in place, and onModifyAllInputs() records the change on the
 * form.
 */
#include "SheetFormCommonCheckBoxAspectWidget.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "ControlBinder.h"
#include "Controls/Color/ColorPicker.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const int BOX_GAP = 20;
const int PICKER_GAP = 10;
} // namespace

SheetFormCommonCheckBoxAspectWidget::SheetFormCommonCheckBoxAspectWidget(QWidget *parent)
    : SheetFormCommonLineEditAspectWidget(parent), mCustomColors(new QGroupBox(tr("Custom colors"), this))
{
    contentLayout()->addSpacing(BOX_GAP);
    mCustomColors->setCheckable(true);
    // The box needs its layout before the first addColorRow(), which casts and uses it without a
    // test.
    mCustomColors->setLayout(new QVBoxLayout);
    mMain = addColorRow(tr("Control Principal color"));
    mSecondary = addColorRow(tr("Control Secondary color"));
    mBackground = addColorRow(tr("Control Bg color"));
    contentLayout()->addWidget(mCustomColors);
}

ColorPicker *SheetFormCommonCheckBoxAspectWidget::addColorRow(const QString &text)
{
    auto *row = new QVBoxLayout;
    auto *label = new QLabel(text, mCustomColors);
    label->setWordWrap(true);
    row->addWidget(label);
    row->addSpacing(PICKER_GAP);
    auto *picker = new ColorPicker(mCustomColors);
    row->addWidget(picker);
    static_cast<QVBoxLayout *>(mCustomColors->layout())->addLayout(row);
    return picker;
}

CommonForm_LineEdit_StyleDatas &SheetFormCommonCheckBoxAspectWidget::editedStyle(DataItemForm *form) const
{
    // The check style is also a line edit style, so the base class can bind its font, size and
    // colour without knowing about the extra colours.
    return form->inputStyles().checkStyle();
}

void SheetFormCommonCheckBoxAspectWidget::bindStyle(DataItemForm *form)
{
    SheetFormCommonLineEditAspectWidget::bindStyle(form);
    CommonForm_Check_StyleDatas &style = form->inputStyles().checkStyle();
    // Announced after the binder wrote the state into the style.
    disconnect(mCustomColors, &QGroupBox::toggled, this,
               &SheetFormCommonCheckBoxAspectWidget::onModifyAllInputs);
    // Qt calls slots in the order they were connected, hence the disconnect before and the connect
    // after: left in place, the old connection would run ahead of the new binding on the next
    // load.
    ControlBinder::bind(mCustomColors, &style.customColors());
    connect(mCustomColors, &QGroupBox::toggled, this,
            &SheetFormCommonCheckBoxAspectWidget::onModifyAllInputs);
    const QList<QPair<ColorPicker *, WColorRGBA *>> pickers{{mMain, &style.mainColor()},
                                                            {mSecondary, &style.secondaryColor()},
                                                            {mBackground, &style.backgroundColor()}};
    for (const auto &picker : pickers) {
        picker.first->bindWColor(picker.second);
        // bindStyle() runs again at each load with a form; the unique connection keeps one change
        // from being recorded several times.
        connect(picker.first, &ColorPicker::modified, this,
                &SheetFormCommonCheckBoxAspectWidget::onModifyAllInputs, Qt::UniqueConnection);
    }
}

void SheetFormCommonCheckBoxAspectWidget::onModifyAllInputs()
{
    onModifyForm();
}
