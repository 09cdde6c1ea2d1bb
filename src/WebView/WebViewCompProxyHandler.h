#pragma once

#include "Project/Screens/ScreenResponsive.h"
#include "WebSynchronization/GenerationPage/ComponentRefreshContext.h"

#include <QByteArray>
#include <QObject>
#include <QVariant>

#include <functional>

class ComponentGenerationContext;
class EditorPageWriter;
class PageItem;
class Scene;
class TextStreamUTF8;

// Builds the pages of the scene's component web views and keeps them
// current: a whole page per component on load, later changes pushed into
// the loaded page through the page script's modifyComps, and the reactions
// to screen, language, visibility filter, isolation and text-style changes.
// Created by the scene, its parent, for the scene's life; keeps no state:
// every load or refresh builds its generation contexts afresh, and the
// loads of one batch share the page parts that no component changes.
class WebViewCompProxyHandler : public QObject
{
    Q_OBJECT
public:
    using ScriptCallback = std::function<void(const QVariant &)>;

    explicit WebViewCompProxyHandler(Scene *scene);

    // Builds the item's whole page and loads it in the item's web view.
    void loadItem(PageItem *item);
    // loadItem for the page item of that uid.
    void reloadItem(const QString &uid);
    // loadItem for every page item of the scene.
    void reloadAllItems();
    // Regenerates the component and sends it to the loaded page with
    // modifyComps; the callback, when given, receives the script's result.
    void modifyComps(PageItem *item, const ComponentRefreshContext &refresh,
                     const ScriptCallback &callback = ScriptCallback());
    // modifyComps for the component's styles only.
    void refreshItemStyles(PageItem *item);

    // The editor page of a component: the site's style sheets, the text-style
    // and component CSS blocks, the web-font links, the body, the scripts.
    static void writeEditorPage(TextStreamUTF8 *stream, ComponentGenerationContext *context,
                                const QByteArray &body);

public slots:
    void reloadAllComponents();
    void onLangChange(QString code);
    void onReloadCssStyles();
    void onIsolationGroupStateChange();
    void onVisibilityFilteringChange();
    void onScreenChange();
    void onScreenChangeProcessing(ScreenResponsive before, ScreenResponsive after);

private:
    // modifyComps with the text styles and page assets of the current batch.
    void modifyComps(PageItem *item, const ComponentRefreshContext &refresh, const EditorPageWriter &writer,
                     const ScriptCallback &callback);
    // loadItem with the pages written by the writer of the current batch.
    void loadItem(PageItem *item, const EditorPageWriter &writer);
    // For the changes that reach every view at once: a view whose page
    // scripts have not started gets its page built afresh, which shows what
    // modifyComps would show and costs far less than starting the scripts of
    // every view. True when the item was reloaded so.
    bool reloadIfScriptsWaiting(PageItem *item, const EditorPageWriter &writer);
    // Before modifyComps: the animation set when the refresh previews an
    // animation, the optional sets the new HTML needs, added to the item's
    // page when it was written without them.
    static void addMissingAssets(PageItem *item, const ComponentRefreshContext &refresh, const QString &html,
                                 const EditorPageWriter &writer);
    // Evaluates "modifyComps(" + json + ")" in the item's web view, when it has one.
    static QVariant runModifyComps(PageItem *item, const QByteArray &json);

    Scene *mScene;
};
