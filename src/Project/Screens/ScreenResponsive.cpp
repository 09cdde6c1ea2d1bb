#include "ScreenResponsive.h"

#include "SContext.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

// The width of every key: the default screens, narrowest first, then the
// legacy format names. Plain constants, so that a screen made before the
// program's globals are ready has its width.
struct KeyWidth
{
    const char *key;
    int width;
};
const KeyWidth KEY_WIDTHS[] = {
    {"320", 320},   {"375", 375},   {"425", 425},   {"768", 768},   {"960", 960},
    {"1024", 1024}, {"1152", 1152}, {"1440", 1440}, {"1680", 1680}, {"1920", 1920},
    {"2560", 2560}, {"lg", 4},      {"md", 3},      {"sm", 2},      {"xs", 1},
};
const int DEFAULT_SCREEN_COUNT = 11;

QString laptopName()
{
    return QCoreApplication::translate("ScreenResponsive", "Laptop");
}

} // namespace

ScreenResponsive::ScreenResponsive(const QString &key) : mKey(key), mWidth(widthOfKey(key)) {}

ScreenResponsive::~ScreenResponsive() = default;

void ScreenResponsive::setKey(const QString &key)
{
    mKey = key;
    mWidth = widthOfKey(key);
}

int ScreenResponsive::widthOfKey(const QString &key)
{
    for (const auto &entry : KEY_WIDTHS) {
        if (key == QLatin1String(entry.key))
            return entry.width;
    }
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

double ScreenResponsive::ratioTo(const ScreenResponsive &other) const
{
    // A key outside the table has width 0: dividing by it would give an
    // infinite factor, and scaling to it would collapse the layout.
    const int from = width();
    const int to = other.width();
    if (!isValid() || !other.isValid() || from <= 0 || to <= 0)
        return 1.0;
    return double(to) / double(from);
}

QList<ScreenResponsive> ScreenResponsive::defaultScreens()
{
    QList<ScreenResponsive> screens;
    for (int i = 0; i < DEFAULT_SCREEN_COUNT; ++i)
        screens.append(ScreenResponsive(QLatin1String(KEY_WIDTHS[i].key)));
    return screens;
}

ScreenResponsive ScreenResponsive::nearestScreen(const ScreenResponsive &target,
                                                 const QList<ScreenResponsive> &screens)
{
    ScreenResponsive result;
    int bestDistance = 1000000;
    for (const ScreenResponsive &screen : screens) {
        if (!result.isValid())
            result = screen;
        const int distance = std::abs(screen.width() - target.width());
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
    mWidth = widthOfKey(mKey);
}
