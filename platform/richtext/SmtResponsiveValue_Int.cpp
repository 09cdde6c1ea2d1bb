/*
 * Resolves and stores an integer held either once for every screen or per screen width. Reads
 * follow mResponsive: when it is set the per-screen map is tried first, then the common value,
 * then the caller's default. setNoRespValue leaves the map filled, which is why setScreenValue
 * empties it before turning the setting back into one per screen.
 */
#include "SmtResponsiveValue_Int.h"

#include "SContext.h"

#include <limits>

SmtResponsiveValue_Int::SmtResponsiveValue_Int(bool responsive, const NumberRange &range)
    : mResponsive(responsive), mRange(range)
{}

int SmtResponsiveValue_Int::computedValue(const QString &screenKey, int defaultValue) const
{
    int value = 0;
    if (mResponsive && nearestScreenValue(screenKey, &value))
        return value;
    return mHasValue ? mValue : defaultValue;
}

int SmtResponsiveValue_Int::ownValue(const QString &screenKey, int defaultValue) const
{
    if (mResponsive) {
        const auto own = mValues.constFind(screenKey);
        if (own != mValues.cend())
            return own.value();
    }
    return mHasValue ? mValue : defaultValue;
}

bool SmtResponsiveValue_Int::nearestScreenValue(const QString &screenKey, int *value) const
{
    const auto exact = mValues.constFind(screenKey);
    if (exact != mValues.cend()) {
        *value = exact.value();
        return true;
    }
    bool ok = false;
    // A key that is no number, such as an empty one, can only match exactly, as it has no width to
    // compare with its neighbours.
    const int width = screenKey.toInt(&ok);
    if (!ok)
        return false;
    // Nearest wider and narrower widths holding a value, with their values.
    int wider = std::numeric_limits<int>::max();
    int narrower = std::numeric_limits<int>::min();
    int widerValue = 0;
    int narrowerValue = 0;
    // Widths are compared as numbers because the map orders its keys as text, with "1280" before
    // "320". With values at 320 and 960, a request for 600 takes the value of 960, the nearest
    // wider one; a request for 1280 finds nothing wider and falls back to 960 as the nearest
    // narrower.
    for (auto it = mValues.cbegin(); it != mValues.cend(); ++it) {
        bool keyOk = false;
        const int w = it.key().toInt(&keyOk);
        if (!keyOk)
            continue;
        if (w > width && w < wider) {
            wider = w;
            widerValue = it.value();
        } else if (w < width && w > narrower) {
            narrower = w;
            narrowerValue = it.value();
        }
    }
    if (wider != std::numeric_limits<int>::max()) {
        *value = widerValue;
        return true;
    }
    if (narrower != std::numeric_limits<int>::min()) {
        *value = narrowerValue;
        return true;
    }
    return false;
}

void SmtResponsiveValue_Int::setComputedValue(int value, const QString &screenKey)
{
    if (mResponsive) {
        mValues.insert(screenKey, value);
        return;
    }
    mValue = value;
    mHasValue = true;
}

void SmtResponsiveValue_Int::setScreenValue(int value, const QString &screenKey,
                                            const QStringList &screenKeys, int defaultValue)
{
    // Each listed screen is resolved before the mode or the map changes, since computedValue reads
    // both. With 5 held only at 960, setting 8 there first stores 5 for 320, which had borrowed
    // it; otherwise 320 would turn to 8 as well.
    QMap<QString, int> kept;
    for (const QString &key : screenKeys)
        kept.insert(key, computedValue(key, defaultValue));
    // Values left from an earlier time per screen are no longer what the screens show.
    if (!mResponsive)
        mValues.clear();
    mResponsive = true;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        mValues.insert(it.key(), it.value());
    // Goes in last, to replace the value just kept for this same screen.
    mValues.insert(screenKey, value);
}

void SmtResponsiveValue_Int::setNoRespValue(int value)
{
    mResponsive = false;
    mValue = value;
    mHasValue = true;
}

void SmtResponsiveValue_Int::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("responsive"), mResponsive);
    c.sync(QStringLiteral("has_value"), mHasValue);
    c.sync(QStringLiteral("value"), mValue);
    c.sync(QStringLiteral("values"), mValues);
    if (!c.isReading())
        return;
    // The common value without has_value is no value: it is kept as read.
    if (mHasValue)
        c.fitNumber(mValue, mRange);
    // Fitted even when the setting is not per screen, because setResponsive(true) would bring
    // these values back into use.
    for (int &value : mValues)
        c.fitNumber(value, mRange);
}
