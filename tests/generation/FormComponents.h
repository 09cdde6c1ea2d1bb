#pragma once

#include "ComponentItems/Forms/Classic/DataItemFormLineEdit.h"
#include "DatasMultiPart/BasePageData.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityLinkSendForm.h"
#include "Project/BasePage.h"
#include "TestComponent.h"

// A classic form's send button: a component whose link sends the form.
class SendButtonComponent : public TestComponent
{
    S_OBJECT(SendButtonComponent)
public:
    void sync() override
    {
        TestComponent::sync();
        context().sync(QStringLiteral("link"), link);
    }
    void exploreChildren(SExplorer *explorer) override { link.explore(explorer); }

    // Makes the link send the form's fields the standard way, the script
    // lying in the folder of the send button's uid.
    EntityLinkSendForm *makeSendFormLink(const QString &sendButton, const QStringList &fields)
    {
        auto *target = new EntityLinkSendForm;
        target->formSyncInstance().setUuidSendButton(sendButton);
        target->formSyncInstance().setUuidUpdate(sendButton + QStringLiteral("-update"));
        target->sendProperties().setSelectedInputs(fields);
        target->sendProperties().setTypeSend(LinkSendFormProps::SendType::Standard);
        link.setType(LINK_SEND_FORM);
        link.setTarget(target);
        return target;
    }
    EntityLinkSendForm *sendForm() { return dynamic_cast<EntityLinkSendForm *>(link.linkTarget()); }

    EntityLink link;
};

inline void registerFormComponents()
{
    registerTestComponents();
    Serializable::initClassIdOf<SendButtonComponent>(QStringLiteral("SendButtonComponent"));
}

// Puts a send button posting the fields onto the page; its link.
inline EntityLinkSendForm *addSendButton(BasePage *page, const QString &sendButton, const QStringList &fields)
{
    auto *button = new SendButtonComponent;
    EntityLinkSendForm *link = button->makeSendFormLink(sendButton, fields);
    page->pageData()->items().append(button);
    page->setModified();
    return link;
}

// Puts an input of that name onto the page.
inline DataItemFormLineEdit *addInput(BasePage *page, const QString &name, bool email = false,
                                      bool mandatory = false)
{
    auto *input = new DataItemFormLineEdit;
    input->setInputName(name);
    input->setTextInputType(email ? DataItemFormInput::TextInputType::Email
                                  : DataItemFormInput::TextInputType::Plain);
    input->setMandatory(mandatory);
    page->pageData()->items().append(input);
    page->setModified();
    return input;
}
