#pragma once

#include "Inspector/SheetWidget.h"

class HtmlCodeWidget;
class QComboBox;
class QLabel;
class QPushButton;

// The online shop's tab: where the storefront code comes from, the pasted
// code itself and the kind of clean addresses. The addresses rewritten by
// the .htaccess need the project's .htaccess settings, which the warning's
// button opens. Every change is one undoable property change that
// regenerates the shop's view.
class SheetEcwidMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetEcwidMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    HtmlCodeWidget *codeWidget() const { return mCode; }
    QComboBox *urlCleaningBox() const { return mUrlCleaning; }
    QLabel *htaccessWarning() const { return mWarning; }
    QPushButton *settingsButton() const { return mSettings; }

public slots:
    void updateGui();
    void onChangeHtml();
    void openSettings_htaccess();

private:
    QLabel *addDescription();

    HtmlCodeWidget *mCode;
    QComboBox *mUrlCleaning;
    QLabel *mWarning;
    QPushButton *mSettings;
};
