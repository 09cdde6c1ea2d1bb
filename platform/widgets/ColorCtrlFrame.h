#pragma once

#include <QColor>
#include <QFrame>

class QLineEdit;

// A hexadecimal colour field: "#rrggbb" for an opaque colour, "#rrggbbaa"
// with alpha. It accepts 3, 6 or 8 hexadecimal digits, "#" optional; a text
// that is no colour turns red and keeps the former colour.
class ColorCtrlFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ColorCtrlFrame(QWidget *parent = nullptr);

    QColor color() const { return mColor; }
    // Shows the colour; emits nothing.
    void setColor(const QColor &color);
    QLineEdit *lineEdit() const { return mLineEdit; }

    // The text of a colour in the field's notation; empty for an invalid one.
    static QString colorToHexa(const QColor &color);
    // The colour of a text in the field's notation; invalid when it is none.
    static QColor hexaToColor(const QString &text);

signals:
    // A colour typed and confirmed by the user.
    void colorEdited(const QColor &color);

private:
    void onEditingFinished();
    void onTextEdited(const QString &text);
    void showValidity(bool valid);

    QLineEdit *mLineEdit;
    QColor mColor;
};
