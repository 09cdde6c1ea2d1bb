#pragma once

#include <QWidget>

class CornerProperty;
class LineEditCorner;

// Edits the radii of a component's corners.
class CornerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CornerWidget(QWidget *parent = nullptr);

    // The property edited from now on (owned by the component; null: none).
    void bindProperty(CornerProperty *property);
    LineEditCorner *editor() const { return mEditor; }

signals:
    void modified();

public slots:
    void onToggled(bool checked);

private:
    CornerProperty *mProperty = nullptr;
    LineEditCorner *mEditor;
};
