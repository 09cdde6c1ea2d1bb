/*
 * Chooses or paints the picture of a screen button and sets the background colour of its checked
 * state.
 */
#include "ScreenRespButton.h"

#include "GeneralGui/EditorUiStyle.h"

#include <QPainter>
#include <QPixmap>

namespace {

// Without a format name the width is drawn centred over lg.png, so a screen 1200 pixels wide shows
// "1200". A picture that failed to load is returned before a painter is opened on it.
QPixmap screenIcon(const ScreenResponsive &screen, const QString &iconName)
{
    if (!iconName.isEmpty())
        return QPixmap(QStringLiteral(":/screen/bs_icons/%1.png").arg(iconName));
    QPixmap pixmap(QStringLiteral(":/screen/bs_icons/lg.png"));
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setPixelSize(25);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("%1").arg(screen.width()));
    return pixmap;
}

} // namespace

ScreenRespButton::ScreenRespButton(QWidget *parent, const ScreenResponsive &screen, const QString &iconName,
                                   int sizeType)
    : ButtonTvo(parent, sizeType), mScreen(screen)
{
    setPixmapStyle(screenIcon(screen, iconName));
    ButtonStyle style = buttonStyle();
    style.backgroundCheckedColor = EditorUiStyle::color(19);
    applyStyle(style);
}
