#pragma once

#include <QListWidget>

// A grid of icons of the icon selection dialog: 50 by 50 pictures in cells
// of 90 by 90, each item holding the icon's name under NameRole and its
// style or styles under StylesRole.
class FontAwesomePanelResultWidget : public QListWidget
{
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole, StylesRole = Qt::UserRole + 1 };

    explicit FontAwesomePanelResultWidget(QWidget *parent = nullptr);
};
