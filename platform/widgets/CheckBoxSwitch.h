#pragma once

#include <QAbstractButton>
#include <QColor>

// An on/off switch with one text for each state, drawn as a small track and
// knob in its dominant colour, the text beside it.
class CheckBoxSwitch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CheckBoxSwitch(QWidget *parent = nullptr);

    // The texts shown when the switch is on and when it is off.
    void setText(const QString &checkedText, const QString &uncheckedText);
    // One text for both states.
    void setText(const QString &text) { setText(text, text); }
    QString checkedText() const { return mCheckedText; }
    QString uncheckedText() const { return mUncheckedText; }
    void setCheckedMuted(bool checked);
    void setDominantColor(const QColor &color);
    QColor dominantColor() const { return mDominantColor; }
    void setWordWrap(bool wrap);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return mWordWrap; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void updateText();
    QRect trackRect() const;
    int textWidthFor(int width) const;

    QString mCheckedText;
    QString mUncheckedText;
    QColor mDominantColor;
    bool mWordWrap = false;
};
