#pragma once

#include <QJsonObject>
#include <QString>

// One component's update for the editor page script's modifyComps: its
// selector, the block CSS, the component CSS, its HTML (empty keeps the HTML
// shown) and the web-font style sheets separated by ";".
class ModifyCompsEntry
{
public:
    ModifyCompsEntry(const QString &clSelector, const QString &css, const QString &compMediaCss,
                     const QString &html, const QString &gfontLinks);

    // The keys "cl_selector", "css" (on one line), "comp_media_css", "html"
    // and "gfont_links".
    QJsonObject toJson() const;

private:
    QString mClSelector;
    QString mCss;
    QString mCompMediaCss;
    QString mHtml;
    QString mGfontLinks;
};
