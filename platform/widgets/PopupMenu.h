#pragma once

#include <QFrame>

class QScreen;
class QScrollArea;
class QVBoxLayout;

// A frameless pop-up panel opened under its parent widget, kept inside the
// screen whatever its size: a panel whose content is taller than the screen
// is as tall as the screen and scrolls. A panel given a fixed width before it
// is first shown keeps that width for its content, the scroll bar beside it.
// It closes when the user clicks outside it. Built with deleteOnClose, it
// deletes itself when it closes, so that its opener builds a fresh one next
// time (openers hold it through a guarded pointer).
class PopupMenu : public QFrame
{
    Q_OBJECT

public:
    explicit PopupMenu(QWidget *parent = nullptr, bool deleteOnClose = false);

    // Builds the content on the first show, then shows the panel under the
    // parent (kept on the parent's screen).
    void show();
    void hide();

    // The layout of the content, which scrolls inside the panel.
    QVBoxLayout *mainLayout() const { return mMainLayout; }
    QScrollArea *scrollArea() const { return mScrollArea; }

protected:
    // Fills mainLayout(); called once, just before the panel is first shown.
    virtual void initializeContent() {}
    // A panel that grows while shown stays inside the screen.
    void resizeEvent(QResizeEvent *event) override;
    // A content that changes while shown gives the panel its new size.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The panel as large as its content, within the screen's height.
    void fitContent();
    void placeUnderParent();
    // Moves the panel to the point, or as near to it as the screen lets the
    // whole panel be seen.
    void moveInsideScreen(QPoint position);
    const QScreen *screenAt(const QPoint &position) const;

    QScrollArea *mScrollArea;
    QWidget *mContent;
    QVBoxLayout *mMainLayout;
    bool mInitialized = false;
    // The fixed width given before the first show; 0 for none, -1 until then.
    int mDeclaredWidth = -1;
};
