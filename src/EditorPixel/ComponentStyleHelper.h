#pragma once

#include <QCoreApplication>
#include <QList>
#include <QStringList>

class PageItem;
class QAction;
class QGraphicsItem;
class Scene;

// Copy of one component's style to the clipboard, under "application/trvo-mime-"
// followed by a type name, and its application to another component that
// accepts that type, as one undoable property change. Each component decides
// what it gives and accepts (DataItemBase::exchangeStyle).
class ComponentStyleHelper
{
    Q_DECLARE_TR_FUNCTIONS(ComponentStyleHelper)
public:
    static void copyProperties(const QList<QGraphicsItem *> &selection);
    static void applyProperties(Scene *scene, const QList<QGraphicsItem *> &selection);
    // Shows the action, with the component's label, when the one selected
    // component gives a style; hides it otherwise.
    static void refreshCopyAction(QAction *action, const QList<QGraphicsItem *> &selection);
    // Shows the action when the one selected component accepts a style the
    // clipboard holds; hides it otherwise.
    static void refreshApplyAction(QAction *action, const QList<QGraphicsItem *> &selection);
    // The actions' texts, without the component's label.
    static QString copyActionText();
    static QString applyActionText();

    // The selected page items whose data is a component, in selection order.
    static QList<PageItem *> styleableItems(const QList<QGraphicsItem *> &selection);
    // The mime types of the styles the item's component accepts, in its order.
    static QStringList acceptedMimeTypes(PageItem *item);
    // The component's label, or "#" when it accepts no style.
    static QString labelOf(PageItem *item);
};
