#pragma once

#include <QFrame>

class QVBoxLayout;

// A frameless pop-up panel opened under its parent widget. It closes when the
// user clicks outside it. Built with deleteOnClose, it deletes itself when
// it closes, so that its opener builds a fresh one next time (openers hold
// it through a guarded pointer).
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

private:
    void placeUnderParent();

    QVBoxLayout *mMainLayout;
    bool mInitialized = false;
};
