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

    // The window's copy, cut, paste and delete shortcuts ask this first: when
    // the focus is in such a field, the operation (0 copy, 1 cut, 2 paste,
    // 3 delete) is done on the field's own text and the answer is true, so
    // that the shortcut leaves the page's components alone.
    static bool hackFixShortcutEditHexa(int op);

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
