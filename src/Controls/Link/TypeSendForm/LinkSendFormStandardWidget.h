#pragma once

#include <QWidget>

class EntityLinkSendForm;
class LineEdit;

// The standard sending of a classic form: the mail's sender, recipients and
// subject. An empty field falls back to the project's default, which its
// placeholder shows.
class LinkSendFormStandardWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LinkSendFormStandardWidget(QWidget *parent = nullptr);

    // Shows the link's fields without announcing a change.
    void loadProps(EntityLinkSendForm *link);
    // Writes the fields, simplified, into the link.
    void storeProps(EntityLinkSendForm *link) const;
    // The placeholders: the open project's defaults where it has them.
    void refreshPlaceholders();

    LineEdit *fromEdit() const { return mFrom; }
    LineEdit *toEdit() const { return mTo; }
    LineEdit *subjectEdit() const { return mSubject; }

signals:
    void modified();

private:
    LineEdit *mFrom;
    LineEdit *mTo;
    LineEdit *mSubject;
};
