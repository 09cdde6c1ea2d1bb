#pragma once

#include <QMenuBar>

class MainWindow;

// The menu bar of the main window.
class QuorMainMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit QuorMainMenuBar(MainWindow *window);
};
