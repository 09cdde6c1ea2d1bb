/*
 * Maps a screen key to the values derived from it: width, names, CSS class, scaling ratio and
 * nearest screen. Nothing is cached, so a key changed by setKey() or a read takes effect on the
 * next call. One static table holds the default screens: width() matches numbers against it,
 * isDefaultScreen() matches the key's text. Ratios, distances and ordering go through width(),
 * where 0 stands for a key without a width.
 */
#include "ScreenResponsive.h"

#include "HTMLUtils.h"
#include "Registry/GlobalConstants.h"
#include "SContext.h"
#include "ScreenWidths.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

struct DefaultScreen
{
    // A reference rather than a copy: the table can be set up before the constants are
    // constructed, but they must live as long as it does.
    const QString &key;
    int width;
};

const DefaultScreen DEFAULT_SCREENS[] = {
    {GlobalConstants::SCREEN_320, ScreenWidths::NARROWEST},
    {GlobalConstants::SCREEN_375, 375},
    {GlobalConstants::SCREEN_425, 425},
    {GlobalConstants::SCREEN_768, 768},
    {GlobalConstants::SCREEN_960, 960},
    {GlobalConstants::SCREEN_1024, 1024},
    {GlobalConstants::SCREEN_1152, 1152},
    {GlobalConstants::SCREEN_1440, 1440},
    {GlobalConstants::SCREEN_1680, 1680},
    {GlobalConstants::SCREEN_1920, 1920},
    {GlobalConstants::SCREEN_2560, ScreenWidths::WIDEST},
};

// The narrowest screen that is no phone's.
const int TABLET_WIDTH = 768;

QString laptopName()
{
    // Looked up on each call rather than kept in a static, so the name follows the translator
    // installed at that moment.
    return QCoreApplication::translate("ScreenResponsive", "Laptop");
}

} // namespace

ScreenResponsive::ScreenResponsive(const QString &key) : mKey(key) {}

ScreenResponsive::~ScreenResponsive() = default;

int ScreenResponsive::width() const
{
    // Every look-up in a per-screen map compares widths: a key of the
    // table is read as its decimal number rather than compared with each.
    const int size = mKey.size();
    // The legacy names have two letters and never enter this branch. For "768" the value grows 7,
    // 76, 768 and is then found in the table; "800" parses too but matches no entry and gives 0.
    if (size == 3 || size == 4) {
        const QChar *digits = mKey.constData();
        int value = 0;
        for (int i = 0; i < size; ++i) {
            const ushort c = digits[i].unicode();
            if (c < '0' || c > '9')
                return 0;
            value = value * 10 + (c - '0');
        }
        // "0768" would otherwise read as 768 and pass for a table key it does not equal.
        if (digits[0] == QLatin1Char('0'))
            return 0;
        for (const DefaultScreen &screen : DEFAULT_SCREENS) {
            if (screen.width == value)
                return value;
        }
        return 0;
    }
    // The legacy names get small ranks instead of pixels: they order among themselves, lg before
    // md, and all sort below the default screens.
    if (mKey == QLatin1String("lg"))
        return 4;
    if (mKey == QLatin1String("md"))
        return 3;
    if (mKey == QLatin1String("sm"))
        return 2;
    if (mKey == QLatin1String("xs"))
        return 1;
    return 0;
}

QString ScreenResponsive::displayName() const
{
    switch (width()) {
    case 320:
        return QStringLiteral("Mobile S");
    case 375:
        return QStringLiteral("Mobile M");
    case 425:
        return QStringLiteral("Mobile L");
    case 768:
        return QCoreApplication::translate("ScreenResponsive", "Tablet");
    case 960:
        return QCoreApplication::translate("ScreenResponsive", "Tablet landing");
    case 1024:
        return laptopName();
    case 1152:
        return QStringLiteral("%1 M").arg(laptopName());
    case 1440:
        return QStringLiteral("%1 L").arg(laptopName());
    case 1680:
        return QStringLiteral("%1 XL").arg(laptopName());
    case 1920:
        return QStringLiteral("%1 XXL").arg(laptopName());
    case 2560:
        return QStringLiteral("%1 4K").arg(laptopName());
    default:
        return QString();
    }
}

QString ScreenResponsive::label() const
{
    return QStringLiteral("%1 - %2px").arg(displayName()).arg(width());
}

bool ScreenResponsive::isDefaultScreen() const
{
    for (const DefaultScreen &screen : DEFAULT_SCREENS) {
        if (mKey == screen.key)
            return true;
    }
    return false;
}

bool ScreenResponsive::isPhone() const
{
    // The first test is needed because "xs" has width 1 and would otherwise count as a phone.
    return isDefaultScreen() && width() < TABLET_WIDTH;
}

QString ScreenResponsive::className(const QString &prefix) const
{
    return HTMLUtils::formatCompliantcssClassName(prefix + mKey);
}

double ScreenResponsive::ratioTo(const ScreenResponsive &other) const
{
    // A key outside the table has width 0: dividing by it would give an
    // infinite factor, and scaling to it would collapse the layout.
    const int from = width();
    const int to = other.width();
    if (!isValid() || !other.isValid() || from <= 0 || to <= 0)
        return 1.0;
    // The cast comes before the division: 1024 to 768 gives 0.75, where integers would give 0.
    return double(to) / double(from);
}

QList<ScreenResponsive> ScreenResponsive::defaultScreens()
{
    QList<ScreenResponsive> screens;
    for (const DefaultScreen &screen : DEFAULT_SCREENS)
        screens.append(ScreenResponsive(screen.key));
    return screens;
}

ScreenResponsive ScreenResponsive::nearestScreen(const ScreenResponsive &target,
                                                 const QList<ScreenResponsive> &screens)
{
    ScreenResponsive result;
    int bestDistance = 1000000;
    for (const ScreenResponsive &screen : screens) {
        // Seeds the result with the first valid screen, so only a list without one yields an empty
        // screen.
        if (!result.isValid())
            result = screen;
        const int distance = std::abs(screen.width() - target.width());
        // Strictly less, so list order settles a tie: for target 1680, both 1440 and 1920 are 240
        // away and the one listed first stays.
        if (distance < bestDistance) {
            result = screen;
            bestDistance = distance;
        }
    }
    return result;
}

bool ScreenResponsive::widerFirst(const ScreenResponsive &a, const ScreenResponsive &b)
{
    return a > b;
}

void ScreenResponsive::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("index"), mKey);
}
