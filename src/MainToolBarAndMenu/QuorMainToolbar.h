#pragma once

#include <QToolBar>

class MainWindow;

// The tool bar across the top of the main window.
class QuorMainToolbar : public QToolBar
{
    Q_OBJECT
public:
    explicit QuorMainToolbar(MainWindow *parent);

    // Adds the serialized components to the page shown, as a click on a
    // palette button does.
    static void addNewComponentThroughClick(const QByteArray &xml);
};
