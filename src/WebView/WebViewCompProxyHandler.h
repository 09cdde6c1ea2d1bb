#pragma once

#include "Inspector/ComponentRefreshContext.h"

#include <QObject>
#include <QVariant>

#include <functional>

class PageItem;
class Scene;

// Stand-in until the editor web views land: refreshes components' web views.
// Created by the scene, its parent.
class WebViewCompProxyHandler : public QObject
{
    Q_OBJECT
public:
    using ScriptCallback = std::function<void(const QVariant &)>;

    explicit WebViewCompProxyHandler(Scene *scene);

    void modifyComps(PageItem *item, const ComponentRefreshContext &refresh,
                     const ScriptCallback &callback = ScriptCallback());
};
