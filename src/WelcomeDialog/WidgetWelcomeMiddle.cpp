/*
 * The constructor sets a background colour that Qt fills in before each paint event, and the
 * handler draws everything else over it by hand, asking for recent projects anew on each repaint,
 * so the title goes with the first repaint after a project is listed.
 */
#include "WidgetWelcomeMiddle.h"

#include "CoreApplicationUtils.h"
#include "GeneralGui/EditorUiStyle.h"
#include "WelcomeDialog/ProjectManagerDialog.h"

#include <QLinearGradient>
#include <QPainter>

WidgetWelcomeMiddle::WidgetWelcomeMiddle(QWidget *dialog) : QWidget(dialog)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, EditorUiStyle::color(14));
    setPalette(palette);
    // Without this a child widget does not fill itself with the palette's Window colour and shows
    // its parent's background instead.
    setAutoFillBackground(true);
}

void WidgetWelcomeMiddle::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    const QColor shadow(QStringLiteral("#302f2f"));
    QLinearGradient gradient(0, 0, 0, 20);
    gradient.setColorAt(0, shadow);
    gradient.setColorAt(1, Qt::transparent);
    painter.fillRect(QRect(0, 0, width(), 20), gradient);
    painter.setPen(shadow);
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());

    QFont font(QStringLiteral("Open Sans"));
    font.setWeight(QFont::Thin);
    painter.setPen(Qt::white);
    if (!ProjectManagerDialog::hasRecentProjects()) {
        font.setPixelSize(30);
        painter.setFont(font);
        painter.drawText(QRect(0, 45, width(), 40), Qt::AlignCenter, QStringLiteral("Trevandi"));
        font.setPixelSize(18);
        painter.setFont(font);
        painter.drawText(QRect(0, 85, width(), 25), Qt::AlignCenter, tr("Website designer"));
    }
    // The font and the white pen are shared with the branch above, so the size is set here whether
    // or not the title was drawn.
    font.setPixelSize(15);
    painter.setFont(font);
    painter.drawText(QRect(width() - 10 - 100, 10, 100, 20), Qt::AlignRight | Qt::AlignVCenter,
                     tr("Version %1").arg(CoreApplicationUtils::applicationVersion()));
}
