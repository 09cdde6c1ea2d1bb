/*
 * Turns the entries typed as lines of text into the options of a drop-down list and into the list
 * of values it can post. Both paths go through parseElements, so the page and the accepted values
 * follow the same reading of a line. Rendering uses the entries of the generated language, whereas
 * choiceValues joins those of the languages it is given. Files of the older layout have their
 * entries copied into the multilingual text at the end of sync.
 */
#include "DataItemFormV2_InputSelect.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/LangKey.h"
#include "HTMLUtils.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

namespace {

const QString SELECT_SELECTOR = QStringLiteral("select");
const QString ICON = QStringLiteral(":/components/form_list_input.png");
const QChar VALUE_SEPARATOR = QLatin1Char('|');

QString optionHtml(const QString &value, const QString &label)
{
    const QString text = HTMLUtils::encodeToHtmlAttribute(label);
    // Both texts are filled in by one call, so a "%2" typed inside a value is not taken for the
    // label's marker.
    return QStringLiteral("<option value=\"%1\"  label=\"%2\" >%2</option>")
        .arg(HTMLUtils::encodeToHtmlAttribute(value), text);
}

} // namespace

void DataItemFormV2_InputSelect::parseElements(const QString &lang, QStringList *values,
                                               QMap<QString, QString> *labels) const
{
    const QStringList lines =
        mTxtElementsContent.toPlainText(lang).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QString simplified = line.simplified();
        // The last bar separates, so a label may contain bars itself: "A|B|c" gives the label
        // "A|B" and the value "c".
        const int bar = simplified.lastIndexOf(VALUE_SEPARATOR);
        QString label = simplified;
        QString value = simplified;
        // Without a bar, or with the sole bar at the very start, the whole line is both label and
        // value: "Red" posts "Red" and "|x" posts "|x". A line ending in its bar, such as "None|",
        // has the label "None" and an empty value.
        if (bar > 0) {
            label = simplified.left(bar);
            value = simplified.mid(bar + 1).trimmed();
        }
        values->append(value);
        labels->insert(value, label);
    }
}

QStringList DataItemFormV2_InputSelect::choiceValues(const QStringList &languages) const
{
    // Every list offers an option without value: its default message, the
    // empty option or an entry without value.
    QStringList values{QString()};
    for (const QString &lang : languages) {
        QMap<QString, QString> labels;
        // parseElements appends to the list, so the values of earlier languages stay. The labels
        // are dropped here, which is why the map is new for each language.
        parseElements(lang, &values, &labels);
    }
    // Languages often share values: "Yes|y" and "Oui|y" leave the empty value and one "y".
    values.removeDuplicates();
    return values;
}

QString DataItemFormV2_InputSelect::optionsHtml(const QString &lang) const
{
    QStringList values;
    QMap<QString, QString> labels;
    parseElements(lang, &values, &labels);
    QString html;
    const QString message = mTxtListDefaultMessage.toPlainText(lang);
    // The message becomes a first option with an empty value. With no message, a blank option is
    // added unless an entry already has an empty value; without it the browser would preselect the
    // first real entry, and a visitor who chose nothing would post it.
    if (!message.isEmpty())
        html += optionHtml(QString(), message);
    else if (!values.contains(QString()))
        html += QStringLiteral("<option value=\"\" label=\"\" ></option>");
    // A value given by two lines gives two options, both with the label of
    // the later line.
    for (const QString &value : values)
        html += optionHtml(value, labels.value(value));
    return html;
}

void DataItemFormV2_InputSelect::generateHtml(ItemGenerationContext *context)
{
    DataItemForm *form = findAssociatedForm(context->componentContext()->page());
    // A flex box with centred items keeps a list that is lower than its box in the vertical
    // middle.
    CssBlock *box = context->globalBlocks().block(0);
    box->setProperty(QStringLiteral("display"), QStringLiteral("flex"));
    box->setProperty(QStringLiteral("align-items"), QStringLiteral("center"));
    // The list keeps its own height inside the box: no height rule.
    writeInputCss(context, SELECT_SELECTOR, form ? &form->inputStyles().selectStyle() : nullptr,
                  DEFAULT_FONT_SIZE,
                  {{QStringLiteral("width"), Qt::Horizontal}, {QStringLiteral("max-height"), Qt::Vertical}});
    // The markers are filled by number, not by position: %1 is the name, %2 the required
    // attribute, %3 the form. The arg call covers this one literal, so a "%1" in an option's text,
    // added afterwards, stays as typed.
    const QString select =
        QStringLiteral("<select ") + formTabIndex(context, form) +
        QStringLiteral(" data-uuid-form=\"%3\" class='trvo-form-input trvo-form-list select-css' "
                       "name=\"%1\" %2>")
            .arg(phpFieldName(form), requiredAttribute(), formIdentifierValue(form)) +
        optionsHtml(context->langKey().code()) + QStringLiteral("</select>");
    setInputHtml(context, select);
}

ComponentDescriptor DataItemFormV2_InputSelect::descriptor() const
{
    return inputDescriptor(ICON,
                           QCoreApplication::translate("DataItemFormV2_InputSelect", "FormV2 select zone"),
                           QStringLiteral("SheetFormV2_InputSelectMainWidget"),
                           QStringLiteral("SheetFormCommonSelectAspectWidget"));
}

QByteArray DataItemFormV2_InputSelect::defaultContent(const LangKey &key) const
{
    // A new list starts without message or entries, so there is no text to store under a language.
    Q_UNUSED(key)
    DataItemFormV2_InputSelect list;
    list.setAssociatedFormUid(associatedFormUid());
    list.setMailLabel(QCoreApplication::translate("DataItemFormV2_InputSelect", "Label of my input field"));
    return list.toString().toUtf8();
}

void DataItemFormV2_InputSelect::sync()
{
    DataItemFormV2Input::sync();
    SContext &c = context();
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("txt_ListDefaultMessage"), mTxtListDefaultMessage);
    c.sync(QStringLiteral("txt_ElementsContent"), mTxtElementsContent);
    // The entries text has to be read before this step, as the conversion overwrites it language
    // by language.
    if (upgradesLegacyTexts())
        convertLegacyElements();
}

void DataItemFormV2_InputSelect::convertLegacyElements()
{
    // The per-language records keep their entries as read; they are no longer used.
    for (const QString &code : mMlng.languages()) {
        // A language without a record keeps the text read above.
        const DataMultiLingualFormV2_InputSelect *record = mMlng.get(code, false);
        if (record)
            mTxtElementsContent.setPlainText(code, record->elements());
    }
}
