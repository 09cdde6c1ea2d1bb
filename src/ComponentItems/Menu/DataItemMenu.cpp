/*
 * Holds a menu's tree of entries and its look, and turns them into page output, stored data and
 * default content. For a page, generateHtml writes the bar's own rules here and leaves the markup
 * and the rules of items, lists and button to a MenuHtmlWriter, whose generated class name ties
 * the two together. The per-screen records in mResp decide between the bar and the collapsed form.
 * Entries nest to any depth, so work on their links, labels and resources recurses through the
 * children. Reading old data ends with a conversion in sync that moves labels out of the
 * per-language records into the entries.
 */
#include "DataItemMenu.h"

#include "ComponentItems/Button/AutoButtonColors.h"
#include "ComponentItems/Button/ButtonStateCss.h"
#include "ComponentItems/Menu/DataMultiLingualMenu.h"
#include "ComponentItems/Menu/MenuHtmlWriter.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "FormatTextProperties.h"
#include "Project/Screens/GenerationScreenList.h"
#include "Project/Screens/ScreenScaleRequest.h"
#include "Registry/EditorFactories.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// The look of a drop-down list of a new menu: black on white, white on gray
// under the pointer.
void setDefaultSubMenuLook(SubMenuProperties &look)
{
    look.backgroundColor() = WColorRGBA(Qt::white);
    look.textColor() = WColorRGBA(Qt::black);
    // The hover colours below reach the CSS only while this state is enabled, since
    // writeItemColors returns before writing them otherwise.
    look.overState().setEnabled(true);
    look.overState().backgroundColor() = WColorRGBA(Qt::gray);
    look.overState().textColor() = WColorRGBA(Qt::white);
}

} // namespace

DataItemMenu::DataItemMenu()
{
    // A new menu holds its labels in its entries: only menus read from
    // older files are converted.
    setComponentVersion(2);
    mRadius.setEnabled(true);
}

QString DataItemMenu::presentationLabel(int presentation)
{
    switch (presentation) {
    case DataResponsiveMenu::PRESENTATION_HORIZONTAL:
        return QCoreApplication::translate("DataItemMenu", "Menu horizontal");
    case DataResponsiveMenu::PRESENTATION_COLLAPSED:
        return QCoreApplication::translate("DataItemMenu", "Menu collapsed");
    // Values outside the two constants, such as 1, get a placeholder; on the page they show as a
    // bar, because isCollapsed tests for 2 alone.
    default:
        return QStringLiteral("???");
    }
}

void DataItemMenu::forEachEntry(QList<DataItemMenuEntry> &entries,
                                const std::function<void(DataItemMenuEntry &)> &visit)
{
    // For entries A (with child A1) and B the visits run A, A1, B. The visitor gets each entry by
    // reference and may change it, but must not add to or remove from the list being walked.
    // Children are read after the visit, so changes to them are seen.
    for (DataItemMenuEntry &entry : entries) {
        visit(entry);
        forEachEntry(entry.children(), visit);
    }
}

void DataItemMenu::generateHtml(ItemGenerationContext *context)
{
    // The writer fixes the menu's class name when constructed, so one instance has to serve the
    // selector, the markup and the CSS for them to match.
    MenuHtmlWriter writer(*this, context);
    writeBarCss(context, QLatin1Char('.') + writer.menuId());
    DataItemBase::generateHtml(context);
    QString menuHtml;
    QTextStream out(&menuHtml);
    out.setCodec("UTF-8");
    writer.writeMenuHtml(out);
    out.flush();
    writer.writeMenuCss();
    // All three strings are filled in by one arg call, so a "%1" inside a label is left as text;
    // chained calls would take it for a placeholder.
    const QString html = QStringLiteral("<div %1 class='%2'><div class='inner-box'></div>%3</div>")
                             .arg(wrapperAttributes(context), cssClasses(context), menuHtml);
    context->html() = wrapHtmlWithScreenVisibility(context, html);
}

void DataItemMenu::writeBarCss(ItemGenerationContext *context, const QString &menuSelector)
{
    for (const GenerationScreenPair &pair : context->screenList()) {
        // The true in the key has a missing record created, which is why the result is used
        // unchecked. scaleFonts passes false and must test for null.
        DataResponsiveMenu *record = mResp.get(ScreenKey(pair.source(), true));
        CssBlock *bar = blockForScreen(context->screenCss(), pair, 0);
        // A collapsed menu has no bar to show, so background and borders are cleared and the
        // shadow, gradient, corners and halo below are skipped for this screen.
        if (record->isCollapsed()) {
            bar->setProperty(QStringLiteral("background-color"), QStringLiteral("transparent"));
            bar->setProperty(QStringLiteral("background"), QStringLiteral("none"));
            bar->setProperty(QStringLiteral("border"), QStringLiteral("none"));
            CssBlock innerBox;
            innerBox.setProperty(QStringLiteral("border"), QStringLiteral("none"));
            bar->setNestedBlock(QStringLiteral(".inner-box"), innerBox);
            continue;
        }
        mShadow.writeBoxShadowCss(*bar, record->geometry().rotation());
        // Uniform rendering needs just the one background colour; other rendering types go through
        // the gradient code shared with buttons.
        if (mTypeRendering == BUTTON_RENDERING_UNIFORM)
            bar->setColorProperty(QStringLiteral("background-color"), mStateNormal.backgroundColor());
        else
            writeStateGradientCss(mTypeRendering, bar, &mStateNormal);
        mRadius.writeCss(*bar);
        writeStateHaloCss(&mRadius, bar, &mStateNormal, QSize(), false);
    }
    // Without a colour of its own the icon keeps the picture's: a transparent
    // fill would hide the button.
    if (!mXsProperties.iconColor().isValid())
        return;
    CssBlock fill;
    fill.setColorProperty(QStringLiteral("fill"), mXsProperties.iconColor());
    // The icon has one colour for all screens, so its rule goes to the page-wide blocks, outside
    // the loop over the screens.
    context->globalBlocks().block(0)->setNestedBlock(
        menuSelector + QStringLiteral(" .trvo-menu-bt-hamburger svg"), fill);
}

void DataItemMenu::exploreChildren(SExplorer *explorer)
{
    // Links sit at every depth of the tree; looping over mEntries alone would miss those of the
    // sub-entries.
    forEachEntry(mEntries, [explorer](DataItemMenuEntry &entry) { entry.link().explore(explorer); });
}

void DataItemMenu::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

void DataItemMenu::collectResources(ResourceUsageCollector *collector)
{
    collectEntryResources(mEntries, collector);
}

void DataItemMenu::collectEntryResources(QList<DataItemMenuEntry> &entries, ResourceUsageCollector *collector)
{
    // Each level is walked by the collector's own forEach rather than by forEachEntry, so the
    // recursion into the children happens inside the callback.
    collector->forEach(entries, [collector](DataItemMenuEntry &entry) {
        entry.link().collectResources(collector);
        collectEntryResources(entry.children(), collector);
    });
}

ComponentDescriptor DataItemMenu::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/menu.png");
    descriptor.name = QCoreApplication::translate("DataItemMenu", "Menu zone");
    SheetDescriptor mainTab;
    mainTab.icon = descriptor.icon;
    // The editor sheets are named by string and obtained through EditorFactories, so no widget
    // class is needed here. The sheets are appended in the order main, lists, effect, geometry.
    mainTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetMenuMainWidget"));
    descriptor.sheets.append(mainTab);
    SheetDescriptor subMenuTab;
    subMenuTab.icon = QStringLiteral(":/components/sheets/menu/submenu.png");
    subMenuTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetSubMenuWidget"));
    descriptor.sheets.append(subMenuTab);
    descriptor.sheets.append(SharedSheetDescriptors::effect());
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

ContentState DataItemMenu::contentState(const LangKey &) const
{
    // The language is ignored because all languages share the one tree: a menu whose entries lack
    // a label in some language still counts as Normal.
    return mEntries.isEmpty() ? ContentState::Empty : ContentState::Normal;
}

// Appends three entries labelled in the given language alone, then sets the look. It does not
// clear mEntries first, so it is meant for a freshly built menu, as in defaultContent.
void DataItemMenu::fillDefaultContent(const QString &langCode)
{
    for (int n = 1; n <= 3; ++n) {
        DataItemMenuEntry entry;
        entry.ensureUuid();
        entry.label().setPlainText(langCode,
                                   QCoreApplication::translate("DataItemMenu", "My menu %1").arg(n));
        mEntries.append(entry);
    }
    mTypeRendering = BUTTON_RENDERING_GRADIENT;
    mRadius.setEnabled(true);
    mTextButton.setAlign(int(SimpleTextStyleProperty::Align::Left));
    mStateNormal.enabled() = true;
    mStateNormal.linked() = true;
    mStateNormal.backgroundColor() = WColorRGBA(QColor(QStringLiteral("#079992")));
    AutoButtonColors colors;
    // Borders and gradient are derived from the background, so the background has to be set before
    // this call.
    colors.compute(BUTTON_RENDERING_GRADIENT, mStateNormal.backgroundColor());
    mStateNormal.firstBorderColor() = colors.firstBorder;
    mStateNormal.secondBorderColor() = colors.secondBorder;
    mStateNormal.gradientColor() = colors.gradient;
    mStateNormal.textColor() = WColorRGBA(Qt::white);
    mStateOver.setEnabled(true);
    mStateOver.backgroundColor() = WColorRGBA(Qt::gray);
    mStateOver.textColor() = WColorRGBA(Qt::white);
    setDefaultSubMenuLook(mSubMenu);
    setDefaultSubMenuLook(mXsProperties.subMenu());
}

QByteArray DataItemMenu::defaultContent(const LangKey &key) const
{
    // The content is built in a temporary menu and serialized from there, which leaves this object
    // untouched.
    DataItemMenu menu;
    menu.fillDefaultContent(key.code());
    return menu.toString(QString()).toUtf8();
}

// Returns true only when the target's size really changed. Only the top-level font size is scaled;
// the two list sizes stay as they are.
bool DataItemMenu::scaleFonts(const ScreenScaleRequest &request)
{
    DataResponsiveMenu *source = mResp.get(ScreenKey(request.source.screen(), false));
    DataResponsiveMenu *target = mResp.get(ScreenKey(request.target.screen(), false));
    if (!source || !target)
        return false;
    // The new size comes from the source screen, not from the target's present size, so repeating
    // a request between two different screens does not compound the factor and returns false.
    const int size =
        FormatTextProperties::convertFontSizeWithFactor(QVariant(source->fontSize()), request.factor);
    if (size == target->fontSize())
        return false;
    target->fontSize() = size;
    return true;
}

QMap<ScreenResponsive, QSize> DataItemMenu::defaultSizes() const
{
    return {{ScreenResponsive(QStringLiteral("960")), QSize(450, 35)},
            {ScreenResponsive(QStringLiteral("320")), QSize(200, 50)}};
}

void DataItemMenu::upgradeLabels(SContext &c)
{
    DatasMultilingual<DataMultiLingualMenu> legacy;
    // Reads the same "mlng" member that sync has already read, this time with the record type that
    // knows the labels. The entries must have been read before, as they receive the labels.
    c.sync(QStringLiteral("mlng"), legacy);
    for (const QString &code : legacy.languages()) {
        const DataMultiLingualMenu *record = legacy.get(code, false);
        if (!record)
            continue;
        forEachEntry(mEntries, [&code, record](DataItemMenuEntry &entry) {
            // Labels are matched by entry uid. An entry the record does not know gets a
            // default-constructed value, hence an empty label in that language.
            entry.label().setPlainText(code, record->entries().value(entry.uuid()).label());
        });
    }
}

void DataItemMenu::sync()
{
    // The constructor sets version 2, so the conversion at the end runs just for data whose
    // reading brought in version 1.
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("entries"), mEntries);
    c.sync(QStringLiteral("type_rendering"), mTypeRendering);
    c.sync(QStringLiteral("shadow"), mShadow);
    c.sync(QStringLiteral("radius"), mRadius);
    c.sync(QStringLiteral("text_button"), mTextButton);
    c.sync(QStringLiteral("state_normal"), mStateNormal);
    c.sync(QStringLiteral("state_over"), mStateOver);
    c.sync(QStringLiteral("xs_properties"), mXsProperties);
    c.sync(QStringLiteral("sub_menu"), mSubMenu);
    c.sync(QStringLiteral("sticky"), mSticky);
    // Menus written before the labels moved into the entries keep them in
    // their per-language records; only reading converts them. A menu read
    // is of the current format from then on, so that the per-language
    // records it gets later are never taken for label records.
    if (c.isReading() && componentVersion() == 1) {
        // Without the member there are no labels to move, but the version is still raised below.
        if (c.hasMember(QStringLiteral("mlng")))
            upgradeLabels(c);
        setComponentVersion(2);
    }
}
