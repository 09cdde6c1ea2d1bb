/*
 * Lays out the project's mail settings in three sections and binds the controls straight to fields
 * of the working copy. There is no gathering step in this class: the helpers pass each field's
 * address to the binder, and the SMTP button opens a dialog on a nested record of the same
 * settings. The working copy must therefore outlive the sheet.
 */
#include "FormsSettingsSheet.h"

#include "CheckBox.h"
#include "ControlBinder.h"
#include "DrawUtils.h"
#include "LineEdit.h"
#include "Project/ProjectData.h"
#include "SendEmailSettingsDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int FIELD_MAX_LENGTH = 512;
const int ADDRESS_MAX_WIDTH = 250;
const int SECTION_SPACE = 20;

void addTitle(QVBoxLayout *layout, const QString &text, QWidget *parent)
{
    auto *title = new QLabel(text, parent);
    DrawUtils::setWidgetTextBold(title);
    layout->addWidget(title);
}

// Wrapping keeps a long text from forcing the sheet to the width of a single line.
void addDescription(QVBoxLayout *layout, const QString &text, QWidget *parent)
{
    auto *description = new QLabel(text, parent);
    description->setWordWrap(true);
    layout->addWidget(description);
}

// A label over its line edit bound to the value; a zero width leaves the
// edit as wide as the sheet.
void addField(QVBoxLayout *layout, const QString &label, const QString &name, QString *value, int maxWidth,
              QWidget *parent)
{
    layout->addWidget(new QLabel(label, parent));
    auto *edit = new LineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(FIELD_MAX_LENGTH);
    // For example, the recipient is capped at 250 pixels, while the subject passes 0 and gets no
    // cap.
    if (maxWidth > 0)
        edit->setMaximumWidth(maxWidth);
    ControlBinder::bind(edit, value);
    layout->addWidget(edit);
}

} // namespace

FormsSettingsSheet::FormsSettingsSheet(const QString &title, ProjectData *workingCopy, QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent)
{
    // Has to be a reference: the pointers taken from it below are kept by the bindings, and those
    // of a local copy would dangle once the constructor returns.
    ProjectSendFormSettings &mail = workingCopy->mailSettings();
    // The labels read as on a form's own sending settings.
    auto *layout = new QVBoxLayout(this);
    addTitle(layout, tr("Default form values"), this);
    addDescription(layout, tr("Default form values description"), this);
    layout->addSpacing(SECTION_SPACE);
    // The context is named explicitly because tr() would look the text up under this class, where
    // a translation made for the form widget is not found.
    addField(layout, QCoreApplication::translate("SendPropsFormV2StandardWidget", "Destination mail"),
             QStringLiteral("edit_default_to"), mail.defaultToPointer(), ADDRESS_MAX_WIDTH, this);
    addField(layout, QCoreApplication::translate("SendPropsFormV2StandardWidget", "Mail subject"),
             QStringLiteral("edit_default_subject"), mail.defaultSubjectPointer(), 0, this);
    addField(layout, QCoreApplication::translate("SendPropsFormV2StandardWidget", "mail From"),
             QStringLiteral("edit_default_from"), mail.defaultFromPointer(), ADDRESS_MAX_WIDTH, this);
    layout->addSpacing(SECTION_SPACE);

    addTitle(layout, tr("PhpMailer settings"), this);
    addDescription(layout, tr("PhpMailer settings description"), this);
    auto *sendmailOptions = new CheckBox(tr("UseSendmailOptions"), this);
    sendmailOptions->setObjectName(QStringLiteral("check_sendmail_options"));
    ControlBinder::bind(sendmailOptions, mail.emailSettings().useSendmailOptionsPointer());
    layout->addWidget(sendmailOptions);
    layout->addSpacing(SECTION_SPACE);

    addTitle(layout, tr("Smtp settings"), this);
    auto *smtpRow = new QHBoxLayout();
    auto *editSmtp = new QPushButton(tr("Edit smtp"), this);
    editSmtp->setObjectName(QStringLiteral("button_edit_smtp"));
    // A push button inside a QDialog is auto-default unless told otherwise, and Enter pressed in
    // one of the line edits could then open the SMTP dialog.
    editSmtp->setAutoDefault(false);
    connect(editSmtp, &QPushButton::clicked, this, &FormsSettingsSheet::onEditSmtp);
    smtpRow->addWidget(editSmtp);
    smtpRow->addStretch();
    layout->addLayout(smtpRow);
    layout->addStretch();
}

void FormsSettingsSheet::onEditSmtp()
{
    // The dialog gets the address of the nested record, so no result has to be copied back and the
    // return value of exec is not needed. It is modal and lives on the stack, so it is gone before
    // this method returns.
    SendEmailSettingsDialog dialog(this, &workingCopy()->mailSettings().emailSettings());
    dialog.exec();
}
