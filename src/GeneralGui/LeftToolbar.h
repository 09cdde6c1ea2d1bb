#pragma once

#include <QMap>
#include <QWidget>

class ButtonTvo;
class LeftButtonWrapWidget;
class PageView;
class QLabel;
class QVBoxLayout;

// The narrow bar at the left edge of the page view: the checkable button
// that opens and closes the pages panel, with the selected button marked,
// and at its foot the open project's page layout kind when it is pixel or
// grid. Its sheet numbers index its buttons; the pages panel is sheet 0.
class LeftToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit LeftToolbar(PageView *parent);

    ButtonTvo *pagesButton() const { return mPagesButton; }
    // Marks the button of that sheet as the selected one.
    void selectButton(int index);
    void uncheckButton();

signals:
    void requestCloseSheet();
    void sheetV2Changed();

public slots:
    // The layout kind under the button.
    void refresh();
    void onSelectPagesV2(bool checked);

private:
    ButtonTvo *mPagesButton = nullptr;
    QLabel *mLayoutKindLabel = nullptr;
    QVBoxLayout *mLayout = nullptr;
    QMap<int, LeftButtonWrapWidget *> mButtonWrappers;
};
