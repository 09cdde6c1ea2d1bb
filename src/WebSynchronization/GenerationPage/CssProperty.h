#pragma once

#include <QString>

// One property of a CSS rule: a non-empty value gives one declaration.
class CssProperty
{
public:
    CssProperty() = default;
    CssProperty(const QString &name, const QString &value, bool important);

    const QString &name() const { return mName; }
    // Appends "name:value" (with " !important" when set) to out; nothing
    // for an empty value.
    void appendText(QString *out) const;

private:
    QString mName;
    QString mValue;
    bool mImportant = false;
};
