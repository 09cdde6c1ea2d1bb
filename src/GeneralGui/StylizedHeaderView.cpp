/*
 * Draws a tree header as a tiled gradient strip with a fixed title, and keeps a row of square
 * buttons at its right end. The strip is rendered once in the constructor and its height also sets
 * the header's height. The buttons are placed by hand and not by a layout, so placeButtons has to
 * run whenever a button is added or the header is resized.
 */
#include "StylizedHeaderView.h"

#include "Button.h"
#include "ImageUtils.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int STRIP_HEIGHT = 23;

// One pixel wide is enough, because the strip is tiled across the header. The gradient fills rows
// 1 to 21 and leaves rows 0 and 22 to the edge lines; the stops at 0.5 and 0.51 lie so close
// together that they show as a sharp edge.
QPixmap backgroundStrip()
{
    QPixmap strip(1, STRIP_HEIGHT);
    QPainter painter(&strip);
    QLinearGradient gradient(0, 1, 0, STRIP_HEIGHT - 2);
    gradient.setColorAt(0, QColor("#6f7070"));
    gradient.setColorAt(0.5, QColor("#4b4c4c"));
    gradient.setColorAt(0.51, QColor("#353736"));
    gradient.setColorAt(1, QColor("#1d1f1e"));
    painter.fillRect(0, 1, 1, STRIP_HEIGHT - 2, gradient);
    painter.fillRect(0, 0, 1, 1, QColor("#959595"));
    painter.fillRect(0, STRIP_HEIGHT - 1, 1, 1, QColor("#555555"));
    return strip;
}

} // namespace

StylizedHeaderView::StylizedHeaderView(const QString &title, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent), mTitle(title), mBackground(backgroundStrip())
{
    setToolTip(title);
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont bold = font();
    bold.setPixelSize(11);
    bold.setBold(true);
    setFont(bold);
    // Clickable sections are needed for sorting by a click on the title; the arrow is switched off
    // on the next line because only the title should show.
    setSectionsClickable(true);
    setSortIndicatorShown(false);
}

void StylizedHeaderView::addActionButton(QAction *action, const QString &iconPath)
{
    ButtonStyle style;
    if (!iconPath.isEmpty()) {
        // Scaled to 32 by 32 for a 16 by 16 icon, which keeps it sharp on high density screens.
        const QPixmap picture =
            QPixmap(iconPath).scaled(mButtonIconSize * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        style.setPixmap(ImageUtils::colorize(picture, QColor("#dddddd")));
    }
    style.textColor = QColor("#dddddd");
    style.textHoverColor = QColor("#ffffff");
    style.backgroundColor = Qt::transparent;
    auto *button = new Button(this);
    // The keyboard stays where it was: a focused button would take Space,
    // or a name typed next, as more clicks.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(mButtonIconSize);
    button->setToolTip(action->toolTip());
    button->applyStyle(style);
    connect(button, &Button::clicked, action, &QAction::trigger);
    mButtons.append(button);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    button->show();
    placeButtons();
}

void StylizedHeaderView::setButtonsHidden(bool hidden)
{
    mButtonsHidden = hidden;
    if (!hidden)
        return;
    qDeleteAll(mButtons);
    // The list must be emptied along with the deletion, as the next resize walks through it.
    mButtons.clear();
    update();
}

QSize StylizedHeaderView::sizeHint() const
{
    // A width of -1 states no preference.
    return QSize(-1, mBackground.height());
}

void StylizedHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->drawTiledPixmap(rect, mBackground);
    if (logicalIndex != 0)
        return;
    int scroll = 0;
    if (auto *view = qobject_cast<QAbstractScrollArea *>(parentWidget()))
        scroll = view->horizontalScrollBar()->value();
    painter->save();
    painter->setPen(Qt::white);
    painter->setFont(font());
    // Adding the scroll offset holds the title in place while the sections move: scrolled by 40,
    // the first section starts at x -40 and the text is still drawn at 6.
    painter->drawText(rect.translated(scroll + 6, 0), Qt::AlignLeft | Qt::AlignVCenter, mTitle);
    painter->restore();
}

void StylizedHeaderView::resizeEvent(QResizeEvent *event)
{
    QHeaderView::resizeEvent(event);
    placeButtons();
}

void StylizedHeaderView::placeButtons()
{
    const int side = height();
    // The buttons are as wide as the header is high and end at its right edge, the first one added
    // leftmost: with width 200, height 23 and three buttons they start at 131, 154 and 177.
    int x = width() - side * mButtons.size();
    for (Button *button : qAsConst(mButtons)) {
        button->setGeometry(x, 0, side, side);
        x += side;
    }
}
