#pragma once

#include <QCheckBox>

// A check box with a setter that emits nothing.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget *parent = nullptr);
    explicit CheckBox(const QString &text, QWidget *parent = nullptr);

    void setCheckedMuted(bool checked);
};
