#pragma once

#include "Inspector/SheetWidget.h"

class ButtonCoreDatas;
class CornerWidget;
class LineEdit;
class QComboBox;
class ShadowGroupBox;
class StateButtonBox;
class StateButtonWidget;
class TextFontPropertyWidget;

// The look tab of the buttons: rendering type, label font and per-screen
// size, corners, label margin, the normal and hover states and the shadow
// of the selected component's button core.
class SheetButtonMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetButtonMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    // The button core of the selected component; null when it holds none.
    ButtonCoreDatas *buttonCore() const;

    QComboBox *typeCombo() const { return mType; }
    TextFontPropertyWidget *fontWidget() const { return mFont; }
    CornerWidget *cornerWidget() const { return mCorner; }
    LineEdit *marginEdit() const { return mMargin; }
    StateButtonWidget *normalStateWidget() const { return mNormal; }
    StateButtonBox *overStateBox() const { return mOver; }
    ShadowGroupBox *shadowBox() const { return mShadow; }

public slots:
    void onModifyResponsiveDatas() override;
    // A new rendering type: the linked colours of both states follow it.
    void onModifyTypeButton();

private:
    QComboBox *mType;
    TextFontPropertyWidget *mFont;
    CornerWidget *mCorner;
    LineEdit *mMargin;
    StateButtonWidget *mNormal;
    StateButtonBox *mOver;
    ShadowGroupBox *mShadow;
};
