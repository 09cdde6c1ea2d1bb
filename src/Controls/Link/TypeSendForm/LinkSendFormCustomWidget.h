#pragma once

#include <QWidget>

class EntityLinkSendForm;
class HtmlCodeWidget;

// The custom sending of a classic form: the whole PHP of its script, in a
// code editor of its own (not bound to the link, whose target each save
// builds anew).
class LinkSendFormCustomWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LinkSendFormCustomWidget(QWidget *parent = nullptr);

    void loadProps(EntityLinkSendForm *link);
    void storeProps(EntityLinkSendForm *link);

    HtmlCodeWidget *codeWidget() const { return mCode; }

signals:
    void modified();

private:
    HtmlCodeWidget *mCode;
};
