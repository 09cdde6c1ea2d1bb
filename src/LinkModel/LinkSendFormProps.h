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
    // The mail's sender, recipients (separated by ";") and subject; empty:
    // the project's default.
    QString fieldFrom() const { return mFieldFrom; }
    void setFieldFrom(const QString &from) { mFieldFrom = from; }
    QString fieldTo() const { return mFieldTo; }
    void setFieldTo(const QString &to) { mFieldTo = to; }
    QString fieldMailObject() const { return mFieldMailObject; }
    void setFieldMailObject(const QString &subject) { mFieldMailObject = subject; }

    // How the form is sent: the stored "type_send" (-1 for a link never set).
    enum class SendType { Unset = -1, Standard = 0, Custom = 1 };
    int typeSend() const { return mTypeSend; }
    void setTypeSend(SendType type) { mTypeSend = static_cast<int>(type); }
    // Whether a stored sending type means the user's own script. Only the
    // custom type does: an unset or unknown value is sent the standard way,
    // as the link editor shows it.
    static bool isCustomSending(int typeSend) { return typeSend == static_cast<int>(SendType::Custom); }
    bool isCustomSending() const { return isCustomSending(mTypeSend); }
    HtmlCode &customPhp() { return mCustomPhp; }
    const HtmlCode &customPhp() const { return mCustomPhp; }

    void sync() override;

private:
    QStringList mSelectedInputs;
    QString mFieldFrom;
    QString mFieldTo;
    QString mFieldMailObject;
    int mTypeSend = static_cast<int>(SendType::Unset);
    HtmlCode mCustomPhp;
};
