/*
 * Turns the text typed for one language into a drop-down list. The lines are first parsed into
 * values and labels, then written out as escaped options inside the select tag, so the typed order
 * is the order on the page.
 */
#include "DataItemFormListBox.h"

#include "DatasMultiPart/ComponentDescriptor.h"
#include "HTMLUtils.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QCoreApplication>
#include <QHash>

ComponentDescriptor DataItemFormListBox::descriptor() const
{
    return inputDescriptor(QStringLiteral(":/components/form_list_input.png"),
                           QCoreApplication::translate("DataItemFormListBox", "FormListBox zone"),
                           QStringLiteral("SheetFormListBoxMainWidget"));
}

void DataItemFormListBox::writeScreenCss(CssBlock &block, const DataResponsiveComp &record)
{
    writeFieldSizeCss(block, QStringLiteral("select"), record);
}

void DataItemFormListBox::writeGeneralCss(CssBlock &block) const
{
    block.setProperty(QStringLiteral("display"), QStringLiteral("flex"));
    block.setProperty(QStringLiteral("align-items"), QStringLiteral("center"));
}

QString DataItemFormListBox::elementHtml(const QString &text) const
{
    return QStringLiteral("<select class='trvo-form-input trvo-form-list' name=\"%1\" %2>")
               .arg(HTMLUtils::encodeToHtmlAttribute(htmlName()), requiredAttribute()) +
           optionsHtml(text) + QStringLiteral("</select>");
}

QString DataItemFormListBox::optionsHtml(const QString &elements)
{
    // A line is "label|value" when it holds a bar after its first character;
    // the label keeps its blanks, the value loses them. A later line of the
    // same value renames the earlier one's option too.
    QStringList values;
    // The list keeps the order and the repeats, while the hash keeps one label per value. "Red|r"
    // followed by "Rouge|r" gives two options, both labelled Rouge.
    QHash<QString, QString> labels;
    const QStringList lines = elements.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &part : lines) {
        // Empty lines were dropped by the split, but a line of blanks gets this far and becomes an
        // option with an empty value and label.
        const QString line = part.simplified();
        // The last bar separates, so "a|b|c" has the label "a|b" and the value "c". In "|x" the
        // bar is at 0, and the whole line serves as both.
        const int bar = line.lastIndexOf(QLatin1Char('|'));
        const QString value = bar <= 0 ? line : line.mid(bar + 1).trimmed();
        values.append(value);
        labels.insert(value, bar <= 0 ? line : line.left(bar));
    }
    QString html;
    // A line such as "Choose|" gives the empty value itself and so takes the place of the "---"
    // option.
    if (!values.contains(QString()))
        html = QStringLiteral("<option value=\"\" label=\"---\" >---</option>");
    for (const QString &value : qAsConst(values)) {
        const QString label = HTMLUtils::encodeToHtmlAttribute(labels.value(value));
        html += QStringLiteral("<option value=\"%1\"  label=\"%2\" >%2</option>")
                    .arg(HTMLUtils::encodeToHtmlAttribute(value), label);
    }
    return html;
}
