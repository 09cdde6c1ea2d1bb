#pragma once

#include <QMainWindow>

// The application's one top-level window: the main tool bar at the top, the
// menu bar and, as central widget, the editor window (EditorMainWindow). It
// owns them as Qt children and keeps no other state. Built once by the
// start-up, which shows it.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

protected:
    // Saves the current page, the user settings (with the window's geometry)
    // and closes the project. A project that cannot be written keeps the
    // window open, unless the user chooses to close it without saving.
    void closeEvent(QCloseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
