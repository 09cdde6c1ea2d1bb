#pragma once

#include "Category/FontAwesomeCategoryLoader.h"
#include "Dialog.h"
#include "FontAwesomeIconData.h"
#include "FontAwesomeLoader.h"
#include "Search/NamedItemList.h"

class FontAwesomePanelResultWidget;
class FontAwesomePanelStylesResultWidget;
class FontAwesomeResultBrige;
class QComboBox;
class SearchLineEdit;

// Lets the user pick an icon of the catalogue and one of its styles: a
// category, a search as the user types (names, keywords and categories), a
// grid of the icons found and the styles of the current one. The icon it is
// opened with is made current after each search that shows it, else the
// first icon found. Only OK (or a double click) writes the choice into the
// caller's record, which the caller owns.
class FontAwesomeSelectDialog : public Dialog
{
    Q_OBJECT
public:
    FontAwesomeSelectDialog(QWidget *parent, FontAwesomeIconData *icon);

    QComboBox *categoryCombo() const { return mCategories; }
    SearchLineEdit *searchEdit() const { return mSearch; }
    FontAwesomeResultBrige *bridge() const { return mBridge; }
    FontAwesomePanelResultWidget *resultList() const { return mResults; }
    FontAwesomePanelStylesResultWidget *stylesList() const { return mStyles; }

public slots:
    // Searches the icons of the chosen category with the text last typed, at once.
    void onChangeCategory();
    void onSearchFinish();
    void onSelectionChange();
    // Takes the current style item's icon and style; nothing without one.
    void accept() override;

private:
    // A search item per icon of the category (all icons for none) that the
    // catalogue has, found by its categories and its own terms.
    QList<NamedItemList> searchItems(const QString &category);

    FontAwesomeIconData *mIcon;
    FontAwesomeIconData mChoice;
    FontAwesomeLoader mLoader;
    FontAwesomeCategoryLoader mCategoryLoader;
    QComboBox *mCategories;
    SearchLineEdit *mSearch;
    FontAwesomePanelResultWidget *mResults;
    FontAwesomePanelStylesResultWidget *mStyles;
    FontAwesomeResultBrige *mBridge;
};
