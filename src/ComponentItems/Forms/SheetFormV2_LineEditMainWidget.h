#pragma once

#include "ComponentItems/Forms/SheetFormV2InputMainWidget.h"

class QCheckBox;
class QComboBox;
class QStackedWidget;

// The one-line text input's main tab: its form, mandatory flag, character
// limit, placeholder, mail label, the choice between plain text and e-mail
// address (an e-mail field can give the mail's reply-to address) and the
// field's name in the form's script.
class SheetFormV2_LineEditMainWidget : public SheetFormV2InputMainWidget
{
    Q_OBJECT
public:
    explicit SheetFormV2_LineEditMainWidget(QWidget *parent = nullptr);

    void loadFromSelection(const SelectionChangeObject &selection) override;

    QComboBox *typeCombo() const { return mTypeCombo; }
    QStackedWidget *typePages() const { return mTypePages; }
    QCheckBox *replyToCheck() const { return mReplyTo; }

public slots:
    void onLoadMultilingualDatas() override;
    void onModifyMultilingualDatas() override;
    // Shows the page of the chosen type; one undo step.
    void onChangeTypeInputText();

protected:
    void loadInputControls() override;

private:
    void buildTypeRow();
    // The page of the type combo's current value; another value changes nothing.
    void showTypePage();

    QComboBox *mTypeCombo = nullptr;
    QStackedWidget *mTypePages = nullptr;
    QWidget *mTextPage = nullptr;
    QWidget *mEmailPage = nullptr;
    QCheckBox *mReplyTo = nullptr;
};
