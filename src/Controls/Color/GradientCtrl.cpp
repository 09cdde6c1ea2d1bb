/*
 * Lays out two colour pickers beside the point editor and points all three at one WGradient, so
 * that they work on the same object. A picker's change first refreshes the editor and is then
 * passed on as modified(); a change in the editor is passed on directly.
 */
#include "GradientCtrl.h"

#include "Controls/Color/ColorPicker.h"
#include "Controls/GradientEditor/GradiantEditorWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

GradientCtrl::GradientCtrl(QWidget *parent, const ColorPickerOptions &options)
    : QWidget(parent)
    , mFirstPicker(new ColorPicker(this, options))
    , mSecondPicker(new ColorPicker(this, options))
    , mEditor(new GradiantEditorWidget(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pickers = new QVBoxLayout;
    for (ColorPicker *picker : {mFirstPicker, mSecondPicker}) {
        picker->setFixedSize(40, 40);
        pickers->addWidget(picker);
        // Connected before the forwarding below: slots run in the order of connection, so the
        // editor is up to date when listeners of modified() run.
        connect(picker, &ColorPickerButton::modified, mEditor, &GradiantEditorWidget::updateColors);
        connect(picker, &ColorPickerButton::modified, this, &GradientCtrl::modified);
    }
    layout->addLayout(pickers);
    auto *editor = new QVBoxLayout;
    editor->addStretch();
    mEditor->setFixedSize(60, 60);
    editor->addWidget(mEditor);
    editor->addStretch();
    layout->addLayout(editor);
    setFixedHeight(110);
    connect(mEditor, &GradiantEditorWidget::modified, this, &GradientCtrl::modified);
    bindGradient(&mOwnGradient);
}

void GradientCtrl::bindGradient(WGradient *gradient)
{
    mBound = gradient ? gradient : &mOwnGradient;
    // The pickers keep pointers into the gradient, which must therefore stay alive until another
    // gradient, or null, is bound.
    mFirstPicker->bindWColor(&mBound->firstColor());
    mSecondPicker->bindWColor(&mBound->secondColor());
    mEditor->setGradient(mBound);
    mEditor->show();
    mSecondPicker->show();
}
