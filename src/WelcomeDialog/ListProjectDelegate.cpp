/*
 * Draws the rows of the recent projects from the data roles that ListProjectWidget stores on its
 * items. The view takes the row height from sizeHint and calls paint, which picks colours from the
 * row's state, splits the stored path into name and parent folder, and draws them as two lines of
 * text. The row's button widget lies over the left edge, so the text starts to the right of it.
 */
#include "ListProjectDelegate.h"

#include "FileUtils.h"
#include "GeneralGui/EditorUiStyle.h"
#include "WelcomeDialog/ListProjectWidget.h"
#include "WelcomeDialog/ProjectManagerDialog.h"

#include <QPainter>

namespace {

const int FORBIDDEN_MARKER_SIZE = 40;

} // namespace

ListProjectDelegate::ListProjectDelegate(QObject *parent)
    : QItemDelegate(parent)
    , mForbidden(QPixmap(QStringLiteral(":/welcome_dialog/picto_interdit.png"))
                     .scaled(2 * FORBIDDEN_MARKER_SIZE, 2 * FORBIDDEN_MARKER_SIZE, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation))
{}

QSize ListProjectDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The base returns the item's own size hint when one is set, so the (1, 25) given by
    // addItemWithWidget becomes (1, 60) here.
    QSize size = QItemDelegate::sizeHint(option, index);
    size.setHeight(60);
    return size;
}

QString ListProjectDelegate::rowTitle(const QString &name, const QVariant &typeLayout)
{
    // The role stays unset for a project that could not be read, which gives the bare name. A
    // layout of 1 turns "Shop" into "Shop #PIXEL".
    if (!typeLayout.isValid())
        return name;
    switch (typeLayout.toInt()) {
    case 1:
        return name + QStringLiteral(" #PIXEL");
    case 2:
        return name + QStringLiteral(" #GRID");
    default:
        return name;
    }
}

void ListProjectDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const bool exists = index.data(ListProjectWidget::ROLE_EXISTS).toBool();
    const bool readable = index.data(ListProjectWidget::ROLE_READABLE).toBool();
    painter->save();

    QColor titleColor = EditorUiStyle::color(17);
    QColor pathColor = EditorUiStyle::color(17);
    QColor background = EditorUiStyle::color(14);
    // The 50 pixels on the left clear the 40-pixel open button of the row widget; a row 400 wide
    // leaves 330 for the text.
    const QRect textArea = option.rect.adjusted(50, 0, -20, 0);
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
        background = EditorUiStyle::color(15);
        titleColor = EditorUiStyle::color(18);
        pathColor = EditorUiStyle::color(18);
    } else if (option.state & QStyle::State_MouseOver) {
        background = EditorUiStyle::color(15);
        background.setAlphaF(0.5);
    }
    painter->fillRect(option.rect, background);
    // Alpha is set after the state has chosen the colours, because assigning another colour would
    // replace the alpha too.
    pathColor.setAlphaF(0.6);
    if (!exists || !readable) {
        titleColor.setAlphaF(0.5);
        pathColor.setAlphaF(0.3);
    }

    QFont font = painter->font();
    font.setPixelSize(13);
    QString name;
    QString parent;
    ProjectManagerDialog::splitProjectPath(index.data(ListProjectWidget::ROLE_PATH).toString(), name, parent);
    const QRect titleArea(textArea.left(), textArea.top(), textArea.width(), textArea.height() / 2);
    // Takes what the integer division leaves: a 61-pixel area gives 30 to the title and 31 to the
    // path.
    const QRect pathArea(textArea.left(), titleArea.bottom() + 1, textArea.width(),
                         textArea.height() - titleArea.height());

    font.setWeight(QFont::Bold);
    // The painter gets the font before its metrics are read, so the title is elided at its bold
    // width.
    painter->setFont(font);
    painter->setPen(titleColor);
    const QString title = rowTitle(name, index.data(ListProjectWidget::ROLE_TYPE_LAYOUT));
    painter->drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(title, Qt::ElideRight, titleArea.width()));

    font.setWeight(QFont::Normal);
    painter->setFont(font);
    painter->setPen(pathColor);
    painter->drawText(pathArea, Qt::AlignLeft | Qt::AlignTop,
                      FileUtils::elidedFolder(parent, painter->fontMetrics(), pathArea.width()));

    if (!readable) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // Drawn last, so over the text: in a row from y 0 to 59 the centre is 29 and the marker
        // covers y 9 to 48.
        const QRect marker(textArea.left(), option.rect.center().y() - FORBIDDEN_MARKER_SIZE / 2,
                           FORBIDDEN_MARKER_SIZE, FORBIDDEN_MARKER_SIZE);
        painter->drawPixmap(marker, mForbidden);
    }
    painter->restore();
}
