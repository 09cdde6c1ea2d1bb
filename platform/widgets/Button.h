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

    void applyStyle(const ButtonStyle &style);
    ButtonStyle buttonStyle() const { return mStyle; }
    QVariant data() const { return mData; }
    void setData(const QVariant &data) { mData = data; }

private:
    ButtonStyle mStyle;
    QVariant mData;
};
