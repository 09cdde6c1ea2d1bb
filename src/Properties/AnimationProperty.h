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
    // The animation's name in the style sheet, as stored.
    QString effect() const { return mKey; }
    // The name as a page may write it, in a class attribute: the stored
    // name when it is a plain CSS identifier (letters, digits, "_", "-"),
    // else empty. A name from a received file could otherwise write
    // markup into the page; such a name stays in the file, is written
    // nowhere, and is logged once.
    QString writableEffect() const;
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
