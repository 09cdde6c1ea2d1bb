/*
 * Holds a key and its value, both as text, which are set through the constructor or sync(), as
 * there are no setters.
 */
#pragma once

#include "Serializable.h"

// One named parameter value of an entrance animation.
class AnimValueProperty : public Serializable
{
    S_OBJECT(AnimValueProperty)
public:
    AnimValueProperty() = default;
    AnimValueProperty(const QString &key, const QString &value) : mKey(key), mValue(value) {}

    QString key() const { return mKey; }
    QString value() const { return mValue; }

    void sync() override;

private:
    QString mKey;
    QString mValue;
};
