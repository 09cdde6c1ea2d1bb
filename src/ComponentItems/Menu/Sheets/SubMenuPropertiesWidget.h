#pragma once

#include <QWidget>

class DataItemMenu;
class DataResponsiveMenu;
class MenuColorGrid;
class ScreenKey;
struct SelectionChangeObject;
class StateOverSubMenuBox;
class SubMenuProperties;
class TextFontPropertyWidget;

// The look of a menu's drop-down lists: the text style, the per-screen text
// size, the background and text colours and the hover look. Used by the
// sub-menu tab for the bar's lists and by the small-screen panel for the
// collapsed menu's list, each with its own per-screen size.
class SubMenuPropertiesWidget : public QWidget
{
    Q_OBJECT
public:
    // Which per-screen size the panel edits: the bar's lists
    // ("submenu_fsize") or the collapsed menu's list ("submenu_fsize_mobile").
    enum class Mode { SubMenu = 0, Collapsed = 2 };

    SubMenuPropertiesWidget(QWidget *parent, Mode mode);

    // Shows or stores the size of the menu's record of the screen; nothing
    // when the menu has no record there.
    void loadResponsive(DataItemMenu *menu, const ScreenKey &screen);
    void storeResponsive(DataItemMenu *menu, const ScreenKey &screen);
    // Binds the controls to the list look (not owned; it must outlive the
    // binding) when exactly one item is selected; otherwise leaves them as
    // they are.
    void load(DataItemMenu *menu, SubMenuProperties *properties, const ScreenKey &screen,
              const SelectionChangeObject &selection);

    TextFontPropertyWidget *fontWidget() const { return mFont; }
    MenuColorGrid *colors() const { return mColors; }
    StateOverSubMenuBox *overBox() const { return mOver; }

signals:
    void elementModified();
    void responsiveDatasModified();
    void modified();

public slots:
    void onModifyElement();

private:
    int &editedSize(DataResponsiveMenu *record) const;

    Mode mMode;
    TextFontPropertyWidget *mFont;
    MenuColorGrid *mColors;
    StateOverSubMenuBox *mOver;
};
