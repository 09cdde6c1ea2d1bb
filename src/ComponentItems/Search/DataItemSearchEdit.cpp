/*
 * Generates the search input and its CSS. Size and font size go to each screen's CSS, while font
 * and colour go to the global block, both nested under the input selector so that they style the
 * field and not its wrapper. The hint is resolved per language and escaped before it joins the
 * markup, which is then wrapped for screen visibility. Outside the editor, generation also
 * switches on the page's search module.
 */
#include "DataItemSearchEdit.h"

#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "HTMLUtils.h"
#include "Project/Screens/GenerationScreenList.h"
#include "Registry/EditorFactories.h"
#include "SContext.h"
#include "WebMessages/TrVoWebMessagesMgr.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

namespace {

const QString INPUT_SELECTOR = QStringLiteral("input");

// The important mark lets the size win over ordinary rules for the same input.
QString importantPixels(int value)
{
    return QStringLiteral("%1px !important").arg(value);
}

} // namespace

void DataItemSearchEdit::writeInputCss(ItemGenerationContext *context)
{
    for (const GenerationScreenPair &pair : context->screenList()) {
        // The record is used without a null check, so the key must be one that creates a missing
        // record.
        DataResponsiveSearchEdit *record = mResp.get(ScreenKey(pair.source(), true));
        const QSize size = record->geometry().size();
        CssBlock input;
        // A screen without its own font size gets 13px.
        input.setProperty(QStringLiteral("font-size"),
                          QStringLiteral("%1px").arg(mStyle.fontSize().computedValue(
                              pair.source().key(), SearchEditStyleDatas::DEFAULT_FONT_SIZE)));
        // The input takes the whole geometry of the item: a field of 180 by 25 gets a width of
        // 180px, with both height and max-height at 25px.
        input.setProperty(QStringLiteral("max-height"), importantPixels(size.height()));
        input.setProperty(QStringLiteral("width"), importantPixels(size.width()));
        input.setProperty(QStringLiteral("height"), importantPixels(size.height()));
        blockForScreen(context->screenCss(), pair, 0)->setNestedBlock(INPUT_SELECTOR, input);
    }
}

QString DataItemSearchEdit::placeholderText(ItemGenerationContext *context) const
{
    // The user's text is looked up by the language's code, the built-in message by its ISO form or
    // code. Only an empty text falls back, so one made of spaces is kept.
    const LangKey &language = context->langKey();
    const QString text = mTxtPlaceHolder.toPlainText(language.code());
    if (!text.isEmpty())
        return text;
    return TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::SEARCH_PLACEHOLDER, language.isoOrCode());
}

void DataItemSearchEdit::generateHtml(ItemGenerationContext *context)
{
    // The editor's view does not ask for the search scripts.
    if (!context->isEditorView())
        context->componentContext()->modules().search = true;
    writeInputCss(context);
    const QString placeholder = placeholderText(context);
    DataItemBase::generateHtml(context);
    CssBlock font;
    mStyle.textStyle().writeFontCss(font, false);
    // The colour is set after the font properties, so it stands even if they wrote one.
    font.setProperty(QStringLiteral("color"), mStyle.textColor().toCss());
    context->globalBlocks().block(0)->setNestedBlock(INPUT_SELECTOR, font);
    // The placeholder is the user's text: escaped, it cannot close the
    // attribute and add markup to the published page.
    const QString input =
        QStringLiteral("<input type='%1' ").arg(QStringLiteral("search")) +
        QStringLiteral("value=\"\" class='") +
        QStringLiteral(" zq-search-action trvo-form-input trvo-form-lineedit trvo-search-edit") +
        QStringLiteral("' name=\"%1\" maxlength=\"%2\" ").arg(QString()).arg(30) +
        QStringLiteral("placeholder=\"%1\"").arg(HTMLUtils::encodeToHtmlAttribute(placeholder)) +
        QStringLiteral("/>");
    // The markup is assigned, not appended, so it replaces what the context held before. Classes
    // and input are filled in by one arg call: a hint containing a percent sign and a digit stays
    // as typed.
    context->html() = wrapHtmlWithScreenVisibility(
        context, QStringLiteral("<div class='%1'>%2</div>").arg(cssClasses(context), input));
}

void DataItemSearchEdit::removeScreen(const ScreenResponsive &screen)
{
    // An item with no screen records has nothing to remove.
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

ComponentDescriptor DataItemSearchEdit::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/search.png");
    descriptor.name = QCoreApplication::translate("DataItemSearchEdit", "SearchEdit zone");
    SheetDescriptor mainTab;
    mainTab.icon = QStringLiteral(":/components/sheets/form/design_input.png");
    // The tab's widget is requested by name, so the item needs no include of the inspector class;
    // the text must match the registered name.
    mainTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetSearchEditMainWidget"));
    descriptor.sheets.append(mainTab);
    descriptor.sheets.append(SharedSheetDescriptors::effect());
    descriptor.sheets.append(SharedSheetDescriptors::textWrapping());
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

QMap<ScreenResponsive, QSize> DataItemSearchEdit::defaultSizes() const
{
    // The starting size stays above the minimum of 25 by 20.
    return {{ScreenResponsive(QStringLiteral("960")), QSize(180, 25)}};
}

void DataItemSearchEdit::sync()
{
    // After the base data, each member is stored under a fixed key; changing a key would cut saved
    // fields off from their values.
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("txt_PlaceHolder"), mTxtPlaceHolder);
    c.sync(QStringLiteral("style_edit_search"), mStyle);
}
