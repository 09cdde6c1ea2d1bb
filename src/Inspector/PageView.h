#pragma once

#include <QWidget>

// The page panel at the left of the editor area (EditorMainWindow).
class PageView : public QWidget
{
    Q_OBJECT
public:
    explicit PageView(QWidget *parent);
};
