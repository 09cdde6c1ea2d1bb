#pragma once

#include <QWidget>

class ButtonTvo;
class MiniEditorToolbar;
class QLabel;

// The middle of the mini tool bar: names the display filters that differ
// from the defaults, with a button that restores them. Hidden while the
// defaults apply.
class MiniToolbarInfoLabel : public QWidget
{
    Q_OBJECT
public:
    explicit MiniToolbarInfoLabel(MiniEditorToolbar *parent);

public slots:
    void updateInfos();
    // Restores the default filters from the event loop, once the click that
    // asked for it is over.
    void clearDelayed();

private:
    QLabel *mInfoLabel;
    ButtonTvo *mClearButton;
};
