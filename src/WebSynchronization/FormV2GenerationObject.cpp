/*
 * Generates the script of a second-generation form, whose fields come from the inputs found on the
 * page and not from a list in a link. generate() looks up the send settings, then locates the form
 * by its send-button uid and collects its fields, merging each radio group into one. A form on a
 * template gets one field set for each page using that template, because those pages may add
 * inputs of their own. The base class renders the script and supplies the refusing and preview
 * variants.
 */
#include "FormV2GenerationObject.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "DatasMultiPart/BasePageData.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/Project.h"
#include "WebSynchronization/FormV2SyncInstance.h"
#include "WebSynchronization/GenerationOutputs.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

// The values the input's field may post in the languages: for a radio
// button of a group, the label of any radio button of the group.
QStringList choicesOf(const DataItemFormV2Input *input, const QList<DataItemFormV2Input *> &inputs,
                      const QStringList &languages)
{
    // A negative index means the input belongs to no group and answers for itself alone.
    const int group = input->radioGroupIndex();
    if (group < 0)
        return input->choiceValues(languages);
    QStringList choices;
    for (const DataItemFormV2Input *member : inputs) {
        if (member->radioGroupIndex() == group)
            choices += member->choiceValues(languages);
    }
    // Buttons or languages can share a label: "Yes", "No", "Yes" becomes "Yes", "No", in the order
    // first met.
    choices.removeDuplicates();
    return choices;
}

// Whether the field must be given: for a radio button of a group, as the
// browser has it, when any radio button of the group is marked mandatory.
bool mandatoryOf(const DataItemFormV2Input *input, const QList<DataItemFormV2Input *> &inputs)
{
    const int group = input->radioGroupIndex();
    if (group < 0)
        return input->isMandatory();
    return std::any_of(inputs.begin(), inputs.end(), [group](const DataItemFormV2Input *member) {
        return member->radioGroupIndex() == group && member->isMandatory();
    });
}

} // namespace

// Accepts only this instance type, which is what makes the static_cast in generate() valid.
FormV2GenerationObject::FormV2GenerationObject(FormV2SyncInstance *instance) : FormGenerationObject(instance)
{}

DataItemForm *FormV2GenerationObject::formOnPage(const BasePage *page) const
{
    if (!page)
        return nullptr;
    // The first form with the same uid wins. Null, for no page or no match, makes generate() write
    // the refusing script.
    for (DataItemBase *item : page->itemsOfClasses({DataItemForm::staticClassName()})) {
        auto *form = dynamic_cast<DataItemForm *>(item);
        if (form && form->uuidSendButton() == mInstance->uuidSendButton())
            return form;
    }
    return nullptr;
}

QList<FormGenerationObject::ScriptField> FormV2GenerationObject::fieldsOf(DataItemForm *form,
                                                                          const BasePage *page) const
{
    QList<ScriptField> fields;
    QSet<int> groups;
    QStringList languages;
    for (const GenerationPageLangContext &language : mContext->languages())
        languages << language.lang();
    const QList<DataItemFormV2Input *> inputs = form->inputsOfForm(page);
    for (const DataItemFormV2Input *input : inputs) {
        // The radio buttons of a group post one value under one name.
        const int group = input->radioGroupIndex();
        // The first button met stands for its group and gives the field its name and label: inputs
        // with groups 0, 0, 1 and -1 yield three fields.
        if (group >= 0) {
            if (groups.contains(group))
                continue;
            groups.insert(group);
        }
        ScriptField field;
        field.name = input->phpFieldName(form);
        field.label = input->fieldLabel(page);
        // The label is never left empty, so a field without one can still be told from its value.
        if (field.label.isEmpty())
            field.label = QStringLiteral("Untitled field");
        field.isMail = input->isReplyToField();
        field.isMandatory = mandatoryOf(input, inputs);
        // Inputs other than text fields pass 0, which renderStandardScript() turns into
        // DEFAULT_CHAR_LIMIT.
        field.maxChars = input->isTextField() ? input->maxChars() : 0;
        field.isFile = input->isFileField();
        field.maxBytes = field.isFile ? input->maxUploadBytes() : 0;
        field.choices = choicesOf(input, inputs, languages);
        fields.append(field);
    }
    return fields;
}

QList<FormGenerationObject::FieldSet> FormV2GenerationObject::fieldSetsOf(DataItemForm *form,
                                                                          BasePage *page) const
{
    auto *layer = qobject_cast<PageTemplate *>(page);
    // An ordinary page needs one set under the empty key. The page is not null here, as
    // formOnPage() has already found the form on it.
    if (!layer)
        return {{QString(), fieldsOf(form, page)}};
    // The template itself is never a page of the site: a post naming none
    // of its pages would skip the mandatory inputs they add.
    QList<FieldSet> sets;
    for (BasePage *shown : mContext->project()->basePagesOfKind(BasePageData::TYPE_PAGE)) {
        auto *sitePage = qobject_cast<Page *>(shown);
        // Fields are read again for each page, with that page's labels and inputs. A template no
        // page uses gives an empty list.
        if (sitePage && sitePage->allTemplates().contains(layer))
            sets.append({FormV2SyncInstance::pageKey(sitePage), fieldsOf(form, sitePage)});
    }
    return sets;
}

void FormV2GenerationObject::warnUnavailable(const BasePage *page, const QString &reason) const
{
    mContext->addWarning(QCoreApplication::translate("FormV2GenerationObject",
                                                     "The form of the page \"%1\" cannot be sent: %2")
                             .arg(page ? page->displayName() : QString(), reason));
}

bool FormV2GenerationObject::generate(SynchronizationProjectContext *context)
{
    mContext = context;
    GenerationOutputs outputs(context);
    auto *instance = static_cast<FormV2SyncInstance *>(mInstance);
    SendFormV2Props *props = context->formsV2().value(instance);
    BasePage *page = context->formPages().value(instance);
    // Prepared once for the three cases that refuse: no settings, own script switched off, and
    // form not found on its page.
    const QByteArray unavailable = refusingScript(QStringLiteral("Form not available"));
    QByteArray script;
    if (!props) {
        warnUnavailable(
            page, QCoreApplication::translate("FormV2GenerationObject", "its send settings are missing."));
        script = unavailable;
    } else if (props->isCustomSending()) {
        // An own script left empty is the user's choice: it stays empty.
        if (props->customPhp().isEnabled()) {
            // Not tested for emptiness, unlike in the classic form; in a preview the notice takes
            // its place.
            script = ownScript(props->customPhp().codeForContext(QString()));
        } else {
            warnUnavailable(page, QCoreApplication::translate("FormV2GenerationObject",
                                                              "its own script is switched off."));
            script = unavailable;
        }
    } else if (DataItemForm *form = formOnPage(page)) {
        const Project &project = *context->project();
        // On failure the run already has the report, so nothing is written or recorded for this
        // form.
        if (!renderStandardScript(outputs, props->mailFrom(project), props->mailTo(project),
                                  props->mailObject(project), fieldSetsOf(form, page), &script))
            return false;
    } else {
        warnUnavailable(
            page, QCoreApplication::translate("FormV2GenerationObject", "the form is not on its page."));
        script = unavailable;
    }
    // Refusing scripts are written and recorded as well; record() comes last, once the run's files
    // for this form have been handed to outputs.
    outputs.write(mInstance->formPhpPath(), script);
    return outputs.record(key());
}
