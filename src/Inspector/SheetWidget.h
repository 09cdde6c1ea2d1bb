#pragma once

#include "EditorPixel/SelectionChangeObject.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

// Base of the inspector's property tabs: a vertical layout receiving a
// title, section labels and the tab's controls; told the selection when it
// changes.
class SheetWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SheetWidget(QWidget *parent);

    // A bold word-wrapped title label.
    QLabel *addTitleLabel(const QString &text);
    // A label with margins 0, 10, 0, 8.
    QLabel *addSectionLabel(const QString &text);
    QVBoxLayout *mainLayout() const { return mLayout; }

    virtual void loadFromSelection(const SelectionChangeObject &selection);

protected:
    virtual void onLoadResponsiveDatas() {}

private:
    QVBoxLayout *mLayout;
};
