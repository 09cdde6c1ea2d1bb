#pragma once

#include <QWidget>

class BorderProperty;
class LineEditBorder;

// Edits the widths and colours of a component's border.
class BorderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BorderWidget(QWidget *parent = nullptr);

    // The property edited from now on (owned by the component; null: none).
    void bindProperty(BorderProperty *property);
    LineEditBorder *editor() const { return mEditor; }

signals:
    void modified();

public slots:
    void onToggled(bool checked);

private:
    BorderProperty *mProperty = nullptr;
    LineEditBorder *mEditor;
};
