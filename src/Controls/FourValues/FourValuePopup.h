#pragma once

#include <QList>
#include <QWidget>

class ColorPicker;
class LineEditFourValue;
class NumberLineEdit;

// The popup of a four-value editor: one number field (and, when the editor
// shows colours, one colour picker) per side or per corner, drawn around a
// frame. Every edit goes straight back to the editor. Child of its editor.
class FourValuePopup : public QWidget
{
    Q_OBJECT
public:
    explicit FourValuePopup(LineEditFourValue *owner);

    // Fills the fields from the editor's entries and shows the popup.
    void loadAndShow();
    NumberLineEdit *field(int index) const { return mFields.at(index); }
    // Null when the editor shows no colours.
    ColorPicker *picker(int index) const { return mPickers.value(index); }
    // The frame on whose sides or corners the fields sit.
    QRect innerRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The value or the colour of one side or corner was edited.
    void updateValue(int side);
    void updateColor(int side);
    void layoutFields();

    LineEditFourValue *mOwner;
    QList<NumberLineEdit *> mFields;
    QList<ColorPicker *> mPickers;
};
