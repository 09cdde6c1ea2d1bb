#pragma once

#include <QMap>
#include <QString>

class ComponentGenerationContext;

// The classes of a text's spans renamed for the page: each class of the
// text gets the prefix followed by the page's next text class number, so
// that the spans of different texts never share a rule.
class TextClassMap
{
public:
    explicit TextClassMap(const QString &prefix = QStringLiteral("t"));

    QString prefix() const { return mPrefix; }
    // The page-unique class replacing the span class, numbered by the
    // context the first time the class is met.
    QString replacement(const QString &spanClass, ComponentGenerationContext *context);
    // Span class -> replacing class.
    const QMap<QString, QString> &replacements() const { return mReplacements; }

private:
    QString mPrefix;
    QMap<QString, QString> mReplacements;
};
