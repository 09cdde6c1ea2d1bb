#pragma once

#include "AnimValueProperty.h"
#include "Serializable.h"

#include <QList>

// The entrance animation of a component: an animation of the site's
// animation style sheet, played when the component scrolls into view.
class AnimationProperty : public Serializable
{
    S_OBJECT(AnimationProperty)
public:
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    // The animation's name in the style sheet.
    QString effect() const { return mKey; }
    void setEffect(const QString &effect) { mKey = effect; }
    // Stored only; no page uses it.
    int duration() const { return mDuration; }
    const QList<AnimValueProperty> &values() const { return mValues; }
    void setValues(const QList<AnimValueProperty> &values) { mValues = values; }

    void sync() override;

private:
    bool mEnabled = false;
    QString mKey = QStringLiteral("fadeIn");
    int mDuration = 1000;
    QList<AnimValueProperty> mValues;
};
