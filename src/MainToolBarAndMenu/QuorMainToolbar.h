#pragma once

#include <QToolBar>

class MainWindow;

// The tool bar across the top of the main window.
class QuorMainToolbar : public QToolBar
{
    Q_OBJECT
public:
    explicit QuorMainToolbar(MainWindow *parent);
};
