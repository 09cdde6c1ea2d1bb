/*
 * Renders a file input as a bar holding a button, a box stating the size limit and the file
 * element itself, and keeps the button's data in a button core of its own. For each screen the
 * button's width is worked out first, since the core is drawn from those entries and the box is
 * hidden where no room is left. The limit is stored in megabytes and passes through
 * boundedMaxUpload before it is shown or turned into bytes, so the text and the number checked by
 * the script agree. Older files get their button texts moved into the core after reading.
 */
#include "DataItemFormV2_InputUpload.h"

#include "ComponentItems/Button/ButtonCoreSizeEntry.h"
#include "ComponentItems/Button/ButtonDescriptor.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "DatasMultiPart/LangKey.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "Project/Project.h"
#include "Project/Screens/GenerationScreenList.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

const QString UPLOAD_ICON = QStringLiteral(":/components/form_input_file.png");
const QString UPLOAD_SIZE_BOX_SELECTOR = QStringLiteral(".trvo-input-field-label-wrap");
const QString UPLOAD_SIZE_LABEL_SELECTOR = QStringLiteral(".trvo-input-field-label");
// SvgImageRef type of an icon of the icon catalogue.
const int UPLOAD_ICON_OF_CATALOGUE = 1;

// The size box: grey-bordered, beside the button, taking the rest of the bar.
void writeUploadSizeBoxCss(CssBlock *component)
{
    CssBlock box;
    box.setProperty(QStringLiteral("height"), QStringLiteral("100%"));
    box.setProperty(QStringLiteral("margin-left"), QStringLiteral("5px"));
    box.setProperty(QStringLiteral("border"), QStringLiteral("1px solid lightgray"));
    box.setProperty(QStringLiteral("border-radius"), QStringLiteral("3px"));
    box.setProperty(QStringLiteral("display"), QStringLiteral("flex"));
    box.setProperty(QStringLiteral("overflow"), QStringLiteral("hidden"));
    box.setProperty(QStringLiteral("flex-grow"), QStringLiteral("2"));
    // The height is 100% of the bar, so the border must count as part of it; otherwise the box
    // would stand 2px too high.
    box.setProperty(QStringLiteral("box-sizing"), QStringLiteral("border-box"));
    box.setProperty(QStringLiteral("align-items"), QStringLiteral("center"));
    component->setNestedBlock(UPLOAD_SIZE_BOX_SELECTOR, box);
    CssBlock label;
    label.setProperty(QStringLiteral("padding-left"), QStringLiteral("5px"));
    label.setProperty(QStringLiteral("font-size"), QStringLiteral("13px"));
    label.setProperty(QStringLiteral("color"), QStringLiteral("darkgray"));
    label.setProperty(QStringLiteral("text-align"), QStringLiteral("left"));
    // The text stays on one line, and the box's hidden overflow cuts it when the bar is narrow.
    label.setProperty(QStringLiteral("white-space"), QStringLiteral("nowrap"));
    component->setNestedBlock(UPLOAD_SIZE_LABEL_SELECTOR, label);
}

} // namespace

double DataItemFormV2_InputUpload::boundedMaxUpload() const
{
    // The bounds are applied again here because maxUpload() hands out a reference through which
    // another number can be stored. A stored 0.1 becomes 0.5, 800 becomes 500, and 1 stays 1.
    return std::max(std::min(mMaxUpload, MAX_UPLOAD_MB), MIN_UPLOAD_MB);
}

void DataItemFormV2_InputUpload::updateImageUsages(SExplorerImagePage *explorer)
{
    // The project is null without an explorer or when its project is not of this type; both calls
    // below receive it as it is.
    auto *project = explorer ? qobject_cast<Project *>(explorer->project()) : nullptr;
    mCore.updateImageUsages(project, ButtonCoreSizeEntry::ofComponent(project, this));
}

ButtonCoreRenderContext DataItemFormV2_InputUpload::buttonRenderContext(ItemGenerationContext *context)
{
    ButtonCoreRenderContext render(context);
    for (const GenerationScreenPair &pair : context->screenList()) {
        // A screen without a record gets no render entry and no rule for the size box.
        DataResponsiveComp *record = responsiveComp(ScreenKey(pair.source(), true));
        if (!record)
            continue;
        const int width = mWidthButton.computedValue(pair.source().key(), DEFAULT_BUTTON_WIDTH);
        DataItemGeometry button = record->geometry();
        // The button never exceeds the component: with a width of 80 in a component 60 wide it is
        // drawn 60 wide. The size is set on a local geometry, so the test below still compares
        // with the component's own width.
        button.setSize(QSize(std::min(button.size().width(), width), button.size().height()));
        ButtonCoreScreenEntry entry(pair, &mCore.respValues());
        entry.setRespValues(button);
        render.entries().append(entry);
        // A button as wide as the component fills it: no room for the size box.
        if (width >= record->geometry().size().width()) {
            CssBlock hidden;
            hidden.setProperty(QStringLiteral("display"), QStringLiteral("none"));
            // This rule uses the same selector as the shared one that gives the box its flex
            // display, but is written into the block of this screen pair, so the box can be hidden
            // on one screen and shown on another.
            blockForScreen(context->screenCss(), pair, 0)->setNestedBlock(UPLOAD_SIZE_BOX_SELECTOR, hidden);
        }
    }
    return render;
}

qint64 DataItemFormV2_InputUpload::maxUploadBytes() const
{
    // A megabyte is 1024 x 1024 bytes here: 1 MB gives 1048576. Fractional limits need the
    // rounding, as 0.7 MB is 734003.2 bytes and gives 734003.
    return std::llround(boundedMaxUpload() * 1024 * 1024);
}

void DataItemFormV2_InputUpload::generateHtml(ItemGenerationContext *context)
{
    const DataItemForm *form = findAssociatedForm(context->componentContext()->page());
    // The same name goes into the click handler, the change handler and the name attribute; the
    // script is told by it which input is meant, so the three must stay equal.
    const QString name = phpFieldName(form);
    // The entries have to be complete before the core renders, since it receives its sizes through
    // this context.
    ButtonCoreRenderContext render = buttonRenderContext(context);
    QString button;
    mCore.generateHtml(&button, &render);
    const double limit = boundedMaxUpload();
    // The 'g' format drops trailing zeros: 1.0 reads "Max : 1 MB" and 2.5 reads "Max : 2.5 MB".
    const QString limitText = QStringLiteral("Max : %1 MB").arg(limit, 0, 'g', -1);
    DataItemBase::generateHtml(context);
    writeUploadSizeBoxCss(context->globalBlocks().block(0));

    const qint64 bytes = maxUploadBytes();
    // The attribute carries bytes while the visible text gives megabytes; both derive from the
    // bounded limit.
    const QString input = QStringLiteral("<input type='file' data-uuid-form=\"") + formIdentifierValue(form) +
                          QStringLiteral("\" data-max-upload=\"%1\" ").arg(bytes) + requiredAttribute() +
                          QStringLiteral(" ") + QStringLiteral("onchange=\"TrvoFormV2.changeInputFile('") +
                          name + QStringLiteral("')\" ") +
                          QStringLiteral("value=\"\" class=' trvo-form-input trvo-form-input-file' name=\"") +
                          name + QStringLiteral("\"  ") + QStringLiteral("/>");
    // The limit text is written twice, as content and as a data attribute, so it remains available
    // in the page if the content is replaced.
    const QString sizeBox = QStringLiteral("<div class='trvo-input-field-label-wrap'><div "
                                           "class='trvo-input-field-label' data-label-placeholder='") +
                            limitText + QStringLiteral("'>") + limitText + QStringLiteral("</div></div>");
    // The click handler sits on the wrapper, so a click on the size box counts like one on the
    // button.
    const QString html = QStringLiteral("<div  onclick=\"TrvoFormV2.clickFile('") + name +
                         QStringLiteral("')\"   ") + wrapperAttributes(context) + QStringLiteral(" class='") +
                         cssClasses(context) + QStringLiteral("'>") + button + sizeBox + input +
                         QStringLiteral("</div>");
    context->html() = wrapHtmlWithScreenVisibility(context, html);
}

void DataItemFormV2_InputUpload::collectResources(ResourceUsageCollector *collector)
{
    collector->visitResource(&mCore.normalState().picto());
}

ComponentDescriptor DataItemFormV2_InputUpload::descriptor() const
{
    // Built by hand rather than through inputDescriptor, because the look and text tabs here
    // belong to a button.
    ComponentDescriptor descriptor;
    descriptor.icon = UPLOAD_ICON;
    descriptor.name = QCoreApplication::translate("DataItemFormV2_InputUpload", "FormV2_InputUpload zone");
    descriptor.sheets.append(buttonTab(UPLOAD_ICON, QStringLiteral("SheetFormV2_InputUploadMainWidget")));
    descriptor.sheets.append(buttonLookTab());
    descriptor.sheets.append(buttonTab(QStringLiteral(":/components/text.png"),
                                       QStringLiteral("SheetFormV2_InputUploadTextWidget")));
    descriptor.sheets.append(SharedSheetDescriptors::effect());
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

QByteArray DataItemFormV2_InputUpload::defaultContent(const LangKey &key) const
{
    Q_UNUSED(key)
    DataItemFormV2_InputUpload upload;
    // The defaults are loaded first and the icon set on top; loaded later, they could overwrite
    // it.
    upload.mCore.fromUtf8(ButtonCoreDatas::defaultDatas());
    StateButtonProperty &normal = upload.mCore.normalState();
    // The picture type and the catalogue reference below belong together: the type selects a
    // vector picture, the reference says which one.
    normal.pictoType() = StateButtonProperty::PICTO_VECTOR;
    normal.svgPicto().setType(UPLOAD_ICON_OF_CATALOGUE);
    normal.svgPicto().setKey(QStringLiteral("upload"));
    normal.svgPicto().setSubKey(QStringLiteral("solid"));
    normal.pictoSizeResp().setNoRespValue(DEFAULT_ICON_SIZE);
    upload.setAssociatedFormUid(associatedFormUid());
    return upload.toString(QString()).toUtf8();
}

void DataItemFormV2_InputUpload::sync()
{
    DataItemFormV2Input::sync();
    SContext &c = context();
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("button"), mCore);
    c.sync(QStringLiteral("width_button"), mWidthButton);
    c.sync(QStringLiteral("MaxUpload"), mMaxUpload, UPLOAD_MB_RANGE);
    // The move must follow the reading of both the records and the core, or the core's stored
    // texts would replace the moved ones.
    if (upgradesLegacyTexts())
        moveTextsIntoCore();
}

void DataItemFormV2_InputUpload::moveTextsIntoCore()
{
    // The per-language records keep their texts as read; they are no longer used.
    for (const QString &code : mMlng.languages()) {
        const DataMultiLingualFormV2_InputUpload *record = mMlng.get(code, false);
        if (!record)
            continue;
        // An empty label or tooltip is copied too and replaces what the core held for that
        // language.
        mCore.texts().label().setPlainText(code, record->buttonTexts().label());
        mCore.texts().tooltip().setPlainText(code, record->buttonTexts().tooltip());
    }
}
