#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The CSS a page of text zones needs beside its components' HTML: the
// web-font style sheets to link, the text-zone style sheet (zone rules and
// the project's text styles) and the component CSS. Filled by the text-style
// CSS writer.
class WebEditorInfosCSSandJavascript
{
public:
    QStringList cssUrls() const { return mCssUrls; }
    void setCssUrls(const QStringList &urls) { mCssUrls = urls; }
    QString css() const { return mCss; }
    void setCss(const QString &css) { mCss = css; }
    QString componentCss() const { return mComponentCss; }
    void setComponentCss(const QString &css) { mComponentCss = css; }

private:
    QStringList mCssUrls;
    QString mCss;
    QString mComponentCss;
};

Q_DECLARE_METATYPE(WebEditorInfosCSSandJavascript)
