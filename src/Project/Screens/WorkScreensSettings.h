#pragma once

#include "Project/Screens/ScreenResponsive.h"

#include <QList>
#include <QStringList>

// The work screens of a project: standard formats ("lg", "md", "sm", "xs",
// widest first) or, when the formats start with the marker "custom", a custom
// list of screen keys.
class WorkScreensSettings : public Serializable
{
    S_OBJECT(WorkScreensSettings)
public:
    QStringList formats() const { return mFormats; }
    void setFormats(const QStringList &formats) { mFormats = formats; }
    bool isCustom() const;

    // One screen per custom key, in order; "1152" alone when there is none.
    QList<ScreenResponsive> customScreens() const;
    void setCustomScreens(const QList<ScreenResponsive> &screens);
    QList<ScreenResponsive> screens() const;

    // "lg" 1024, "md" 960, "sm" 768, "xs" 320, in list order; other names are skipped.
    static QList<ScreenResponsive> screensFromFormats(const QStringList &formats);
    // Format numbers 1 "xs", 2 "sm", 3 "md", 4 "lg"; another number has the empty name.
    static QString formatName(int number);
    static QStringList formatNames(const QList<int> &numbers);
    // The screen of a format number; "1024" for a number outside 1..4.
    static ScreenResponsive screenOfFormatNumber(int number);

    // The custom keys the last read left out, one notice each: a key is
    // kept only in the form the screens sheet writes it, the key of a
    // default screen. Never written.
    QStringList setAsideScreens() const { return mSetAsideScreens; }

    void sync() override;

private:
    void setAsideUnknownScreens();

    QStringList mFormats;
    QStringList mCustomScreens;
    QStringList mSetAsideScreens;
};
