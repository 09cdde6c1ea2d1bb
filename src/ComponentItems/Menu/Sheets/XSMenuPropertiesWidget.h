#pragma once

#include <QWidget>

class ColorPicker;
class DataItemMenu;
class QComboBox;
class ScreenKey;
struct SelectionChangeObject;
class StickyMenuBox;
class SubMenuPropertiesWidget;

// The small-screen settings of a menu, shown in its main tab on screens
// where it is collapsed: where the button sits, its colour, its sticky
// behaviour and the look of the list it opens.
class XSMenuPropertiesWidget : public QWidget
{
    Q_OBJECT
public:
    explicit XSMenuPropertiesWidget(QWidget *parent = nullptr);

    // The collapsed list's per-screen size.
    void loadResponsive(DataItemMenu *menu, const ScreenKey &screen);
    void storeResponsive(DataItemMenu *menu, const ScreenKey &screen);
    // Binds the controls to the menu's small-screen settings (the menu must
    // outlive the binding).
    void load(DataItemMenu *menu, const ScreenKey &screen, const SelectionChangeObject &selection);

    QComboBox *iconAlignmentCombo() const { return mIconAlignment; }
    ColorPicker *iconColorPicker() const { return mIconColor; }
    StickyMenuBox *stickyBox() const { return mSticky; }
    SubMenuPropertiesWidget *listPanel() const { return mList; }

signals:
    void elementModified();
    void responsiveDatasModified();
    void modified();

private:
    QComboBox *mIconAlignment;
    ColorPicker *mIconColor;
    StickyMenuBox *mSticky;
    SubMenuPropertiesWidget *mList;
};
