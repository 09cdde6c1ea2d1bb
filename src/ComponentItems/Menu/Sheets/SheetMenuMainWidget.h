#pragma once

#include "Inspector/SheetWidget.h"

class CornerWidget;
class DataItemMenu;
class DataResponsiveMenu;
class QComboBox;
class QLabel;
class QPushButton;
class ShadowGroupBox;
class StateButtonWidget;
class StateOverSubMenuBox;
class StickyMenuBox;
class TextFontPropertyWidget;
class XSMenuPropertiesWidget;

// The menu's main tab: the button that opens the editor of its entries, and
// the look of the menu on the current screen. Where the menu shows as a bar
// the tab edits the bar's rendering, font, corners, states, sticky and
// shadow; where it is collapsed, the small-screen panel instead.
class SheetMenuMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetMenuMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    QPushButton *editButton() const { return mEdit; }
    QComboBox *presentationCombo() const { return mPresentation; }
    XSMenuPropertiesWidget *collapsedPanel() const { return mCollapsed; }
    QComboBox *typeCombo() const { return mType; }
    TextFontPropertyWidget *fontWidget() const { return mFont; }
    CornerWidget *cornerWidget() const { return mCorner; }
    StateButtonWidget *normalStateWidget() const { return mNormal; }
    StickyMenuBox *stickyBox() const { return mSticky; }
    StateOverSubMenuBox *overBox() const { return mOver; }
    ShadowGroupBox *shadowBox() const { return mShadow; }

public slots:
    // Runs the editor of the entries; accepted, the change is one undo step.
    void onEditMenu();
    // A new rendering type: the linked colours follow it.
    void onModifyTypeButton();
    void onModifyPresentationMenu();
    void onLoadResponsiveDatas() override;
    void onModifyResponsiveDatas() override;

private:
    DataItemMenu *menu() const;
    DataResponsiveMenu *currentRecord() const;
    // The bar's controls show where the menu is a bar, the small-screen
    // panel where it is collapsed.
    void updateControlsVisibility();

    QPushButton *mEdit;
    QComboBox *mPresentation;
    XSMenuPropertiesWidget *mCollapsed;
    QLabel *mTypeTitle;
    QComboBox *mType;
    TextFontPropertyWidget *mFont;
    QWidget *mCornerTitle = nullptr;
    CornerWidget *mCorner;
    StateButtonWidget *mNormal;
    StickyMenuBox *mSticky;
    StateOverSubMenuBox *mOver;
    ShadowGroupBox *mShadow;
};
