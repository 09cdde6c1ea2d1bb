/*
 * Connects the model to the editor. Once registerEditorHooks has run, the model can ask by string
 * key for a scene item, a renderer or a property tab, and through hooks for the current page, the
 * edited component, an import, a project load, a message or a window subtitle. The function
 * templates turn a class into a plain maker function, which is registered under the class name.
 * The import, load and link helpers run a dialog on their own stack and return its outcome as
 * plain values. The singletons behind the hooks are looked up when a hook runs, not at
 * registration.
 */
#include "EditorRegistry.h"

#include "FocusedWheelFilter.h"

#include "ComponentItems/Audio/RendererAudio.h"
#include "ComponentItems/Audio/SheetAudioMainWidget.h"
#include "ComponentItems/Button/SheetButtonMainWidget.h"
#include "ComponentItems/Button/SheetButtonTextWidget.h"
#include "ComponentItems/ClassicComponents/Text/RendererText.h"
#include "ComponentItems/ClassicComponents/Text/SheetSmartTextMainWidget.h"
#include "ComponentItems/ClassicComponents/Text/SheetTextMainWidget.h"
#include "ComponentItems/ClassicComponents/Text/SmtContextBinder.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextEditorGuiManager.h"
#include "ComponentItems/ClassicComponents/TextWrapping/SheetTextWrappingWidget.h"
#include "ComponentItems/Color/SheetColorMainWidget.h"
#include "ComponentItems/Ecwid/EcwidRenderer.h"
#include "ComponentItems/Ecwid/FrameExtensibleItem.h"
#include "ComponentItems/Ecwid/SheetEcwidMainWidget.h"
#include "ComponentItems/Forms/RendererBaseCheck.h"
#include "ComponentItems/Forms/SheetFormCommonCheckBoxAspectWidget.h"
#include "ComponentItems/Forms/SheetFormCommonLineEditAspectWidget.h"
#include "ComponentItems/Forms/SheetFormCommonSelectAspectWidget.h"
#include "ComponentItems/Forms/SheetFormV2_InputLargeTextMainWidget.h"
#include "ComponentItems/Forms/SheetFormV2_LineEditMainWidget.h"
#include "ComponentItems/Forms/SheetFormV2_InputSelectMainWidget.h"
#include "ComponentItems/Forms/SheetFormV2_InputCheckBoxMainWidget.h"
#include "ComponentItems/Forms/SheetFormV2_InputRadioMainWidget.h"
#include "ComponentItems/Forms/SheetFormV2_InputUploadMainWidget.h"
#include "ComponentItems/Forms/SheetFormV2_InputUploadTextWidget.h"
#include "ComponentItems/Forms/SheetFormMainWidget.h"
#include "ComponentItems/Forms/SheetFormTextWidget.h"
#include "ComponentItems/Forms/Classic/SheetFormCheckboxMainWidget.h"
#include "ComponentItems/Forms/Classic/SheetFormLargeTextEditMainWidget.h"
#include "ComponentItems/Forms/Classic/SheetFormLineEditMainWidget.h"
#include "ComponentItems/Forms/Classic/SheetFormListBoxMainWidget.h"
#include "ComponentItems/Forms/Classic/SheetFormRadioBoxMainWidget.h"
#include "ComponentItems/Gallery/RendererGallery.h"
#include "ComponentItems/Gallery/SheetGalleryMainWidget.h"
#include "ComponentItems/HtmlCode/RendererHtml.h"
#include "ComponentItems/HtmlCode/SheetHtmlMainWidget.h"
#include "ComponentItems/IconFa/SheetIconFaMainWidget.h"
#include "ComponentItems/Image/RendererImage.h"
#include "ComponentItems/Image/SheetImageMainWidget.h"
#include "ComponentItems/Menu/Sheets/SheetMenuMainWidget.h"
#include "ComponentItems/Menu/Sheets/SheetSubMenuWidget.h"
#include "ComponentItems/Parallax/RendererParallax.h"
#include "ComponentItems/Parallax/SheetParallaxMainWidget.h"
#include "ComponentItems/Search/SheetSearchEditMainWidget.h"
#include "ComponentItems/SlideShow/RendererSlideshow.h"
#include "ComponentItems/SlideShow/SheetSlideShowMainWidget.h"
#include "ComponentItems/Video/RendererVideo.h"
#include "ComponentItems/Video/SheetVideoMainWidget.h"
#include "ComponentItems/WebAnchor/AnchorItem.h"
#include "ComponentItems/WebAnchor/SheetAnchorMainWidget.h"
#include "Controls/Link/LinkDialog.h"
#include "Controls/Link/SheetLinkWidget.h"
#include "EditorPixel/MagneticGuideItem.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/SheetMagneticGuideMainWidget.h"
#include "GeneralGui/MainWindow.h"
#include "Inspector/Effects/SheetEffectWidget.h"
#include "Inspector/Geometry/SheetGeometryWidget.h"
#include "Inspector/Geometry/SheetVerticalPositionWidget.h"
#include "MainWindowTitleManager.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "MessageBoxKalve.h"
#include "ProjectGui/ProjectInitWorkerDialog.h"
#include "Registry/EditorFactories.h"
#include "Registry/EditorHooks.h"
#include "ResourceHandlers/ReferentielFiles/ResourceImporterDialog.h"

namespace {

// Nothing here keeps the new item, so whoever asked for it must take ownership. Each use of the
// template yields a separate function without parameters, whose address can be registered. Item
// needs an accessible default constructor and must derive from GraphicsItemEditor, otherwise the
// registration does not compile.
template<class Item> GraphicsItemEditor *makeEditorSceneItem()
{
    return new Item();
}

// Unlike the scene items, renderers come in a shared_ptr and live until the last holder lets go.
// Each call makes a new one, so two requests for the same key do not share an object.
template<class Renderer> std::shared_ptr<ItemRenderer> makeEditorRenderer()
{
    return std::make_shared<Renderer>();
}

// Builds the tab without a parent, so the caller must place it in a widget or delete it. The tab's
// constructor therefore runs with no inspector above it, which is why
// EditorUiStyle::isInsideInspector also accepts a SheetWidget among the parents.
template<class Sheet> SheetWidget *makeEditorSheet()
{
    return new Sheet(nullptr);
}

// The import behind its progress dialog, over the main window.
bool importResourcesBehindDialog(Project *project, int type, const QStringList &sources,
                                 QList<ResourceAddedStatus> *results)
{
    // The main window is looked up at each call because this hook, unlike the load, receives no
    // parent. The project and sources are set before exec, which returns only when the dialog
    // closes.
    ResourceImporterDialog importer(GuiObjectHandler::instance()->mainWindow(), type);
    importer.setProject(project);
    importer.setSources(sources);
    // The results are copied out whether or not the dialog was accepted, so a cancelled import
    // still overwrites the caller's list. The pointer is written without a test and must not be
    // null.
    const bool accepted = importer.exec() == QDialog::Accepted;
    *results = importer.results();
    return accepted;
}

// The load behind its progress dialog.
ProjectLoadingJob::Outcome loadProjectBehindDialog(QWidget *parent, Project *project,
                                                   const InfoProcessingProjectInit &infos)
{
    ProjectInitWorkerDialog dialog(parent);
    dialog.setProject(project);
    dialog.setInfos(infos);
    // The return code of exec is not used: success is read from the dialog after it closes. The
    // three values fill Outcome by position, so their order must match its members; swapping the
    // two messages would still compile.
    dialog.exec();
    return {dialog.isSuccess(), dialog.errorMessage(), dialog.warningMessage()};
}

void warnInMessageBox(QWidget *parent, const QString &text)
{
    MessageBoxKalve::warning(parent, QString(), text, QMessageBox::Ok);
}

// True for Yes alone: any other result of the box counts as a refusal, so the caller goes ahead
// only on an explicit yes.
bool confirmInMessageBox(QWidget *parent, const QString &question)
{
    return MessageBoxKalve::question(parent, QString(), question) == QMessageBox::Yes;
}

// The link of a text, edited over the parent.
bool editLinkInDialog(QWidget *parent, EntityLink &link, int allowedKinds)
{
    // The dialog gets the address of the caller's own link, not of a copy, so whatever it writes
    // lands there directly. The return value only tells whether the dialog was accepted.
    LinkDialog dialog(parent, &link, allowedKinds);
    return dialog.exec() == QDialog::Accepted;
}

// Without a title manager the text is dropped, not kept for later.
void setMainWindowSubTitle(const QString &subTitle)
{
    if (MainWindowTitleManager *title = MainWindowTitleManager::instance())
        title->setSubTitle(subTitle);
}

} // namespace

// Stands outside the unnamed namespace because Q_INIT_RESOURCE declares its initialiser where it
// is used and would not link from inside a namespace. Each key below is the exact name of the
// class it makes. The compiler checks the class but not the string, so both must be changed
// together when a line is copied for a new kind.
void registerEditorHooks()
{
    // The editor's compiled-in pictures and fonts, and the interface pictures
    // the build renders from SVG.
    Q_INIT_RESOURCE(editor);
    // The macro takes the base name of the resource file. The explicit call matters when resources
    // are linked from a static library, where the linker could otherwise leave them out.
    Q_INIT_RESOURCE(app_pictures);
    Q_INIT_RESOURCE(app_qr_template);

    // Scene items of the placed objects.
    EditorFactories::registerSceneItem(QStringLiteral("PageItem"), &makeEditorSceneItem<PageItem>);
    EditorFactories::registerSceneItem(QStringLiteral("MagneticGuideItem"),
                                       &makeEditorSceneItem<MagneticGuideItem>);
    EditorFactories::registerSceneItem(QStringLiteral("AnchorItem"), &makeEditorSceneItem<AnchorItem>);
    EditorFactories::registerSceneItem(QStringLiteral("FrameExtensibleItem"),
                                       &makeEditorSceneItem<FrameExtensibleItem>);

    // Renderers of the component kinds.
    EditorFactories::registerRenderer(QStringLiteral("RendererAudio"), &makeEditorRenderer<RendererAudio>);
    EditorFactories::registerRenderer(QStringLiteral("RendererHtml"), &makeEditorRenderer<RendererHtml>);
    EditorFactories::registerRenderer(QStringLiteral("RendererImage"), &makeEditorRenderer<RendererImage>);
    EditorFactories::registerRenderer(QStringLiteral("RendererSlideshow"),
                                      &makeEditorRenderer<RendererSlideshow>);
    EditorFactories::registerRenderer(QStringLiteral("RendererText"), &makeEditorRenderer<RendererText>);
    EditorFactories::registerRenderer(QStringLiteral("RendererVideo"), &makeEditorRenderer<RendererVideo>);
    EditorFactories::registerRenderer(QStringLiteral("RendererGallery"),
                                      &makeEditorRenderer<RendererGallery>);
    // The key follows the class name here too, so it does not start with Renderer like its
    // neighbours; a key put together from that prefix and a kind would miss it.
    EditorFactories::registerRenderer(QStringLiteral("EcwidRenderer"), &makeEditorRenderer<EcwidRenderer>);
    EditorFactories::registerRenderer(QStringLiteral("RendererParallax"),
                                      &makeEditorRenderer<RendererParallax>);
    EditorFactories::registerRenderer(QStringLiteral("RendererBaseCheck"),
                                      &makeEditorRenderer<RendererBaseCheck>);

    // Property tabs.
    EditorFactories::registerSheet(QStringLiteral("SheetMagneticGuideMainWidget"),
                                   &makeEditorSheet<SheetMagneticGuideMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetAnchorMainWidget"),
                                   &makeEditorSheet<SheetAnchorMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetImageMainWidget"),
                                   &makeEditorSheet<SheetImageMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetGalleryMainWidget"),
                                   &makeEditorSheet<SheetGalleryMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetSlideShowMainWidget"),
                                   &makeEditorSheet<SheetSlideShowMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetGeometryWidget"),
                                   &makeEditorSheet<SheetGeometryWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetVerticalPositionWidget"),
                                   &makeEditorSheet<SheetVerticalPositionWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetEffectWidget"), &makeEditorSheet<SheetEffectWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetColorMainWidget"),
                                   &makeEditorSheet<SheetColorMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetAudioMainWidget"),
                                   &makeEditorSheet<SheetAudioMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetVideoMainWidget"),
                                   &makeEditorSheet<SheetVideoMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetEcwidMainWidget"),
                                   &makeEditorSheet<SheetEcwidMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetHtmlMainWidget"),
                                   &makeEditorSheet<SheetHtmlMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetIconFaMainWidget"),
                                   &makeEditorSheet<SheetIconFaMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetParallaxMainWidget"),
                                   &makeEditorSheet<SheetParallaxMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetSearchEditMainWidget"),
                                   &makeEditorSheet<SheetSearchEditMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetButtonMainWidget"),
                                   &makeEditorSheet<SheetButtonMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetButtonTextWidget"),
                                   &makeEditorSheet<SheetButtonTextWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetMenuMainWidget"),
                                   &makeEditorSheet<SheetMenuMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetSubMenuWidget"),
                                   &makeEditorSheet<SheetSubMenuWidget>);
    // This tab alone takes its maker from the class's own descriptor instead of makeEditorSheet,
    // so a change in how it is built belongs there. The descriptor must have its factory filled in
    // by the time this line runs.
    EditorFactories::registerSheet(QStringLiteral("SheetTextMainWidget"),
                                   SheetTextMainWidget::descriptor().factory);
    EditorFactories::registerSheet(QStringLiteral("SheetSmartTextMainWidget"),
                                   &makeEditorSheet<SheetSmartTextMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetTextWrappingWidget"),
                                   &makeEditorSheet<SheetTextWrappingWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetLinkWidget"), &makeEditorSheet<SheetLinkWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetFormCommonLineEditAspectWidget"),
                                   &makeEditorSheet<SheetFormCommonLineEditAspectWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetFormCommonSelectAspectWidget"),
                                   &makeEditorSheet<SheetFormCommonSelectAspectWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetFormCommonCheckBoxAspectWidget"),
                                   &makeEditorSheet<SheetFormCommonCheckBoxAspectWidget>);
    // The V2 form tabs and the classic ones further down are separate classes with very similar
    // names, such as SheetFormV2_LineEditMainWidget here and SheetFormLineEditMainWidget below.
    // Both families are registered side by side. This first V2 key also lacks the word Input that
    // the six after it carry.
    EditorFactories::registerSheet(QStringLiteral("SheetFormV2_LineEditMainWidget"),
                                   &makeEditorSheet<SheetFormV2_LineEditMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetFormV2_InputLargeTextMainWidget"),
                                   &makeEditorSheet<SheetFormV2_InputLargeTextMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetFormV2_InputSelectMainWidget"),
                                   &makeEditorSheet<SheetFormV2_InputSelectMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetFormV2_InputCheckBoxMainWidget"),
                                   &makeEditorSheet<SheetFormV2_InputCheckBoxMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetFormV2_InputRadioMainWidget"),
                                   &makeEditorSheet<SheetFormV2_InputRadioMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetFormV2_InputUploadMainWidget"),
                                   &makeEditorSheet<SheetFormV2_InputUploadMainWidget>);
    // Upload is the one V2 input here with a second tab, for its text.
    EditorFactories::registerSheet(QStringLiteral("SheetFormV2_InputUploadTextWidget"),
                                   &makeEditorSheet<SheetFormV2_InputUploadTextWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetFormMainWidget"),
                                   &makeEditorSheet<SheetFormMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetFormTextWidget"),
                                   &makeEditorSheet<SheetFormTextWidget>);
    // The five tabs from here on come from Forms/Classic. Their keys cannot be derived from the V2
    // ones by dropping a prefix: SheetFormRadioBoxMainWidget stands beside
    // SheetFormV2_InputRadioMainWidget.
    EditorFactories::registerSheet(QStringLiteral("SheetFormLineEditMainWidget"),
                                   &makeEditorSheet<SheetFormLineEditMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetFormRadioBoxMainWidget"),
                                   &makeEditorSheet<SheetFormRadioBoxMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetFormCheckboxMainWidget"),
                                   &makeEditorSheet<SheetFormCheckboxMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetFormListBoxMainWidget"),
                                   &makeEditorSheet<SheetFormListBoxMainWidget>);
    EditorFactories::registerSheet(QStringLiteral("SheetFormLargeTextEditMainWidget"),
                                   &makeEditorSheet<SheetFormLargeTextEditMainWidget>);

    // The editor's answers to the model.
    EditorHooks::setCurrentPageHook([] { return ManagerCurrentPage::instance()->currentPage(); });
    // The zone edited in place gives its margins to the editor's style sheet.
    EditorHooks::setEditedComponentHook([] { return TextEditorGuiManager::instance()->itemData(); });
    // Plain functions capture nothing and exist for the whole run, so their addresses can be kept
    // without any ownership. A change to what a hook passes or returns has to be made in its
    // helper above as well.
    EditorHooks::setImportResourcesHook(&importResourcesBehindDialog);
    EditorHooks::setLoadProjectHook(&loadProjectBehindDialog);
    EditorHooks::setWarnHook(&warnInMessageBox);
    EditorHooks::setConfirmHook(&confirmInMessageBox);
    EditorHooks::setWindowSubTitleHook(&setMainWindowSubTitle);
    // The link dialog is set on the text components' binder, not in EditorHooks, so replacing the
    // EditorHooks answers, in a test for instance, leaves this dialog in place.
    SmtContextBinder::setLinkDialogRunner(&editLinkInDialog);

    // The wheel over a sheet's or a dialog's controls scrolls it until a
    // control has the focus (with the application object, or at once).
    qAddPreRoutine(&FocusedWheelFilter::install);
}
