#pragma once

#include <QWidget>

class QComboBox;
class SendFormV2Props;
class SendPropsFormV2CustomWidget;
class SendPropsFormV2StandardWidget;

// A form's send settings: the choice between the standard script and the
// user's own PHP, over the pane of the chosen kind. It edits the record it
// was last given (not owned: the form's, which must outlive the load);
// every edit is written there at once, renews the form's update uid so that
// the next publication writes its script again, and is announced with
// modified().
class SendFormV2PropsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SendFormV2PropsWidget(QWidget *parent = nullptr);

    virtual void loadProps(SendFormV2Props *props);
    virtual void storeProps();
    // Shows the pane of the chosen kind; the standard one when none is chosen.
    void updateTypeSendPane();

    QComboBox *typeCombo() const { return mType; }
    SendPropsFormV2StandardWidget *standardPane() const { return mStandard; }
    SendPropsFormV2CustomWidget *customPane() const { return mCustom; }

signals:
    void modified();

public slots:
    void onTypeSendChange();
    void onModify();

private:
    int chosenType() const;

    SendFormV2Props *mProps = nullptr;
    QComboBox *mType;
    SendPropsFormV2StandardWidget *mStandard;
    SendPropsFormV2CustomWidget *mCustom;
};
