#pragma once

#include "Serializable.h"

// The name of a format class: the CSS class that spans of a classic text
// carry for their character format. Compared and ordered by name.
class TextFormatClass : public Serializable
{
    S_OBJECT(TextFormatClass)
public:
    // An empty name, read from a document afterwards.
    TextFormatClass() = default;
    // The name as given; an empty one is replaced by a fresh name made of
    // prefix() and a new uid.
    explicit TextFormatClass(const QString &name);

    // "zqis-": the start of every format class name.
    static QString prefix() { return QStringLiteral("zqis-"); }

    QString name() const { return mName; }

    bool operator==(const TextFormatClass &other) const { return mName == other.mName; }
    bool operator!=(const TextFormatClass &other) const { return mName != other.mName; }
    bool operator<(const TextFormatClass &other) const { return mName < other.mName; }

    void sync() override;

private:
    QString mName;
};
