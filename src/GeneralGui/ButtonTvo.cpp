/*
 * Derives a button's fixed size and icon size from its kind at construction, then watches changes
 * of the enabled state to fade or restore the whole drawing.
 */
#include "ButtonTvo.h"

#include "GeneralGui/EditorUiStyle.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPixmap>

namespace {

// How much of a disabled button is seen.
const qreal DISABLED_OPACITY = 0.35;

struct KindMetrics
{
    QSize size; // width -1: only the height is fixed
    double iconFactor;
};

KindMetrics metricsOfKind(int kind)
{
    switch (kind) {
    case 0:
    case 4:
        return {QSize(50, 50), 0.5};
    case 1:
    case 2:
        return {QSize(40, 40), 0.6};
    case 5:
        return {QSize(-1, 50), 0.8};
    case 6:
        return {QSize(-1, 25), 0.8};
    default:
        return {QSize(50, 30), 0.8};
    }
}

} // namespace

ButtonTvo::ButtonTvo(QWidget *parent, int kind) : Button(parent), mKind(kind)
{
    setCursor(Qt::PointingHandCursor);
    const KindMetrics metrics = metricsOfKind(kind);
    // The icon is a share of the button, cut to whole pixels: kind 3, 50x30 at 0.8, gets a 40x24
    // icon, and kind 6, of height 25, a 20x20 one.
    const int iconHeight = int(metrics.size.height() * metrics.iconFactor);
    if (metrics.size.width() < 0) {
        setFixedHeight(metrics.size.height());
        // A free width has no width to scale: the icon is square.
        setIconSize(QSize(iconHeight, iconHeight));
    } else {
        setFixedSize(metrics.size);
        setIconSize(QSize(int(metrics.size.width() * metrics.iconFactor), iconHeight));
    }
}

void ButtonTvo::setPixmapStyle(const QPixmap &pixmap)
{
    EditorUiStyle::styleToolbarButtonPixmap(this, pixmap);
}

void ButtonTvo::changeEvent(QEvent *event)
{
    Button::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    if (isEnabled()) {
        // Removing the effect also deletes it, as the widget owns the effect installed on it, so
        // each disabling creates a new one.
        setGraphicsEffect(nullptr);
        return;
    }
    auto *faded = new QGraphicsOpacityEffect(this);
    faded->setOpacity(DISABLED_OPACITY);
    setGraphicsEffect(faded);
}
