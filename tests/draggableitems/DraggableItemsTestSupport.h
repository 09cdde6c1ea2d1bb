#pragma once

#include "GuiDraggableItemFrameWork2/DefaultDelegateDraggableItemView.h"
#include "GuiDraggableItemFrameWork2/DraggableItemView.h"
#include "GuiDraggableItemFrameWork2/DraggableViewWidgetItem.h"
#include "GuiDraggableItemFrameWork2/Internal/DraggableItemViewViewport.h"

#include <QStringList>

// A delegate whose items may all take children (Qt::UserRole true) and
// whose new items hold "new", as a menu editor's entries do.
class NestingDelegate : public DefaultDelegateDraggableItemView
{
public:
    QString newItemData() const override { return QStringLiteral("new"); }
    void loadItemProperties(const QString &, QMap<int, QVariant> *properties) const override
    {
        properties->insert(Qt::UserRole, true);
    }
};

// Trees written as text for compact tables: "a(b c) d" is a with the
// children b and c, then d; names are the items' data.
inline QString treeText(const QList<DraggableItemNode> &nodes)
{
    QStringList parts;
    for (const DraggableItemNode &node : nodes)
        parts << (node.children.isEmpty() ? node.data : node.data + "(" + treeText(node.children) + ")");
    return parts.join(' ');
}

inline QList<DraggableItemNode> treeNodes(const QString &text, int &at)
{
    QList<DraggableItemNode> nodes;
    while (at < text.size() && text.at(at) != ')') {
        if (text.at(at) == ' ') {
            ++at;
            continue;
        }
        DraggableItemNode node;
        while (at < text.size() && !QStringLiteral(" ()").contains(text.at(at)))
            node.data += text.at(at++);
        if (at < text.size() && text.at(at) == '(') {
            ++at;
            node.children = treeNodes(text, at);
            ++at;
        }
        nodes << node;
    }
    return nodes;
}

inline QList<DraggableItemNode> treeNodes(const QString &text)
{
    int at = 0;
    return treeNodes(text, at);
}

// The item holding the data, searched in display order.
inline DraggableViewWidgetItem *itemNamed(const QList<DraggableViewWidgetItem *> &list, const QString &data)
{
    for (DraggableViewWidgetItem *item : list) {
        if (item->data() == data)
            return item;
        if (DraggableViewWidgetItem *found = itemNamed(item->children(), data))
            return found;
    }
    return nullptr;
}

// A shown view with the nesting delegate, the depth limit and the tree.
struct ViewFixture
{
    explicit ViewFixture(const QString &tree = QString(), int maxDepth = 2, bool readOnly = false)
    {
        DraggableItemViewSettings settings;
        settings.maxDepth = maxDepth;
        settings.readOnly = readOnly;
        view.setSettings(settings);
        view.setDelegate(new NestingDelegate);
        view.setItems(treeNodes(tree));
        view.resize(400, 600);
        view.show();
    }
    DraggableItemViewViewport *viewport() const { return view.itemViewport(); }
    DraggableViewWidgetItem *item(const QString &data) const { return itemNamed(viewport()->roots(), data); }
    DraggableViewWidgetItem *item(char data) const { return item(QString(QLatin1Char(data))); }
    QString tree() const { return treeText(view.items()); }

    DraggableItemView view;
};
