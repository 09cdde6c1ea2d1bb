#pragma once

#include <QListWidget>

// The list of the projects found in the earlier version's data folder: one
// row per project folder, its absolute path under role 256.
class ListProjectPellion1Widget : public QListWidget
{
    Q_OBJECT
public:
    static constexpr int PATH_ROLE = 256;

    explicit ListProjectPellion1Widget(QWidget *parent = nullptr);
};
