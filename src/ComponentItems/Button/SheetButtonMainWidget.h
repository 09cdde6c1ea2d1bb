#pragma once

#include "Inspector/SheetWidget.h"

class ButtonCoreDatas;
class CornerProperty;
class CornerWidget;
class DataItemButton;
class DataResponsiveButton;
class LineEdit;
class QComboBox;
class ShadowGroupBox;
class ShadowProperty;
class SimpleTextStyleProperty;
class StateButtonBox;
class StateButtonProperty;
class StateButtonWidget;
class TextFontPropertyWidget;

// The look tab of the buttons: rendering type, label font and per-screen
// size, corners, label margin, the normal and hover states and the shadow
// of the selected component's button core, or of a classic button (whose
// font size and margin are per screen, and which is marked deprecated).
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
    void onLoadResponsiveDatas() override;
    void onModifyResponsiveDatas() override;
    // A new rendering type: the linked colours of both states follow it.
    void onModifyTypeButton();

private:
    DataItemButton *classicButton() const;
    void bindLook(int *renderingType, CornerProperty *radius, SimpleTextStyleProperty *text,
                  StateButtonProperty *normal, StateButtonProperty *over, ShadowProperty *shadow);
    // The normal state's gradient colour is offered for the glossy and
    // gradient renderings only.
    void enableGradientFor(int renderingType);
    bool typedMargin(int *margin) const;
    // The classic button's record of the current screen; null for another
    // component or a screen without one.
    DataResponsiveButton *classicButtonRecord() const;
    // The label margin the selected component stores; null when none.
    int *storedMargin() const;
    // A refused margin puts back the margin held before the typing; the
    // end of the edit shows it (InputValidator::liveValidator).
    void followMarginTyping();

    QComboBox *mType;
    TextFontPropertyWidget *mFont;
    CornerWidget *mCorner;
    LineEdit *mMargin;
    StateButtonWidget *mNormal;
    StateButtonBox *mOver;
    ShadowGroupBox *mShadow;
    int mMarginBeforeTyping = 0;
};
