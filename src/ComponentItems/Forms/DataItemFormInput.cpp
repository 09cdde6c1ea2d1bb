/*
 * Builds the CSS and HTML that the classic form inputs share and leaves the differences to virtual
 * calls. Generation runs in a fixed order: CSS per screen, CSS for all screens, the base
 * component's part, then the kind's element made from its text in the generated language. The
 * field and label writers are not called by that sequence; they are helpers for the kinds' own
 * overrides.
 */
#include "DataItemFormInput.h"

#include "ComponentItems/Forms/Classic/DataResponsiveFormInput.h"
#include "ComponentItems/Forms/FormInputId.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/LangKey.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "FormatTextProperties.h"
#include "HTMLUtils.h"
#include "Project/Screens/GenerationScreenList.h"
#include "Project/Screens/ScreenScaleRequest.h"
#include "Registry/EditorFactories.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

QString DataItemFormInput::htmlName() const
{
    return mInputName.isEmpty() ? QStringLiteral("noname") : mInputName;
}

// The leading blank lets the result be appended straight after another attribute.
QString DataItemFormInput::requiredAttribute() const
{
    return mMandatory ? QStringLiteral(" required") : QString();
}

void DataItemFormInput::generateHtml(ItemGenerationContext *context)
{
    for (const GenerationScreenPair &pair : context->screenList()) {
        // A source screen without a record gets one, as the editor would make it.
        if (DataResponsiveComp *record = responsiveComp(ScreenKey(pair.source(), true)))
            writeScreenCss(*blockForScreen(context->screenCss(), pair, 0), *record);
    }
    writeGeneralCss(*context->globalBlocks().block(0));
    DataItemBase::generateHtml(context);
    const QString element = elementHtml(languageText(LangKey(context->langKey().code(), false)));
    // Both values go through one arg() call, so a "%1" inside the user's text stays as typed;
    // chained calls could replace it with the next value.
    context->html() = wrapHtmlWithScreenVisibility(context, innerWrapper().arg(cssClasses(context), element));
}

bool DataItemFormInput::scaleFonts(const ScreenScaleRequest &request)
{
    auto *source =
        dynamic_cast<DataResponsiveFormInput *>(responsiveData(ScreenKey(request.source.screen(), false)));
    auto *target =
        dynamic_cast<DataResponsiveFormInput *>(responsiveData(ScreenKey(request.target.screen(), false)));
    // The cast gives null for a missing record and for one of another type, so a kind without a
    // label font size answers false and stays unchanged.
    if (!source || !target)
        return false;
    // The factor applies to the target's current size, so repeating a request scales again. True
    // means that a size really changed.
    const int size = FormatTextProperties::convertFontSizeWithFactor(target->fontSize(), request.factor);
    if (size == target->fontSize())
        return false;
    target->setFontSize(size);
    return true;
}

QMap<ScreenResponsive, QSize> DataItemFormInput::defaultSizes() const
{
    return {{ScreenResponsive(QStringLiteral("960")), QSize(150, 20)}};
}

ComponentDescriptor DataItemFormInput::inputDescriptor(const QString &icon, const QString &name,
                                                       const QString &mainTab)
{
    ComponentDescriptor descriptor;
    descriptor.icon = icon;
    descriptor.name = name;
    SheetDescriptor tab;
    tab.icon = icon;
    tab.factory = EditorFactories::sheetFactory(mainTab);
    descriptor.sheets.append(tab);
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

void DataItemFormInput::writeFieldSizeCss(CssBlock &block, const QString &tag,
                                          const DataResponsiveComp &record)
{
    // A record of 150 by 20 gives "150px !important" and "20px !important"; the mark lets this
    // geometry win over ordinary rules for the same tag.
    const QSize size = record.geometry().size();
    CssBlock field;
    field.setProperty(QStringLiteral("width"), QStringLiteral("%1px !important").arg(size.width()));
    field.setProperty(QStringLiteral("height"), QStringLiteral("%1px !important").arg(size.height()));
    block.setNestedBlock(tag, field);
}

void DataItemFormInput::writeLabelSizeCss(CssBlock &block, const DataResponsiveComp &record)
{
    if (const auto *labelled = dynamic_cast<const DataResponsiveFormInput *>(&record))
        block.setProperty(QStringLiteral("font-size"), CssBlock::pixels(labelled->fontSize()));
}

void DataItemFormInput::writeLabelCss(CssBlock &block) const
{
    block.setColorProperty(QStringLiteral("color"), mColLabel);
    mTextProperties.writeFontCss(block, false);
    block.setProperty(QStringLiteral("display"), QStringLiteral("flex"));
    block.setProperty(QStringLiteral("align-items"), QStringLiteral("center"));
}

QString DataItemFormInput::labelledElement(const QString &input, const QString &label) const
{
    // The input arrives as finished markup and only the label is escaped. The input's id must also
    // come from formInputId, or a click on the label will not reach it.
    return input + QStringLiteral("<div>&nbsp;</div>") +
           QStringLiteral("<label for=\"%1\">%2</label>")
               .arg(formInputId(*this), HTMLUtils::encodeToHtmlAttribute(label));
}

void DataItemFormInput::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    // These keys are the stored format: after a rename, values saved under the old key are no
    // longer found.
    c.sync(QStringLiteral("input_name"), mInputName);
    c.sync(QStringLiteral("mandatory"), mMandatory);
    c.sync(QStringLiteral("col_label"), mColLabel);
}
