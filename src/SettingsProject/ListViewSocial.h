#pragma once

#include "MoveableIconView.h"

// The social bar's items in the project settings: one square picture per
// network, reordered by dragging, edited by a double click, removed once
// the user confirms.
class ListViewSocial : public MoveableIconView
{
    Q_OBJECT

public:
    explicit ListViewSocial(QWidget *parent = nullptr);
};
