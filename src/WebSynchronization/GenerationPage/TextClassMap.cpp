/*
 * Gives each span class of a text one page-unique name, such as t5, and remembers it so that later
 * spans of the class match.
 */
#include "TextClassMap.h"

#include "ComponentGenerationContext.h"

TextClassMap::TextClassMap(const QString &prefix) : mPrefix(prefix) {}

QString TextClassMap::replacement(const QString &spanClass, ComponentGenerationContext *context)
{
    auto known = mReplacements.constFind(spanClass);
    if (known != mReplacements.cend())
        return known.value();
    const QString renamed = mPrefix + QString::number(context->takeTextClassNumber());
    mReplacements.insert(spanClass, renamed);
    return renamed;
}
