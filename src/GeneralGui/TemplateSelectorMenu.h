#pragma once

#include <QMenu>

// The menu offering the project's layers of a kind (0 top, 1 bottom) for the
// current page; choosing one changes the page's layers before exec returns.
class TemplateSelectorMenu : public QMenu
{
    Q_OBJECT
public:
    TemplateSelectorMenu(QWidget *parent, int kind) : QMenu(parent), mKind(kind) {}

    int kind() const { return mKind; }

private:
    int mKind;
};
