#pragma once

#include "Project/Screens/ScreenResponsive.h"

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;

// A row of one checkable button per work screen of the open project, widest
// first, hidden when the project has fewer than two work screens. A click
// announces the change and hands the screen to selectScreen().
class ScreenRespGenericWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenRespGenericWidget(QWidget *parent);

signals:
    void aboutToChangeScreen();
    void screenChanged(ScreenResponsive screen);

public slots:
    void refreshScreens();

protected:
    virtual void selectScreen(const ScreenResponsive &screen);

private slots:
    void onButtonClicked(QAbstractButton *button);

private:
    QHBoxLayout *mLayout = nullptr;
    QButtonGroup *mGroup = nullptr;
};
