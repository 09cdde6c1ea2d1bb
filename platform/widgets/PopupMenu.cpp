#include "PopupMenu.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

PopupMenu::PopupMenu(QWidget *parent, bool deleteOnClose)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint), mMainLayout(new QVBoxLayout(this))
{
    setFrameShape(QFrame::StyledPanel);
    setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
}

void PopupMenu::show()
{
    if (!mInitialized) {
        mInitialized = true;
        initializeContent();
    }
    adjustSize();
    // adjustSize() wraps the texts at the width the content would like; a
    // panel of fixed width wraps them at its own and needs their height.
    if (hasHeightForWidth())
        resize(width(), qMax(height(), heightForWidth(width())));
    placeUnderParent();
    QFrame::show();
    raise();
    activateWindow();
}

void PopupMenu::hide()
{
    // close() rather than hide(): a panel built to be deleted goes away.
    close();
}

void PopupMenu::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (isVisible())
        moveInsideScreen(pos());
}

void PopupMenu::placeUnderParent()
{
    if (QWidget *opener = parentWidget())
        moveInsideScreen(opener->mapToGlobal(QPoint(0, opener->height())));
}

void PopupMenu::moveInsideScreen(QPoint position)
{
    const QScreen *screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        position.setX(
            qBound(available.left(), position.x(), qMax(available.left(), available.right() + 1 - width())));
        position.setY(
            qBound(available.top(), position.y(), qMax(available.top(), available.bottom() + 1 - height())));
    }
    move(position);
}
