#pragma once

#include "Project/Screens/ScreenResponsive.h"

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;

// A row of one checkable button per work screen of the open project, widest
// first, hidden when the project has fewer than two work screens. A click
// announces the change and hands the screen to applyScreen(). The checked
// button is the editor's current screen, however that screen was chosen, so
// that every row shows the screen being edited. The button kind is the
// buttons' size type.
class ScreenRespGenericWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenRespGenericWidget(QWidget *parent, int buttonKind = 1);

signals:
    void aboutToChangeScreen();
    void screenChanged(ScreenResponsive screen);

public slots:
    void refreshScreens();

protected:
    virtual void applyScreen(const ScreenResponsive &screen) = 0;

private slots:
    void onButtonClicked(QAbstractButton *button);
    void checkCurrentScreen();

private:
    QHBoxLayout *mLayout = nullptr;
    QButtonGroup *mGroup = nullptr;
    int mButtonKind;
};
