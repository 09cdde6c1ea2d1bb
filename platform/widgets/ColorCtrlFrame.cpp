/*
 * Converts between colours and hexadecimal text, and keeps the last accepted colour. Typing only
 * changes the text's colour through showValidity; the end of the edit parses the text again,
 * stores a valid new colour and then emits it. A colour set by the program takes neither path,
 * since QLineEdit::setText emits neither textEdited nor editingFinished.
 */
#include "ColorCtrlFrame.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

ColorCtrlFrame::ColorCtrlFrame(QWidget *parent) : QFrame(parent), mLineEdit(new QLineEdit(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Hexadecimal"), this));
    // Room for "#" and eight digits.
    mLineEdit->setMaxLength(9);
    mLineEdit->setPlaceholderText(QStringLiteral("#rrggbbaa"));
    layout->addWidget(mLineEdit);
    layout->addStretch();
    connect(mLineEdit, &QLineEdit::editingFinished, this, &ColorCtrlFrame::onEditingFinished);
    connect(mLineEdit, &QLineEdit::textEdited, this, &ColorCtrlFrame::onTextEdited);
}

void ColorCtrlFrame::setColor(const QColor &color)
{
    mColor = color;
    mLineEdit->setText(colorToHexa(color));
    showValidity(true);
}

QString ColorCtrlFrame::colorToHexa(const QColor &color)
{
    if (!color.isValid())
        return QString();
    QString text = color.name(QColor::HexRgb);
    // Padded to two digits: alpha 5 gives "05". A single digit would make seven in all, which
    // hexaToColor refuses.
    if (color.alpha() != 255)
        text += QStringLiteral("%1").arg(color.alpha(), 2, 16, QLatin1Char('0'));
    return text;
}

QColor ColorCtrlFrame::hexaToColor(const QString &text)
{
    static const QRegularExpression hexa(
        QStringLiteral("^#?([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    const QRegularExpressionMatch match = hexa.match(text.trimmed());
    if (!match.hasMatch())
        return QColor();
    QString digits = match.captured(1);
    // Each digit is doubled: "f80" becomes "ff8800".
    if (digits.size() == 3)
        digits = QString(digits[0]) + digits[0] + digits[1] + digits[1] + digits[2] + digits[2];
    // QColor reads eight digits with alpha first, while this notation has it last, so alpha is set
    // apart: "#ff000080" is red with alpha 128.
    QColor color(QLatin1Char('#') + digits.left(6));
    if (digits.size() == 8)
        color.setAlpha(digits.mid(6, 2).toInt(nullptr, 16));
    return color;
}

void ColorCtrlFrame::onTextEdited(const QString &text)
{
    showValidity(hexaToColor(text).isValid());
}

void ColorCtrlFrame::onEditingFinished()
{
    const QColor color = hexaToColor(mLineEdit->text());
    if (!color.isValid()) {
        showValidity(false);
        return;
    }
    showValidity(true);
    // editingFinished can come without any change, for instance when the focus leaves, so an equal
    // colour is not emitted again.
    if (color == mColor)
        return;
    mColor = color;
    emit colorEdited(color);
}

void ColorCtrlFrame::showValidity(bool valid)
{
    QPalette palette = mLineEdit->palette();
    // A default-constructed QPalette carries the application's colours, which brings back the
    // normal text colour after red.
    palette.setColor(QPalette::Text, valid ? QPalette().color(QPalette::Text) : QColor(Qt::red));
    mLineEdit->setPalette(palette);
}

bool ColorCtrlFrame::hackFixShortcutEditHexa(int op)
{
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // Other line edits are left to the caller: only one whose direct parent is a ColorCtrlFrame is
    // handled.
    if (!edit || !qobject_cast<ColorCtrlFrame *>(edit->parentWidget()))
        return false;
    switch (op) {
    case 0:
        edit->copy();
        return true;
    case 1:
        edit->cut();
        return true;
    case 2:
        edit->paste();
        return true;
    case 3:
        edit->del();
        return true;
    default:
        return false;
    }
}
