/*
 * Reads and writes a project's screens and puts them in order after a read. Virtual screens with
 * unusable keys then become notices, and a project without formats gets one. Writing skips both
 * steps.
 */
#include "ProjectResponsiveSettings.h"

#include "LogRecord.h"
#include "SContext.h"

#include <QCoreApplication>

QList<ScreenResponsive> ProjectResponsiveSettings::virtualTargetScreens() const
{
    QList<ScreenResponsive> targets;
    for (const VirtualScreenSettings &screen : mVirtualScreens)
        targets.append(screen.screenTarget());
    return targets;
}

// Notices about work screens come first, then those about virtual screens.
QStringList ProjectResponsiveSettings::setAsideScreens() const
{
    return mMix.setAsideScreens() + mSetAsideVirtualScreens;
}

void ProjectResponsiveSettings::setAsideUnknownVirtualScreens()
{
    // Starts afresh so that reading again does not repeat the notices of an earlier read.
    mSetAsideVirtualScreens.clear();
    // The index advances only past an entry that stays, because removeAt() moves the next one into
    // its place. With the first of three kept and the others left out, i goes 0, 1, 1 and one
    // entry remains.
    for (int i = 0; i < mVirtualScreens.size();) {
        const ScreenResponsive target = mVirtualScreens.at(i).screenTarget();
        const ScreenResponsive source = mVirtualScreens.at(i).screenSource();
        if (target.isDefaultScreen() && (!source.isValid() || source.isDefaultScreen())) {
            ++i;
            continue;
        }
        const QString notice =
            source.isValid()
                ? QCoreApplication::translate("ProjectResponsiveSettings",
                                              "Virtual screen \"%1\" taken from \"%2\"")
                      .arg(target.key(), source.key())
                : QCoreApplication::translate("ProjectResponsiveSettings", "Virtual screen \"%1\"")
                      .arg(target.key());
        LOG_RECORD(LogRecord::Failure) << "Screen left out of the project: " << notice;
        mSetAsideVirtualScreens.append(notice);
        mVirtualScreens.removeAt(i);
    }
}

void ProjectResponsiveSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("mix_screens_settings"), mMix);
    c.sync(QStringLiteral("virtual_screens"), mVirtualScreens);
    if (!c.isReading())
        return;
    setAsideUnknownVirtualScreens();
    addDefaultFormatWhenEmpty();
}

// Formats already there are kept, so calling this again changes nothing.
void ProjectResponsiveSettings::addDefaultFormatWhenEmpty()
{
    if (mMix.formats().isEmpty())
        mMix.setFormats({QStringLiteral("lg")});
}
