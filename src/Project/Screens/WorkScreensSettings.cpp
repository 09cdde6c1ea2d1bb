/*
 * Resolves the stored settings of a project into a list of screens. screens() takes one of two
 * paths: the custom keys when the marker leads the formats, otherwise the format names looked up
 * in a fixed table. Unknown format names are skipped at each look-up, whereas unknown custom keys
 * are dropped once, right after a read, leaving a notice for each.
 */
#include "WorkScreensSettings.h"

#include "LogRecord.h"
#include "Registry/GlobalConstants.h"
#include "SContext.h"

#include <QCoreApplication>

namespace {

struct StandardFormat
{
    int number;
    const char *name;
    const QString &screenKey;
};

const StandardFormat STANDARD_FORMATS[] = {
    {1, "xs", GlobalConstants::SCREEN_320},
    {2, "sm", GlobalConstants::SCREEN_768},
    {3, "md", GlobalConstants::SCREEN_960},
    {4, "lg", GlobalConstants::SCREEN_1024},
};

} // namespace

bool WorkScreensSettings::isCustom() const
{
    // The marker counts only in first place; further on in the list it is just a name that matches
    // no format.
    return !mFormats.isEmpty() && mFormats.first() == GlobalConstants::CUSTOM_SCREEN_FORMAT;
}

QList<ScreenResponsive> WorkScreensSettings::customScreens() const
{
    // Keeps a custom project from having no screen at all, also when a read has set aside every
    // key it held.
    if (mCustomScreens.isEmpty())
        return {ScreenResponsive(GlobalConstants::SCREEN_1152)};
    QList<ScreenResponsive> screens;
    for (const QString &key : mCustomScreens)
        screens.append(ScreenResponsive(key));
    return screens;
}

void WorkScreensSettings::setCustomScreens(const QList<ScreenResponsive> &screens)
{
    mCustomScreens.clear();
    for (const ScreenResponsive &screen : screens)
        mCustomScreens.append(screen.key());
}

QList<ScreenResponsive> WorkScreensSettings::screens() const
{
    return isCustom() ? customScreens() : screensFromFormats(mFormats);
}

QList<ScreenResponsive> WorkScreensSettings::screensFromFormats(const QStringList &formats)
{
    QList<ScreenResponsive> screens;
    // The outer loop runs over the formats, so the result follows their order and not the table's;
    // a format listed twice gives its screen twice.
    for (const QString &format : formats) {
        for (const StandardFormat &standard : STANDARD_FORMATS) {
            if (format == QLatin1String(standard.name))
                screens.append(ScreenResponsive(standard.screenKey));
        }
    }
    return screens;
}

QString WorkScreensSettings::formatName(int number)
{
    for (const StandardFormat &standard : STANDARD_FORMATS) {
        if (standard.number == number)
            return QLatin1String(standard.name);
    }
    return QString();
}

QStringList WorkScreensSettings::formatNames(const QList<int> &numbers)
{
    QStringList names;
    for (int number : numbers)
        names.append(formatName(number));
    // One entry per number, in step with the input: 4 and 9 give "lg" and an empty name.
    return names;
}

ScreenResponsive WorkScreensSettings::screenOfFormatNumber(int number)
{
    for (const StandardFormat &standard : STANDARD_FORMATS) {
        if (standard.number == number)
            return ScreenResponsive(standard.screenKey);
    }
    return ScreenResponsive(GlobalConstants::SCREEN_1024);
}

void WorkScreensSettings::setAsideUnknownScreens()
{
    // Starts afresh, so the notices describe the latest read only.
    mSetAsideScreens.clear();
    // The index advances only past a key that is kept. After removing the second of three keys,
    // the third sits at index 1 and is tested next.
    for (int i = 0; i < mCustomScreens.size();) {
        if (ScreenResponsive(mCustomScreens.at(i)).isDefaultScreen()) {
            ++i;
            continue;
        }
        const QString notice = QCoreApplication::translate("WorkScreensSettings", "Work screen \"%1\"")
                                   .arg(mCustomScreens.at(i));
        LOG_RECORD(LogRecord::Failure) << "Screen left out of the project: " << notice;
        mSetAsideScreens.append(notice);
        mCustomScreens.removeAt(i);
    }
}

void WorkScreensSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("formats"), mFormats);
    c.sync(QStringLiteral("custom_screens"), mCustomScreens);
    // The keys name classes and style rules of the generated pages.
    if (c.isReading())
        setAsideUnknownScreens();
}
