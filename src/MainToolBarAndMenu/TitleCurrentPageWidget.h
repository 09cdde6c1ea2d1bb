#pragma once

#include <QWidget>

class Button;
class ButtonTvo;
class QLabel;

// The tool bar's title of the page being edited: its kind ("Page" or
// "Layer"), its name, and a button that opens its settings. Empty, the
// button disabled, while no page is being edited.
class TitleCurrentPageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TitleCurrentPageWidget(QWidget *parent);

    // The title of the settings dialog of the current page or template;
    // "Page settings" without a current page.
    static QString pageSettingsTitle();

    Button *categoryButton() const { return mCategoryButton; }
    QLabel *pageNameLabel() const { return mPageName; }
    ButtonTvo *settingsButton() const { return mSettingsButton; }

public slots:
    void updateLabels();
    void openPageProperties();

private:
    Button *mCategoryButton;
    QLabel *mPageName;
    ButtonTvo *mSettingsButton;
};
