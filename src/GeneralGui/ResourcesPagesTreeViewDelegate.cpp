/*
 * Paints page and template rows in the page trees on top of the standard item painting, working
 * only from the data roles stored in the index. A row is built in layers: the standard background
 * and text, then a picture chosen by role, then the layer colour markers. The pictures are loaded
 * and tinted once in the constructor, so painting a row only looks one up. Folder rows skip the
 * extra layers.
 */
#include "ResourcesPagesTreeViewDelegate.h"

#include "ImageUtils.h"
#include "ProjectGui/PageTreeItemRoles.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int ROW_HEIGHT = 20;
// The markers are placed by this height: in a row 20 pixels high, a marker covers y 3 to 15.
constexpr int MARKER_HEIGHT = 13;
constexpr int TEMPLATE_MARKER_WIDTH = 13;
constexpr int PAGE_MARKER_WIDTH = 5;

// The picture tinted and stretched to twice the icon size, for sharp drawing at high density.
QPixmap tinted(const QString &path, const QColor &color, const QSize &iconSize)
{
    return ImageUtils::colorize(QPixmap(path), color)
        .scaled(iconSize * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Only the vertical position and the size matter to the callers, which move the marker sideways
// afterwards.
QRect centredMarker(const QRect &row, int width)
{
    QRect marker(0, 0, width, MARKER_HEIGHT);
    marker.moveCenter(row.center());
    return marker;
}

} // namespace

// The pictures depend on mIconSize, which is initialised before them because it is declared first
// in the class; members are initialised in order of declaration.
ResourcesPagesTreeViewDelegate::ResourcesPagesTreeViewDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , mPage(tinted(QStringLiteral(":/page_ctrl/page_icon.png"), QColor("#ffffff"), mIconSize))
    , mHomePage(tinted(QStringLiteral(":/page_ctrl/homepage.png"), QColor("#ffffff"), mIconSize))
    , mMaster(tinted(QStringLiteral(":/page_ctrl/template_icon.png"), QColor("#ffdd59"), mIconSize))
    , mMasterBottom(
          tinted(QStringLiteral(":/page_ctrl/template_footer_icon.png"), QColor("#ffdd59"), mIconSize))
    , mLayer(tinted(QStringLiteral(":/page_ctrl/template_icon.png"), QColor("#ffffff"), mIconSize))
    , mBottomLayer(
          tinted(QStringLiteral(":/page_ctrl/template_footer_icon.png"), QColor("#ffffff"), mIconSize))
{}

const QPixmap &ResourcesPagesTreeViewDelegate::pictureOf(const QModelIndex &index) const
{
    // Document kind 2 is treated as a template here and in paintMarkers. The master flags are
    // tested before the layer kind, so a master gets its own yellow picture whatever its kind.
    if (index.data(PageTreeItemRoles::DOCUMENT_KIND).toInt() == 2) {
        if (index.data(PageTreeItemRoles::MASTER).toBool())
            return mMaster;
        if (index.data(PageTreeItemRoles::MASTER_BOTTOM).toBool())
            return mMasterBottom;
        return index.data(PageTreeItemRoles::LAYER_KIND).toInt() == 1 ? mBottomLayer : mLayer;
    }
    return index.data(PageTreeItemRoles::HOME_PAGE).toBool() ? mHomePage : mPage;
}

void ResourcesPagesTreeViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    if (index.data(PageTreeItemRoles::FOLDER).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Background, selection and focus first, then the text and the room kept for the picture.
    QStyleOptionViewItem background = option;
    background.text.clear();
    // The invalid index supplies neither text nor icon, so this pass draws the bare row.
    QStyledItemDelegate::paint(painter, background, QModelIndex());
    QStyledItemDelegate::paint(painter, option, index);

    const QRect &row = option.rect;
    QRect picture(QPoint(), mIconSize);
    // The picture is centred in a square as wide as the row is high: in a row of 20 pixels the 16
    // pixel picture starts 2 pixels from the left and from the top.
    picture.moveCenter(QRect(row.left(), row.top(), row.height(), row.height()).center());
    // The render hint is undone by restore(), since the view goes on using the same painter for
    // other rows.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(picture, pictureOf(index));
    painter->restore();
    paintMarkers(painter, row, index);
}

void ResourcesPagesTreeViewDelegate::paintMarkers(QPainter *painter, const QRect &row,
                                                  const QModelIndex &index) const
{
    const QColor top = index.data(PageTreeItemRoles::TOP_COLOR).value<QColor>();
    if (index.data(PageTreeItemRoles::DOCUMENT_KIND).toInt() == 2) {
        // Masters show no marker even when they have a colour.
        if (index.data(PageTreeItemRoles::MASTER).toBool() ||
            index.data(PageTreeItemRoles::MASTER_BOTTOM).toBool() || !top.isValid())
            return;
        QRect square = centredMarker(row, TEMPLATE_MARKER_WIDTH);
        // Leaves three pixels free at the right: in a row spanning x 0 to 99 the square covers 84
        // to 96.
        square.moveRight(row.right() - 3);
        painter->fillRect(square, top);
        return;
    }
    QRect column = centredMarker(row, PAGE_MARKER_WIDTH);
    column.moveLeft(row.left());
    // Widens the column from 5 to 8 pixels and, with the next step, puts it outside the row's
    // rectangle: it runs from 10 to 3 pixels left of the row's left edge.
    column.adjust(-6, 0, -3, 0);
    column.translate(-4, 0);
    // Two halves of 6 in a height of 13 leave one free pixel between them: in a 20 pixel row the
    // top colour fills y 3 to 8 and the bottom one 10 to 15. Either half is left out when its
    // colour is invalid.
    const int half = 6;
    if (top.isValid())
        painter->fillRect(QRect(column.left(), column.top(), column.width(), half), top);
    const QColor bottom = index.data(PageTreeItemRoles::BOTTOM_COLOR).value<QColor>();
    if (bottom.isValid())
        painter->fillRect(QRect(column.left(), column.bottom() - half + 1, column.width(), half), bottom);
}

QSize ResourcesPagesTreeViewDelegate::sizeHint(const QStyleOptionViewItem &option,
                                               const QModelIndex &index) const
{
    // Only the width follows the content; the fixed height keeps the rows even.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), ROW_HEIGHT);
}

QWidget *ResourcesPagesTreeViewDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                      const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The base class may return null when there is no editor for the value. The style's standard
    // palette replaces the colours the editor would inherit from the tree.
    if (editor)
        editor->setPalette(editor->style()->standardPalette());
    return editor;
}
