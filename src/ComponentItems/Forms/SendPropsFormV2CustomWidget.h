#pragma once

#include <QWidget>

class HtmlCodeWidget;
class SendFormV2Props;

// The custom sending pane of a form's send settings: the PHP code that is
// the form's whole script. The code editor is not bound to the record: the
// pane shows the record's code and writes the editor's back on store.
class SendPropsFormV2CustomWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SendPropsFormV2CustomWidget(QWidget *parent = nullptr);

    // Shows the record's code (an empty editor without a record).
    void loadProps(SendFormV2Props *props);
    void storeProps(SendFormV2Props &props);

    HtmlCodeWidget *codeWidget() const { return mCode; }

signals:
    void modified();

private:
    HtmlCodeWidget *mCode;
};
