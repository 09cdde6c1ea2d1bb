#pragma once

#include "PopupMenu.h"

class Label;

// The popup of the mini tool bar's "Filtering" button: counts the components
// of the scene (all, hidden on the current screen, hidden in the current
// language) once, when it is built, and switches the editor's display
// filters, each box storing its option bit in the visibility filter. Deletes
// itself when it closes.
class PopupFilteringComponentDisplay : public PopupMenu
{
    Q_OBJECT
public:
    explicit PopupFilteringComponentDisplay(QWidget *parent);

public slots:
    void onToggleSeeAllScreens(bool on);
    void onToggleSeeAllLangComponents(bool on);
    void onToggleSeeLayers(bool on);
    void onToggleDiscativateLockedElements(bool on);
    void onToggleDesactivateMagneticGuides(bool on);

protected:
    void initializeContent() override;

private:
    // Sets or clears the option bit in the visibility filter.
    static void setOption(int option, bool on);

    Label *mCountsLabel = nullptr;
};
