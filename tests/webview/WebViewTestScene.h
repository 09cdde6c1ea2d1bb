#pragma once

#include "DatasMultiPart/PageData.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/PageItemContent.h"
#include "EditorPixel/Scene.h"
#include "OpenTestProject.h"
#include "PlacedComponent.h"
#include "Project/Screens/ScreenRespManager.h"
#include "TestComponent.h"
#include "TestDeadlines.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebView/GraphicsWebView.h"

#include <QSignalSpy>
#include <QtTest>

// A component that writes its text inside its element, as the site shows it.
class WebTestComponent : public TestComponent
{
    S_OBJECT(WebTestComponent)
public:
    void generateHtml(ItemGenerationContext *context) override
    {
        DataItemBase::generateHtml(context);
        const QString element = QStringLiteral("<div class=\"%1\">%2</div>").arg(cssClasses(context), mText);
        context->html() += wrapHtmlWithScreenVisibility(context, element);
    }
};

// An open project with the work screens 1024 and 320, and a scene.
class WebViewTestScene
{
public:
    WebViewTestScene() { open.setWorkFormats({QStringLiteral("lg"), QStringLiteral("xs")}); }

    // A component of that size at (100, 100) on both screens, placed on the scene.
    PageItem *addComponent(const QString &text, const QSize &size)
    {
        auto *component = new WebTestComponent;
        component->mText = text;
        component->place(QStringLiteral("1024"), size, QPointF(100, 100));
        component->place(QStringLiteral("320"), size / 2, QPointF(50, 50));
        return placeComponent(&scene, &document, component);
    }

    // The script's result in the item's view, evaluated as the editor evaluates its scripts.
    static QVariant run(PageItem *item, const QString &script)
    {
        return item->contentItem()->webView()->runScript(script);
    }

    // Loads the item's page and waits for the load to end.
    bool load(PageItem *item)
    {
        QSignalSpy finished(item->contentItem()->webView(), &QGraphicsWebView::loadFinished);
        scene.webViewProxy()->loadItem(item);
        return (finished.count() > 0 || finished.wait(TEST_WAIT_MS)) && finished.first().first().toBool();
    }

    // Makes the page keep the argument of every modifyComps call as JSON text.
    static void recordCalls(PageItem *item)
    {
        run(item, QStringLiteral("window.trvoCalls=[];window.trvoOriginal=modifyComps;"
                                 "window.modifyComps=function(a){trvoCalls.push(JSON.stringify(a));"
                                 "return trvoOriginal(a);};"));
    }
    static QStringList calls(PageItem *item) { return run(item, QStringLiteral("trvoCalls")).toStringList(); }
    // The computed style of the component's element.
    static QString computed(PageItem *item, const QString &property)
    {
        return run(item, QStringLiteral("(function(){var e=document.querySelector('.comp_%1');return e?"
                                        "getComputedStyle(e).getPropertyValue('%2'):'missing';})()")
                             .arg(item->htmlId(), property))
            .toString();
    }

    // The screen manager starts afresh, before the scene connects to it.
    bool freshScreens = (ScreenRespManager::destroyInstance(), true);
    OpenTestProject open;
    // Owns the components; outlives the scene's items.
    PageData document;
    Scene scene{nullptr};
};

inline void registerWebTestComponents()
{
    registerTestComponents();
    Serializable::initClassIdOf<WebTestComponent>(QStringLiteral("WebTestComponent"));
}
