#pragma once

#include <QString>
#include <QStringList>

// The CSS an editor web page needs beside a component's HTML: the web-font
// style sheets to link, the block CSS (text zones and the project's text
// styles) and the component CSS. Filled by the text-style CSS writer.
class WebEditorInfosCSSandJavascript
{
public:
    QStringList styleSheetLinks() const { return mStyleSheetLinks; }
    void setStyleSheetLinks(const QStringList &links) { mStyleSheetLinks = links; }
    QString blockCss() const { return mBlockCss; }
    void setBlockCss(const QString &css) { mBlockCss = css; }
    QString componentCss() const { return mComponentCss; }
    void setComponentCss(const QString &css) { mComponentCss = css; }

private:
    QStringList mStyleSheetLinks;
    QString mBlockCss;
    QString mComponentCss;
};
