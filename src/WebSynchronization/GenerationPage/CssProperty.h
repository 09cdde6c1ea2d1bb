#pragma once

#include <QString>
#include <QStringList>

// One property of a CSS rule: each non-empty value gives one declaration.
class CssProperty
{
public:
    CssProperty() = default;
    CssProperty(const QString &name, const QString &value, bool important);

    QString name() const { return mName; }
    // "name:value" per non-empty value (with " !important" when set), joined by ";".
    QString text() const;
    // Appends the text to out.
    void appendText(QString *out) const;

private:
    QString mName;
    QStringList mValues;
    bool mImportant = false;
};
