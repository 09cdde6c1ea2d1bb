/*
 * Builds the PHP script that answers one form's posts, and in a publication the mail settings that
 * go with it. generate() picks between three results: a script that refuses, the user's own code,
 * or the standard template filled with addresses and fields. Whichever it is goes to the same path
 * and is then recorded under the object's key. The helpers read the run through mContext, so
 * generate() has to set it before calling them. renderStandardScript() takes its fields as sets
 * keyed by page, which lets a derived class reuse it for several pages.
 */
#include "FormGenerationObject.h"

#include "ComponentItems/Forms/DataItemFormInput.h"
#include "LinkModel/EntityLinkSendForm.h"
#include "PhpCodeHelpers.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "WebSynchronization/FormSyncInstance.h"
#include "WebSynchronization/GenerationOutputs.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace {

const QString SEND_FORM_TEMPLATE = QStringLiteral(":/django_templates/send_form.php");
// What a classic form that cannot be sent answers.
const QString CANNOT_BE_SENT = QStringLiteral("This form cannot be sent.");

// Refuses every request for the folder (Apache 2.4, and 2.2).
const QByteArray DENY_ALL_HTACCESS = "<IfModule mod_authz_core.c>\n"
                                     "Require all denied\n"
                                     "</IfModule>\n"
                                     "<IfModule !mod_authz_core.c>\n"
                                     "Order allow,deny\n"
                                     "Deny from all\n"
                                     "</IfModule>\n";

QString formTr(const char *text)
{
    return QCoreApplication::translate("FormGenerationObject", text);
}

// The link's own value, or the project's default when it is empty.
QString valueOrDefault(const QString &value, const QString &fallback)
{
    return value.isEmpty() ? fallback : value;
}

} // namespace

// The key is computed here, once: an update uid given to the instance afterwards does not change
// what this object records under.
FormGenerationObject::FormGenerationObject(FormSyncInstance *instance)
    : BaseGenerableObject(instance->syncKey()), mInstance(instance)
{}

QString FormGenerationObject::privateFolder() const
{
    const QString script = mInstance->formPhpPath();
    // Keeps the script's path up to and including its last slash:
    // "trvo_res/generated/php/ab/form.php" gives "trvo_res/generated/php/ab/private/". Each form
    // thus has a private folder of its own.
    return script.left(script.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("private/");
}

QString FormGenerationObject::mailSettingsPath() const
{
    return privateFolder() + QStringLiteral("mail_settings.php");
}

QString FormGenerationObject::privateHtaccessPath() const
{
    return privateFolder() + QStringLiteral(".htaccess");
}

QByteArray FormGenerationObject::refusingScript(const QString &message)
{
    // The message goes in as a PHP literal, so quotes in a translated text do not end the string
    // early. The bytes are UTF-8 to match the charset the header announces.
    return (QStringLiteral("<?php\n"
                           "header('Content-Type: application/json; charset=utf-8');\n"
                           "echo json_encode(array('success' => false, 'message' => ") +
            PhpCodeHelpers::formatPhpString(message) + QStringLiteral("));\n"))
        .toUtf8();
}

QString FormGenerationObject::previewNotice()
{
    return QCoreApplication::translate("DataItemForm", "PREVIEW MODE !,You have to publish to send forms !");
}

// Reads mContext, so it can be called only once generate() has set it.
QByteArray FormGenerationObject::ownScript(const QString &code) const
{
    if (mContext->generationType() == SynchronizationProjectContext::PREVIEW)
        return refusingScript(previewNotice());
    return code.toUtf8();
}

QList<FormGenerationObject::ScriptField> FormGenerationObject::classicFields() const
{
    // Not checked for null here: generate() calls this only after it has found the link.
    EntityLinkSendForm *link = mContext->sendFormLinks().value(mInstance);
    // A later input of a name replaces an earlier one; a name is mandatory,
    // as the browser has it, when any input of the name is.
    QHash<QString, DataItemFormInput *> inputs;
    // Kept apart from the inputs because a later input replaces an earlier one: with a mandatory
    // "mail" followed by an optional "mail", the field takes its limit from the second but stays
    // mandatory.
    QSet<QString> mandatory;
    if (BasePage *page = mContext->formPages().value(mInstance)) {
        const QList<DataItemFormInput *> items = page->formInputItems();
        for (DataItemFormInput *input : items) {
            inputs.insert(input->inputName(), input);
            if (input->isMandatory())
                mandatory.insert(input->inputName());
        }
    }
    QList<ScriptField> fields;
    const QStringList names = link->sendProperties().selectedInputs();
    // The link's list decides which fields are sent and in what order; inputs it does not name are
    // left out. A listed name without an input on the page still gets a field, as optional plain
    // text with the default limit.
    for (const QString &name : names) {
        const DataItemFormInput *input = inputs.value(name);
        ScriptField field;
        field.name = name;
        field.label = name;
        field.isMail = input && input->isEmailInput();
        field.isMandatory = mandatory.contains(name);
        field.maxChars = input ? input->postedCharLimit() : 0;
        fields.append(field);
    }
    return fields;
}

bool FormGenerationObject::renderStandardScript(GenerationOutputs &outputs, const QString &from,
                                                const QString &to, const QString &subject,
                                                const QList<FieldSet> &fieldSets, QByteArray *script)
{
    // Texts reach the script as PHP literals only: each field is one PHP
    // array, each page's key one string.
    QVariantList sets;
    // The order of the sets and of their fields is kept, since it is the mail order.
    for (const FieldSet &set : fieldSets) {
        QVariantList fields;
        for (const ScriptField &field : set.fields)
            fields.append(PhpCodeHelpers::formatPhpMap(
                {{QStringLiteral("name"), field.name},
                 {QStringLiteral("label"), field.label},
                 {QStringLiteral("is_mail"), field.isMail},
                 {QStringLiteral("is_mandatory"), field.isMandatory},
                 {QStringLiteral("is_file"), field.isFile},
                 {QStringLiteral("max_chars"), field.maxChars > 0 ? field.maxChars : DEFAULT_CHAR_LIMIT},
                 {QStringLiteral("max_bytes"), field.maxBytes},
                 {QStringLiteral("choices"),
                  field.choices.isEmpty() ? QVariant() : QVariant(field.choices)}}));
        // Only the key and the fields are already PHP text here; the template places them and does
        // not quote them itself.
        sets.append(QVariantMap{{QStringLiteral("page_php"), PhpCodeHelpers::formatPhpString(set.pageKey)},
                                {QStringLiteral("fields"), fields}});
    }
    QVariantHash values;
    values.insert(QStringLiteral("FROM"), PhpCodeHelpers::formatPhpString(from));
    values.insert(QStringLiteral("TO"), PhpCodeHelpers::formatPhpString(to));
    values.insert(QStringLiteral("MAIL_OBJECT"), PhpCodeHelpers::formatPhpString(subject));
    values.insert(QStringLiteral("FIELD_SETS"), sets);
    // True in just the runs that write the settings file further down, so the script and the files
    // beside it agree.
    values.insert(QStringLiteral("HAS_PRIVATE_SETTINGS"), mContext->isPublication());
    QString text;
    QString error;
    if (!mContext->renderTemplate(SEND_FORM_TEMPLATE, values, &text, &error)) {
        // Returns before any file is written and leaves the caller's script untouched; generate()
        // then stops without recording, so the next run tries again.
        mContext->reportFailedOutput(mInstance->formPhpPath(), error);
        return false;
    }
    *script = text.toUtf8();
    // The mail settings hold the SMTP account: never in a preview, which
    // the preview server shows as text.
    if (mContext->isPublication()) {
        // The file is a PHP script that returns the settings as a value, which a script including
        // it receives directly.
        const QString settings =
            QStringLiteral("<?php\n") + QStringLiteral("return ") +
            PhpCodeHelpers::formatVariantValue(
                mContext->project()->projectData().mailSettings().emailSettings().toVariant()) +
            QStringLiteral(";\n");
        outputs.write(mailSettingsPath(), settings.toUtf8());
        // Lies in the same folder as the settings, because an .htaccess file governs the folder
        // that holds it.
        outputs.write(privateHtaccessPath(), DENY_ALL_HTACCESS);
    }
    return true;
}

bool FormGenerationObject::generate(SynchronizationProjectContext *context)
{
    // Comes first: classicFields(), ownScript() and renderStandardScript() all read it.
    mContext = context;
    GenerationOutputs outputs(context);
    const QString scriptPath = mInstance->formPhpPath();
    EntityLinkSendForm *link = context->sendFormLinks().value(mInstance);
    BasePage *page = context->formPages().value(mInstance);
    // The page serves only to name the form in warnings here, so a missing one gives an empty name
    // and does not stop the generation.
    const QString pageName = page ? page->displayName() : QString();
    QByteArray script;
    if (!link) {
        context->addWarning(
            formTr("The form of the page \"%1\" cannot be sent: its send link is missing.").arg(pageName));
        script = refusingScript(CANNOT_BE_SENT);
    } else if (link->sendProperties().isCustomSending()) {
        const QString code = link->sendProperties().customPhp().codeForContext(QString());
        // Trimming is for the test alone: code made only of blanks counts as empty, while other
        // code is written with its spacing intact.
        if (code.trimmed().isEmpty()) {
            context->addWarning(
                formTr("The form of the page \"%1\" cannot be sent: its own script is empty or switched off.")
                    .arg(pageName));
            script = refusingScript(CANNOT_BE_SENT);
        } else {
            script = ownScript(code);
        }
    } else {
        const LinkSendFormProps &props = link->sendProperties();
        ProjectSendFormSettings &defaults = context->project()->projectData().mailSettings();
        // Each of the three values falls back on its own, so a link may set the recipient and
        // still take the project's sender and subject. The single field set has an empty key, as a
        // classic form's page posts without naming itself.
        if (!renderStandardScript(outputs, valueOrDefault(props.fieldFrom(), defaults.defaultFrom()),
                                  valueOrDefault(props.fieldTo(), defaults.defaultTo()),
                                  valueOrDefault(props.fieldMailObject(), defaults.defaultSubject()),
                                  {{QString(), classicFields()}}, &script))
            return false;
    }
    // The refusing scripts pass here too and are recorded like the others, replacing what an
    // earlier run left at this path.
    outputs.write(scriptPath, script);
    return outputs.record(key());
}
