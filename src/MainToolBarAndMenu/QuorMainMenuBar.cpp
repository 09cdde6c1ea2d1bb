#include "QuorMainMenuBar.h"

#include "GeneralGui/MainWindow.h"

QuorMainMenuBar::QuorMainMenuBar(MainWindow *window) : QMenuBar(window) {}
