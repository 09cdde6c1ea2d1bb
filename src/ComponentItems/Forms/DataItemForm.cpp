/*
 * Implements the send button of a second-generation form together with the styles its inputs
 * share. The form does not own its inputs: inputsOfForm finds them on the page and sorts them by
 * position, and inputIndex and tabIndexAttribute turn that order into the browser's tab order.
 * generateHtml writes the button with its click handler, then adds the check inputs' CSS to the
 * page. sync stores the members and moves texts of older forms from the per-language records into
 * the button core.
 */
#include "DataItemForm.h"

#include "ColorUtils.h"
#include "ComponentItems/Button/ButtonCoreRenderContext.h"
#include "ComponentItems/Button/ButtonCoreSizeEntry.h"
#include "ComponentItems/Button/ButtonDescriptor.h"
#include "ComponentItems/Button/ButtonStyleExchange.h"
#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "DatasMultiPart/LangKey.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "DragDrop/StyleExchangeRequest.h"
#include "LogRecord.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/Screens/GenerationScreenList.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QCoreApplication>
#include <QVariantHash>

#include <algorithm>

namespace {

const QString CHECK_INPUT_TEMPLATE = QStringLiteral(":/django_templates/css_modern_checbox/input_check.css");
const int SEND_ICON_SIZE = 17;
// SvgImageRef type of an icon of the icon catalogue.
const int ICON_OF_CATALOGUE = 1;

// An input with its position on the widest screen, looked up once so that the sort does not search
// the records at each comparison.
struct PlacedInput
{
    DataItemFormV2Input *input;
    QPointF pos;
};

// Orders top to bottom, then left to right. The y values are compared exactly, so an input at
// (200, 10) comes before one at (10, 11) although it stands further right.
bool formInputPositionLess(const PlacedInput &a, const PlacedInput &b)
{
    if (a.pos.y() != b.pos.y())
        return a.pos.y() < b.pos.y();
    return a.pos.x() < b.pos.x();
}

} // namespace

// The over state starts disabled, before stored or default content is read into the core.
DataItemForm::DataItemForm()
{
    mCore.overState().enabled() = false;
}

// The names must match the classes exactly, since inputsOfForm finds items through them; an input
// class left out here would get no place in the tab order.
QStringList DataItemForm::formV2InputClassNames()
{
    return {QStringLiteral("DataItemFormV2_LineEdit"),    QStringLiteral("DataItemFormV2_InputCheckBox"),
            QStringLiteral("DataItemFormV2_InputRadio"),  QStringLiteral("DataItemFormV2_InputSwitch"),
            QStringLiteral("DataItemFormV2_InputSelect"), QStringLiteral("DataItemFormV2_InputLargeText"),
            QStringLiteral("DataItemFormV2_InputUpload")};
}

// Returns the page's own items, not copies. The list is empty without a page or without screens.
QList<DataItemFormV2Input *> DataItemForm::inputsOfForm(const BasePage *page)
{
    QList<DataItemFormV2Input *> inputs;
    if (!page)
        return inputs;
    GenerationScreenList screens;
    screens.build(page->project());
    if (screens.pairs().isEmpty())
        return inputs;
    // The last screen pair is taken as the widest; its layout alone decides the order for all
    // screens.
    const ScreenKey widest(screens.pairs().constLast().source());
    // An input belongs to the one form its own HTML names, so that every
    // field a form's script expects is posted to it.
    QList<PlacedInput> placed;
    for (DataItemBase *item : page->itemsOfClasses(formV2InputClassNames())) {
        auto *input = dynamic_cast<DataItemFormV2Input *>(item);
        const DataItemForm *form = input ? input->findAssociatedForm(page) : nullptr;
        // Forms are compared by UID rather than by address, so two objects standing for the same
        // form match.
        if (!form || form->getUID() != getUID())
            continue;
        // An input without a record for this screen counts as placed at (0, 0), which puts it
        // ahead of those further down or to the right.
        DataResponsiveComp *record = input->responsiveComp(widest);
        placed.append({input, record ? record->geometry().pos() : QPointF()});
    }
    // The stable sort keeps inputs at the same position in the page's item order, so the tab order
    // does not change between runs.
    std::stable_sort(placed.begin(), placed.end(), formInputPositionLess);
    for (const PlacedInput &entry : placed)
        inputs.append(entry.input);
    return inputs;
}

// Gives -1 for an input that belongs to another form or to none. The cast only fits the list's
// element type, as indexOf compares addresses and changes nothing. The list is rebuilt at each
// call.
int DataItemForm::inputIndex(ItemGenerationContext *context, const DataItemFormV2Input *input)
{
    const QList<DataItemFormV2Input *> inputs = inputsOfForm(context->componentContext()->page());
    return inputs.indexOf(const_cast<DataItemFormV2Input *>(input));
}

// Index 0 gives tabindex="1" and index -1 gives no attribute. The shift by one matters because
// tabindex 0 in HTML means plain document order, after the positive values. The trailing blank
// separates the next attribute.
QString DataItemForm::tabIndexAttribute(int index)
{
    return index >= 0 ? QStringLiteral("tabindex=\"%1\" ").arg(index + 1) : QString();
}

void DataItemForm::updateImageUsages(SExplorerImagePage *explorer)
{
    auto *project = explorer ? qobject_cast<Project *>(explorer->project()) : nullptr;
    mCore.updateImageUsages(project, ButtonCoreSizeEntry::ofComponent(project, this));
}

void DataItemForm::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("button_core"), mCore);
    c.sync(QStringLiteral("CommonFormStyleDatas"), mStyles);
    c.sync(QStringLiteral("send_props"), mSendProps);
    c.sync(QStringLiteral("txt_message_sucess"), mSuccessMessage);
    // Must follow the sync of the button core, since the conversion writes into it and would
    // otherwise be overwritten. Content without per-language records is left alone, as it has no
    // old texts to move.
    if (c.isReading() && componentVersion() < VERSION_TEXTS_IN_CORE && c.hasMember(QStringLiteral("mlng")))
        convertLegacyTexts();
}

void DataItemForm::convertLegacyTexts()
{
    // The raised version marks the texts as moved, so that a later reading does not put the old
    // records' texts over newer ones in the core.
    setComponentVersion(VERSION_TEXTS_IN_CORE);
    // The per-language records keep their texts as read; they are no longer used.
    for (const QString &code : mMlng.languages()) {
        const DataMultiLingualForm *record = mMlng.get(code, false);
        if (!record)
            continue;
        mCore.texts().takeLegacyTexts(code, record->coreDatas());
        mSuccessMessage.setPlainText(code, record->successMessage());
    }
}

void DataItemForm::generateHtml(ItemGenerationContext *context)
{
    ButtonCoreRenderContext render = ButtonCoreRenderContext::ofComponent(context, this, &mCore.respValues());
    QString inner;
    mCore.generateHtml(&inner, &render);
    DataItemBase::generateHtml(context);
    const QString classes = cssClasses(context) + QStringLiteral(" trvoRipple");
    // The same identifier is used in the selector of writeCheckInputCss, so the click handler and
    // the CSS refer to one form.
    const QString onclick =
        QStringLiteral("onclick=\"javascript:TrvoFormV2.send('%1')\" ").arg(uuidSendButton());
    // One arg call with four strings replaces the markers in a single pass, so a "%1" inside the
    // button's own text stays as typed.
    const QString html = QStringLiteral("<div %1 %4 class='%2'>%3</div>")
                             .arg(wrapperAttributes(context), classes, inner, onclick);
    context->html() = wrapHtmlWithScreenVisibility(context, html);
    writeCheckInputCss(context);
}

void DataItemForm::exploreChildren(SExplorer *explorer)
{
    mSendProps.explore(explorer);
}

// Adds nothing unless the style asks for custom colours. The selector limits the rules to inputs
// carrying this form's identifier, so several forms on a page can have different colours.
void DataItemForm::writeCheckInputCss(ItemGenerationContext *context) const
{
    const CommonForm_Check_StyleDatas &style = mStyles.checkStyle();
    if (!style.hasCustomColors())
        return;
    QColor focus = style.mainColor().color();
    // Works on a local copy: the focus ring gets the main colour at 30% opacity and the stored
    // colour keeps its own alpha.
    focus.setAlphaF(0.3);
    const QVariantHash values = {
        {QStringLiteral("trvo_input_selector"),
         QStringLiteral(".trvo-form-input[data-uuid-form='%1']").arg(uuidSendButton())},
        {QStringLiteral("trvo_color_main"), style.mainColor().toCss()},
        {QStringLiteral("trvo_color_main_opacity_30"), ColorUtils::colorToCss(focus)},
        {QStringLiteral("trvo_color_secondary"), style.secondaryColor().toCss()},
        {QStringLiteral("trvo_color_bg"), style.backgroundColor().toCss()}};
    QString css;
    QString error;
    // A template that fails to render is logged and the page is generated without these rules.
    if (!context->syncContext()->renderTemplate(CHECK_INPUT_TEMPLATE, values, &css, &error)) {
        LOG_RECORD(LogRecord::Invariant) << CHECK_INPUT_TEMPLATE << " " << error;
        return;
    }
    context->componentContext()->extraCss() += QLatin1Char('\n') + css + QLatin1Char('\n');
}

void DataItemForm::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

void DataItemForm::collectResources(ResourceUsageCollector *collector)
{
    collector->visitResource(&mCore.normalState().picto());
}

ComponentDescriptor DataItemForm::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/button.png");
    descriptor.name = QCoreApplication::translate("DataItemForm", "Form button zone");
    descriptor.sheets = {
        buttonTab(QStringLiteral(":/components/form.png"), QStringLiteral("SheetFormMainWidget")),
        buttonLookTab(),
        buttonTab(QStringLiteral(":/components/text.png"), QStringLiteral("SheetFormTextWidget")),
        SharedSheetDescriptors::effect(), SharedSheetDescriptors::geometry()};
    return descriptor;
}

// The core handles the request first, whatever its mode; only Apply goes on to build a result. The
// style is written into a copy of the form, and the copy's full text is handed back in resultXml.
void DataItemForm::exchangeStyle(StyleExchangeRequest &request)
{
    request.label = descriptor().name;
    mCore.exchangeStyle(request);
    if (request.mode != StyleExchangeMode::Apply)
        return;
    ButtonStyleExchange style;
    // A container that does not hold a readable button style ends the work here, with resultXml as
    // the core left it.
    if (!style.fromUtf8(request.container.xmlDatas()))
        return;
    DataItemForm styled;
    styled.slowCopy(*this);
    styled.mCore.fromString(style.toString());
    request.resultXml = styled.toString().toUtf8();
}

// Floating mode is refused for forms; the base class answers for other features.
bool DataItemForm::supportsFeature(int flag) const
{
    return flag == FEATURE_FLOATING_MODE ? false : DataItemBase::supportsFeature(flag);
}

// Builds a temporary form and returns it as text, leaving this one untouched. The core's defaults
// are read first, because the icon settings and the label below replace parts of them. The label
// is set only for the language of the key.
QByteArray DataItemForm::defaultContent(const LangKey &key) const
{
    DataItemForm form;
    form.mCore.fromUtf8(ButtonCoreDatas::defaultDatas());
    StateButtonProperty &normal = form.mCore.normalState();
    normal.pictoType() = StateButtonProperty::PICTO_VECTOR;
    normal.svgPicto().setType(ICON_OF_CATALOGUE);
    normal.svgPicto().setKey(QStringLiteral("paper-plane"));
    normal.svgPicto().setSubKey(QStringLiteral("solid"));
    normal.pictoSizeResp().setNoRespValue(SEND_ICON_SIZE);
    form.mCore.texts().label().setPlainText(key.code(),
                                            QCoreApplication::translate("DataItemForm", "Send form"));
    return form.toString().toUtf8();
}

// Gives a size for the 960 screen only: 165 wide and 28 high.
QMap<ScreenResponsive, QSize> DataItemForm::defaultSizes() const
{
    return {{ScreenResponsive(QStringLiteral("960")), QSize(165, 28)}};
}
