/*
 * Lays out three labelled line edits and copies their texts from and to the properties of a
 * send-form link. User edits leave through modified(), while the placeholders are computed apart
 * from the texts, from the current project's mail settings. A default is therefore only shown, and
 * storeProps() never writes it into the link.
 */
#include "LinkSendFormStandardWidget.h"

#include "LineEdit.h"
#include "LinkModel/EntityLinkSendForm.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/ProjectSendFormSettings.h"

#include <QGridLayout>
#include <QLabel>

LinkSendFormStandardWidget::LinkSendFormStandardWidget(QWidget *parent)
    : QWidget(parent), mFrom(new LineEdit(this)), mTo(new LineEdit(this)), mSubject(new LineEdit(this))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("From"), this), 0, 0);
    grid->addWidget(mFrom, 0, 1);
    grid->addWidget(new QLabel(tr("To"), this), 1, 0);
    grid->addWidget(mTo, 1, 1);
    grid->addWidget(new QLabel(tr("Mail object"), this), 2, 0);
    grid->addWidget(mSubject, 2, 1);
    // textEdited fires for the user's typing but not for setText(), so filling a field from code
    // does not reach modified() by this connection.
    for (LineEdit *edit : {mFrom, mTo, mSubject})
        connect(edit, &QLineEdit::textEdited, this, &LinkSendFormStandardWidget::modified);
    refreshPlaceholders();
}

void LinkSendFormStandardWidget::loadProps(EntityLinkSendForm *link)
{
    refreshPlaceholders();
    const LinkSendFormProps &props = link->sendProperties();
    mFrom->setTextMuted(props.fieldFrom());
    mTo->setTextMuted(props.fieldTo());
    mSubject->setTextMuted(props.fieldMailObject());
}

void LinkSendFormStandardWidget::storeProps(EntityLinkSendForm *link) const
{
    LinkSendFormProps &props = link->sendProperties();
    // simplified() trims the ends and collapses inner whitespace: "  Hello   world " is stored as
    // "Hello world", and a field of blanks is stored empty.
    props.setFieldFrom(mFrom->text().simplified());
    props.setFieldTo(mTo->text().simplified());
    props.setFieldMailObject(mSubject->text().simplified());
}

void LinkSendFormStandardWidget::refreshPlaceholders()
{
    QString from = tr("From placeholder");
    QString to = tr("To placeholder");
    QString subject = tr("Mail subject placeholder");
    // Each default replaces its translated text separately; without an open project all three
    // translated texts stay.
    if (Project *project = ProjectProxyGlobal::currentProject()) {
        const ProjectSendFormSettings &defaults = project->projectData().mailSettings();
        if (!defaults.defaultFrom().isEmpty())
            from = defaults.defaultFrom();
        if (!defaults.defaultTo().isEmpty())
            to = defaults.defaultTo();
        if (!defaults.defaultSubject().isEmpty())
            subject = defaults.defaultSubject();
    }
    mFrom->setPlaceholderText(from);
    mTo->setPlaceholderText(to);
    mSubject->setPlaceholderText(subject);
}
