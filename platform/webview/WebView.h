#pragma once

#include "WebViewWebKit.h"

// A web view that shows samples built by the program (text style samples
// and the like): scripts, plugins and local storage off, no context menu,
// links not followed.
class WebView : public WebViewWebKit
{
    Q_OBJECT
public:
    explicit WebView(QWidget *parent = nullptr);
};
