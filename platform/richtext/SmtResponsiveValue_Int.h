#pragma once

#include "NumberRange.h"
#include "Serializable.h"

#include <QMap>
#include <QStringList>

// An integer setting that is either one value for every screen or one value
// per screen. Screens are named by their key, the screen width as text
// ("320", "960"...). The range is what the program may store for the
// setting: reading fits every stored value into it; a copy takes the range
// along.
class SmtResponsiveValue_Int : public Serializable
{
    S_OBJECT(SmtResponsiveValue_Int)
public:
    // Any int.
    static constexpr NumberRange ANY_RANGE{-2147483647.0 - 1, 2147483647.0};

    explicit SmtResponsiveValue_Int(bool responsive = false, const NumberRange &range = ANY_RANGE);

    const NumberRange &range() const { return mRange; }

    bool isResponsive() const { return mResponsive; }
    void setResponsive(bool responsive) { mResponsive = responsive; }

    // The value that applies to the screen, or the default when none does.
    // Per screen, a screen without a value of its own takes that of the
    // nearest wider screen holding one, else of the nearest narrower one,
    // else the common value.
    int computedValue(const QString &screenKey, int defaultValue) const;
    // The value stored for the screen itself, else the common value, else
    // the default: never a neighbouring screen's value.
    int ownValue(const QString &screenKey, int defaultValue) const;
    // Stores the value for the screen, or the common value when not per screen.
    void setComputedValue(int value, const QString &screenKey);
    // Stores the value for the screen alone: a setting that was one value for
    // every screen becomes one per screen, and each listed screen keeps the
    // value it had (its own, a neighbour's or the common one), so that the new
    // value never reaches a screen through the nearest-screen rule.
    void setScreenValue(int value, const QString &screenKey, const QStringList &screenKeys, int defaultValue);
    // Makes the setting one value for every screen.
    void setNoRespValue(int value);

    void sync() override;

private:
    bool nearestScreenValue(const QString &screenKey, int *value) const;

    bool mResponsive;
    NumberRange mRange;
    bool mHasValue = false;
    int mValue = 0;
    QMap<QString, int> mValues;
};
