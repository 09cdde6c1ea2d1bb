#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;

// A page container that shows one of its pages. Pages are its children.
// Showing a page by its widget does not change the current index.
class StackedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StackedWidget(QWidget *parent = nullptr);

    // Appends the page and shows the first page; returns the page's index.
    int addWidget(QWidget *widget);
    // The current index, or 0 (logged) when it lies beyond the pages.
    int currentIndex() const;
    // The page at the current index; null (logged) when there is none.
    QWidget *currentWidget() const;
    // An index outside the pages is logged and changes nothing.
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget *widget);

private:
    QList<QWidget *> mWidgets;
    int mCurrentIndex = 0;
    QVBoxLayout *mLayout;
};
