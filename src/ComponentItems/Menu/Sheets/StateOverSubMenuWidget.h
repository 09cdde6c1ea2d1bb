#pragma once

#include <QWidget>

class MenuColorGrid;
class StateOverSubMenuProperty;

// The hover colours of a menu's items or lists, written straight into the
// bound record; the enclosing box's header switches the hover look on.
class StateOverSubMenuWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StateOverSubMenuWidget(QWidget *parent = nullptr);

    // The record edited from now on (not owned; it must outlive the binding).
    void setProperty(StateOverSubMenuProperty *property);
    MenuColorGrid *colors() const { return mColors; }

signals:
    void modified();

public slots:
    void onToggled(bool on);

private:
    MenuColorGrid *mColors;
    StateOverSubMenuProperty *mProperty = nullptr;
};
