#pragma once

#include "ComponentItems/HtmlCode/HtmlCode.h"

#include <QStringList>

// How a classic form is sent: the inputs the mail carries and its sender,
// recipient and subject (empty: the project's defaults), or a script of the
// user's own.
class LinkSendFormProps : public Serializable
{
    S_OBJECT(LinkSendFormProps)
public:
    // The input names whose values the mail carries, in mail order.
    QStringList selectedInputs() const { return mSelectedInputs; }
    void setSelectedInputs(const QStringList &names) { mSelectedInputs = names; }

    void sync() override;

private:
    QStringList mSelectedInputs;
    QString mFieldFrom;
    QString mFieldTo;
    QString mFieldMailObject;
    // 0 the generated mail script; any other value the custom script.
    int mTypeSend = -1;
    HtmlCode mCustomPhp;
};
