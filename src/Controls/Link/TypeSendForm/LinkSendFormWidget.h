#pragma once

#include "Controls/Link/LinkWidget/BaseLinkWidget.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "LinkModel/DataMultilingualSendForm.h"

#include <QStringList>

class LinkSendFormCustomWidget;
class LinkSendFormStandardWidget;
class PlainTextEdit;
class QCheckBox;
class QComboBox;
class QVBoxLayout;

// The editor of a send-form link, the link of a classic form's send button:
// which named classic inputs of the edited page the mail carries (one box
// per input, in the page's order), the sending type with its pane
// (standard: sender, recipients, subject; custom: the script's PHP) and the
// success message of the current language. Each save builds a new target
// carrying the messages of the other languages over.
class LinkSendFormWidget : public BaseLinkWidget
{
    Q_OBJECT
public:
    explicit LinkSendFormWidget(QWidget *parent = nullptr);

    void focusEditor() override;
    void loadLink(EntityLink *link) override;
    void saveLink(EntityLink *link) override;
    void loadMultilingualDatas(EntityLinkBase *target) override;
    void saveMultilingualDatas(EntityLinkBase *target) override;

    QList<QCheckBox *> variableBoxes() const;
    QComboBox *typeCombo() const { return mType; }
    LinkSendFormStandardWidget *standardPane() const { return mStandard; }
    LinkSendFormCustomWidget *customPane() const { return mCustom; }
    PlainTextEdit *messageEdit() const { return mMessage; }

public slots:
    void onTypeSendChange();

private:
    // One box per named classic input of the edited page, ticked when its
    // name is selected; a notice when there is none.
    void refreshFormVariables();
    void updateTypeSendPane();
    // The type of the combo's entry; 0 when none is selected.
    int currentTypeSend() const;

    QVBoxLayout *mVariables;
    QComboBox *mType;
    LinkSendFormStandardWidget *mStandard;
    LinkSendFormCustomWidget *mCustom;
    PlainTextEdit *mMessage;
    QStringList mSelected;
    // The success messages of the loaded link, every language's.
    DatasMultilingual<DataMultilingualSendForm> mMessages;
};
