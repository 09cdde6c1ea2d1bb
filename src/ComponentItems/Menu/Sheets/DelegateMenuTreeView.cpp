/*
 * Turns the text of a menu row into what the tree paints. A row is parsed once, in
 * loadItemProperties(), which leaves the label, the entry type and the sub-entry permission as
 * item roles; painting then works from those roles and never parses the text. Painting and button
 * placement share decorationRect(), so the label starts clear of the remove button at whatever
 * height a row has.
 */
#include "DelegateMenuTreeView.h"

#include "ComponentItems/Menu/MixPropertyMenu.h"
#include "DatasMultiPart/LangKey.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

#include <QPainter>

namespace {

const double ADD_CHILD_SIDE_RATIO = 0.7;
const double REMOVE_SIDE_RATIO = 0.5;
const int TEXT_GAP = 5;
const QColor SELECTED_FILL(QStringLiteral("#337ab7"));
const QColor ITEM_FILL(QStringLiteral("#e1e8f7"));

// A square of the ratio of the rectangle's height, vertically centred, a
// quarter of the height left beside it away from the given side.
QRectF sideSquare(const QRectF &rect, double ratio, Qt::Edge edge)
{
    // In a row 40 high, ratio 0.5 gives a square of side 20, set 5 in from the edge and 10 below
    // the top; ratio 0.7 gives side 28 and a gap of 3.
    const double side = rect.height() * ratio;
    const double gap = (rect.height() - side) / 4;
    const double left = edge == Qt::RightEdge ? rect.right() - gap - side : rect.left() + gap;
    return QRectF(left, rect.top() + (rect.height() - side) / 2, side, side);
}

int activeLanguageCount()
{
    // Without an open project the count is 0, so the languages row still has a text to show.
    Project *project = ProjectProxyGlobal::currentProject();
    return project ? project->langSettings().activeEntries().size() : 0;
}

} // namespace

DelegateMenuTreeView::DelegateMenuTreeView(QObject *parent, const LangKey *lang)
    : DelegateDraggableItemView(parent), mLang(lang)
{}

QString DelegateMenuTreeView::newItemData() const
{
    MixPropertyMenu row;
    row.entry().label().setPlainText(mLang->code(), tr("New menu item"));
    return row.toString(QString());
}

void DelegateMenuTreeView::loadItemProperties(const QString &data, QMap<int, QVariant> *properties) const
{
    MixPropertyMenu row;
    row.fromString(data);
    const DataItemMenuEntry &entry = row.entry();
    // Only link entries get 1 here; the languages entry gets 0, as its items come from the site's
    // languages.
    properties->insert(Qt::UserRole, entry.entryType() == DataItemMenuEntry::ENTRY_LINK ? 1 : 0);
    properties->insert(LABEL_ROLE, entry.label().toPlainText(mLang->code()));
    properties->insert(TYPE_ROLE, entry.entryType());
}

void DelegateMenuTreeView::paintItem(QPainter *painter, const DraggableItemPaintOption &option,
                                     const QMap<int, QVariant> &properties) const
{
    QString text = properties.value(LABEL_ROLE).toString();
    // The languages entry shows a count taken at each painting instead of its stored label, so it
    // follows the project's current languages.
    if (properties.value(TYPE_ROLE).toInt() == DataItemMenuEntry::ENTRY_LANGUAGES)
        text = tr("%1 List of multilang").arg(activeLanguageCount());
    painter->save();
    painter->fillRect(option.rect, option.selected ? SELECTED_FILL : ITEM_FILL);
    painter->setPen(QColor(Qt::gray));
    painter->drawRect(option.rect);
    painter->setPen(QColor(option.selected ? Qt::white : Qt::black));
    const QRectF rect(option.rect);
    // For a row 40 high starting at x 0, the remove square spans 5 to 25 and the text starts at
    // 30.
    const double left = decorationRect(rect, int(ButtonKind::Remove)).right() + TEXT_GAP;
    painter->drawText(QRectF(left, rect.top(), rect.right() - left, rect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

QRect DelegateMenuTreeView::buttonRect(const QRect &box, ButtonKind kind) const
{
    return decorationRect(QRectF(box), int(kind)).toRect();
}

QRectF DelegateMenuTreeView::decorationRect(const QRectF &rect, int kind)
{
    switch (ButtonKind(kind)) {
    case ButtonKind::AddChild:
        return sideSquare(rect, ADD_CHILD_SIDE_RATIO, Qt::RightEdge);
    case ButtonKind::Remove:
        return sideSquare(rect, REMOVE_SIDE_RATIO, Qt::LeftEdge);
    case ButtonKind::AddElement:
        break;
    }
    return QRectF(0, 0, 20, 20);
}
