#pragma once

#include <QFrame>

class QVBoxLayout;

// A frameless pop-up panel opened under its parent widget, kept inside the
// screen whatever its size. It closes when the user clicks outside it. Built with deleteOnClose, it deletes
// itself when it closes, so that its opener builds a fresh one next time (openers hold it through a guarded
// pointer).
class PopupMenu : public QFrame
{
    Q_OBJECT

public:
    explicit PopupMenu(QWidget *parent = nullptr, bool deleteOnClose = false);

    // Builds the content on the first show, then shows the panel under the
    // parent (kept on the parent's screen).
    void show();
    void hide();

    QVBoxLayout *mainLayout() const { return mMainLayout; }

protected:
    // Fills mainLayout(); called once, just before the panel is first shown.
    virtual void initializeContent() {}
    // A panel that grows while shown stays inside the screen.
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeUnderParent();
    // Moves the panel to the point, or as near to it as the screen lets the
    // whole panel be seen.
    void moveInsideScreen(QPoint position);

    QVBoxLayout *mMainLayout;
    bool mInitialized = false;
};
