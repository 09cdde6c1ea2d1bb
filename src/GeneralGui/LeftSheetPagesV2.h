#pragma once

#include <QWidget>

class AssociationLayerWidget;
class BasePageTreeWidget;
class PageTreeWidget;
class QSplitter;
class TemplateTreeWidget;

// The pages panel: the pages tree above the templates tree in a splitter,
// the layer association panel below. Selecting a page or template in
// either tree clears the other's selection and opens it in the editor.
// All of it is emptied when the project closes. Owns its parts as Qt
// children.
class LeftSheetPagesV2 : public QWidget
{
    Q_OBJECT
public:
    explicit LeftSheetPagesV2(QWidget *parent = nullptr);

    PageTreeWidget *pagesTree() const { return mPagesTree; }
    TemplateTreeWidget *templatesTree() const { return mTemplatesTree; }
    AssociationLayerWidget *associationLayerWidget() const { return mAssociationLayer; }

    // Rebuilds the trees and refreshes the layer association panel.
    void refresh();
    // Makes current the first page of the pages tree, depth first in the tree's order.
    void selectFirstPage();
    // Clears the pages tree's selection without its signals.
    void clearPageSelection();
    void resizeColumnsToContents();

signals:
    void requestCloseSheet();

public slots:
    void onSelectionOnPageView();
    void onSelectionOnTemplateView();
    void updateStateButtons();

private:
    // Clears the tree's selection and current item without its signals.
    static void clearSelectionOf(BasePageTreeWidget *tree);
    // Opens the page or template of the tree's current item.
    static void openCurrentOf(const BasePageTreeWidget *tree);

    AssociationLayerWidget *mAssociationLayer;
    PageTreeWidget *mPagesTree;
    TemplateTreeWidget *mTemplatesTree;
    QSplitter *mSplitter;
};
