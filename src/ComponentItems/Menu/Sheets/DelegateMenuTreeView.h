#pragma once

#include "GuiDraggableItemFrameWork2/DelegateDraggableItemView.h"

#include <QRectF>

class LangKey;

// How the menu manager's tree shows the rows of a menu (MixPropertyMenu
// texts): the label in the manager's language, or the list of the site's
// languages; link entries may take sub-entries, the languages entry may not.
class DelegateMenuTreeView : public DelegateDraggableItemView
{
    Q_OBJECT
public:
    // The item data the delegate reads from a row, besides Qt::UserRole (1
    // when the entry may take sub-entries).
    static constexpr int LABEL_ROLE = Qt::UserRole + 1;
    static constexpr int TYPE_ROLE = Qt::UserRole + 2;

    // The language is the manager's (not owned; it must outlive the delegate).
    DelegateMenuTreeView(QObject *parent, const LangKey *lang);

    QString newItemData() const override;
    void loadItemProperties(const QString &data, QMap<int, QVariant> *properties) const override;
    void paintItem(QPainter *painter, const DraggableItemPaintOption &option,
                   const QMap<int, QVariant> &properties) const override;
    QRect buttonRect(const QRect &box, ButtonKind kind) const override;

    // Where the decoration of a kind (a ButtonKind value) goes in an item's
    // rectangle: the "+" at the right, the "-" at the left, both vertically
    // centred.
    static QRectF decorationRect(const QRectF &rect, int kind);

private:
    const LangKey *mLang;
};
