#pragma once

#include "ButtonStyle.h"

#include <QPushButton>
#include <QVariant>

// A flat push button drawn from a ButtonStyle, with a free data value.
class Button : public QPushButton
{
    Q_OBJECT

public:
    explicit Button(QWidget *parent = nullptr);
    explicit Button(const QString &text, QWidget *parent = nullptr);

    void applyStyle(const ButtonStyle &style);
    ButtonStyle buttonStyle() const { return mStyle; }
    QVariant data() const { return mData; }
    void setData(const QVariant &data) { mData = data; }

    // The style sheet that a style gives a button.
    static QString styleSheetOf(const ButtonStyle &style);

private:
    ButtonStyle mStyle;
    QVariant mData;
};
