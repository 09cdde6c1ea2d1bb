/*
 * Converts colours to and from CSS text and supplies the text and background colours of
 * notifications. colorToCss() writes the rgba() form, which colorFromCss() reads back to the same
 * 8-bit values; other notations are left to QColor's own parser.
 */
#include "ColorUtils.h"

#include "LogRecord.h"

#include <QRegularExpression>

#include <cmath>

namespace {

struct NotificationColors
{
    const char *text;
    const char *background;
};

// The position is the notification kind, so reordering the rows changes the colours callers get.
const NotificationColors NOTIFICATIONS[] = {
    {"#004085", "#cce5ff"}, // primary
    {"#0c5460", "#d1ecf1"}, // information
    {"#856404", "#fff3cd"}, // warning
    {"#721c24", "#f8d7da"}, // danger
    {"#155724", "#d4edda"}, // success
};
const int NOTIFICATION_COUNT = int(sizeof(NOTIFICATIONS) / sizeof(NOTIFICATIONS[0]));

// A kind outside the table is logged and gets the first row, so callers always receive a usable
// pair.
const NotificationColors &notification(int kind)
{
    if (kind < 0 || kind >= NOTIFICATION_COUNT) {
        LOG_RECORD(LogRecord::Invariant) << "Unknown notification kind " << kind;
        return NOTIFICATIONS[0];
    }
    return NOTIFICATIONS[kind];
}

} // namespace

namespace ColorUtils {

QString colorToCss(const QColor &color)
{
    if (!color.isValid())
        return QStringLiteral("rgba(0,0,0,0)");
    const QColor rgb = color.toRgb();
    // Three decimals are enough to restore the 8-bit value: 128 gives 0.502, and 0.502 * 255 =
    // 128.01 rounds back to 128.
    const double alpha = std::round(rgb.alpha() / 255.0 * 1000.0) / 1000.0;
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(rgb.red())
        .arg(rgb.green())
        .arg(rgb.blue())
        .arg(QString::number(alpha, 'g', 4));
}

QColor colorFromCss(const QString &css)
{
    static const QRegularExpression functional(
        QStringLiteral("^rgba?\\(\\s*([0-9]{1,3})\\s*,\\s*([0-9]{1,3})\\s*,\\s*([0-9]{1,3})\\s*(?:,\\s*([0-9."
                       "]+)\\s*)?\\)$"));
    const QString text = css.trimmed();
    const QRegularExpressionMatch match = functional.match(text);
    // Names and "#rrggbb" end up here; text QColor does not know gives an invalid colour.
    if (!match.hasMatch())
        return QColor(text);
    const int red = match.captured(1).toInt();
    const int green = match.captured(2).toInt();
    const int blue = match.captured(3).toInt();
    bool alphaOk = true;
    const double alpha = match.captured(4).isEmpty() ? 1.0 : match.captured(4).toDouble(&alphaOk);
    // The pattern lets through 999 as a component and "1.2.3" as an alpha, so both are refused
    // here. It admits no minus sign, so no lower bound is needed.
    if (red > 255 || green > 255 || blue > 255 || !alphaOk || alpha > 1.0)
        return QColor();
    return QColor(red, green, blue, int(std::lround(alpha * 255.0)));
}

QColor bootstrapColorText(int kind)
{
    return QColor(QLatin1String(notification(kind).text));
}

QColor bootstrapColorBackground(int kind)
{
    return QColor(QLatin1String(notification(kind).background));
}

} // namespace ColorUtils
