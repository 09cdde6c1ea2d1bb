#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Style sheets and scripts of the editor's component pages, as file
// addresses in the installed data folder (a path ending in "/", looked up
// once by the caller: finding it checks the file system). Every page links
// the base set; an optional set goes only to the pages whose component shows
// what it lays out (a menu; a player, gallery, slideshow, video or frame),
// and the animation set only to a view that previews an entrance animation:
// each linked set costs every view its own copy of the rules, and hundreds
// of views are open at once.
class EditorPageAssets
{
public:
    // The site's normal style sheets and the page script.
    static EditorPageAssets base(const QString &dataFolder);
    // The menu set, then the media set, in their page order.
    static QList<EditorPageAssets> optional(const QString &dataFolder);
    // The animation style sheet, its scroll trigger and the trigger's start.
    static EditorPageAssets animation(const QString &dataFolder);

    // Whether a component of that HTML needs the set: the HTML names what
    // the set's rules select. Always false for the base and animation sets.
    bool neededBy(const QString &html) const;

    // Never empty: a page holds the set when it links the set's sheets.
    const QStringList &styleSheets() const { return mStyleSheets; }
    // Script files, run in their order.
    const QStringList &scripts() const { return mScripts; }
    // Script text run after the files; empty for none.
    const QString &start() const { return mStart; }

private:
    QStringList mStyleSheets;
    QStringList mScripts;
    QString mStart;
    // Class names and element openings, matched regardless of case.
    QStringList mMarkers;
};
