#pragma once

#include "Controls/Color/ColorPickerOptions.h"
#include "Properties/WGradient.h"

#include <QWidget>

class ColorPicker;
class GradiantEditorWidget;

// A gradient of a component's data edited in place: a picker for each of
// its two colours beside a square in which the user drags its two points.
// Until bound, the control edits a gradient of its own.
class GradientCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit GradientCtrl(QWidget *parent = nullptr,
                          const ColorPickerOptions &options = ColorPickerOptions());

    // Edits the given gradient from now on (not owned; null binds the
    // control's own gradient), without any signal.
    void bindGradient(WGradient *gradient);
    WGradient *gradient() const { return mBound; }
    ColorPicker *firstPicker() const { return mFirstPicker; }
    ColorPicker *secondPicker() const { return mSecondPicker; }
    GradiantEditorWidget *editorView() const { return mEditor; }

signals:
    void modified();

private:
    WGradient mOwnGradient;
    WGradient *mBound = nullptr;
    ColorPicker *mFirstPicker;
    ColorPicker *mSecondPicker;
    GradiantEditorWidget *mEditor;
};
