#include "QuorMainToolbar.h"

#include "GeneralGui/MainWindow.h"

QuorMainToolbar::QuorMainToolbar(MainWindow *parent) : QToolBar(parent) {}
