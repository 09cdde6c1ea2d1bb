/*
 * Builds a frame around a scroll area whose content subclasses fill through mainLayout(). show()
 * fills the content once, sizes the panel with fitContent() and then places it, in that order
 * because the placing needs the final size. While the panel is visible, a layout request from the
 * content sizes it again, and the resize moves it back inside the screen.
 */
#include "PopupMenu.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

PopupMenu::PopupMenu(QWidget *parent, bool deleteOnClose)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
    , mScrollArea(new QScrollArea(this))
    , mContent(new QWidget)
    , mMainLayout(new QVBoxLayout(mContent))
{
    setFrameShape(QFrame::StyledPanel);
    setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
    auto *frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    mScrollArea->setFrameShape(QFrame::NoFrame);
    mScrollArea->setWidgetResizable(true);
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScrollArea->setWidget(mContent);
    frameLayout->addWidget(mScrollArea);
    // Layout requests are sent to the content widget, not to the panel, hence the filter.
    mContent->installEventFilter(this);
}

void PopupMenu::show()
{
    // Done here and not in the constructor, where a virtual call would not reach the subclass.
    if (!mInitialized) {
        mInitialized = true;
        initializeContent();
    }
    fitContent();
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

bool PopupMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mContent && event->type() == QEvent::LayoutRequest && isVisible())
        fitContent();
    return QFrame::eventFilter(watched, event);
}

void PopupMenu::fitContent()
{
    // Read only once: setFixedWidth() below makes both limits equal, and a later pass would add
    // the scroll bar's width to its own result.
    if (mDeclaredWidth < 0)
        mDeclaredWidth = minimumWidth() == maximumWidth() ? minimumWidth() : 0;
    // Brings the size hints up to date with widgets just added.
    mMainLayout->activate();
    const int frame = 2 * frameWidth();
    // A declared width too narrow for the content's columns would cut the
    // last of them at the edge: the panel is never narrower than its content.
    const int contentWidth = qMax(mDeclaredWidth > 0 ? mDeclaredWidth - frame : mContent->sizeHint().width(),
                                  mContent->minimumSizeHint().width());
    int contentHeight = qMax(mContent->sizeHint().height(), mContent->minimumSizeHint().height());
    // Texts that wrap at the panel's width need their wrapped height.
    if (mContent->hasHeightForWidth())
        contentHeight = qMax(contentHeight, mContent->heightForWidth(contentWidth));
    int width = contentWidth + frame;
    int height = qMax(minimumHeight(), contentHeight + frame);
    const QScreen *screen = screenAt(parentWidget() ? parentWidget()->mapToGlobal(QPoint()) : pos());
    // With 600 pixels available, a panel that needs 900 becomes 600 high, and it is widened so
    // that the scroll bar takes no room from the content.
    if (screen && height > screen->availableGeometry().height()) {
        height = screen->availableGeometry().height();
        width += mScrollArea->verticalScrollBar()->sizeHint().width();
    }
    if (mDeclaredWidth > 0)
        setFixedWidth(width);
    resize(width, height);
}

void PopupMenu::placeUnderParent()
{
    if (QWidget *opener = parentWidget())
        moveInsideScreen(opener->mapToGlobal(QPoint(0, opener->height())));
}

void PopupMenu::moveInsideScreen(QPoint position)
{
    if (const QScreen *screen = screenAt(position)) {
        const QRect available = screen->availableGeometry();
        // right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919, a panel 300
        // wide goes no further than x = 1620. The inner qMax keeps the bounds in order for a panel
        // wider than the screen, which then starts at the left edge.
        position.setX(
            qBound(available.left(), position.x(), qMax(available.left(), available.right() + 1 - width())));
        position.setY(
            qBound(available.top(), position.y(), qMax(available.top(), available.bottom() + 1 - height())));
    }
    move(position);
}

const QScreen *PopupMenu::screenAt(const QPoint &position) const
{
    // A point outside all screens falls back to the parent's screen.
    if (const QScreen *screen = QGuiApplication::screenAt(position))
        return screen;
    return parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
}
