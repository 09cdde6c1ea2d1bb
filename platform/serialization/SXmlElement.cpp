#include "SXmlElement.h"

#include <QXmlStreamReader>

QString SXmlElement::attribute(const QString &attributeName) const
{
    for (const auto &a : attributes)
        if (a.first == attributeName)
            return a.second;
    return QString();
}

bool SXmlElement::hasAttribute(const QString &attributeName) const
{
    for (const auto &a : attributes)
        if (a.first == attributeName)
            return true;
    return false;
}

SXmlElement *SXmlElement::child(const QString &childName) const
{
    for (SXmlElement *c : children)
        if (c->name == childName)
            return c;
    return nullptr;
}

SXmlElement *SXmlDocument::createElement(const QString &name, SXmlElement *parent)
{
    mElements.emplace_back();
    SXmlElement *element = &mElements.back();
    element->name = name;
    if (parent)
        parent->children.push_back(element);
    else if (!mRoot)
        mRoot = element;
    return element;
}

void SXmlDocument::clear()
{
    mElements.clear();
    mRoot = nullptr;
}

bool SXmlDocument::parse(QIODevice *device, const QString &sourceName, QString *error)
{
    QXmlStreamReader reader(device);
    return parseWith(reader, sourceName, error);
}

bool SXmlDocument::parse(const QString &text, const QString &sourceName, QString *error)
{
    QXmlStreamReader reader(text);
    return parseWith(reader, sourceName, error);
}

template<class Reader> bool SXmlDocument::parseWith(Reader &reader, const QString &sourceName, QString *error)
{
    clear();
    std::vector<SXmlElement *> stack;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (stack.empty() && mRoot) {
                reader.raiseError(QStringLiteral("more than one root element"));
                break;
            }
            SXmlElement *e = createElement(reader.name().toString(), stack.empty() ? nullptr : stack.back());
            const QXmlStreamAttributes attrs = reader.attributes();
            e->attributes.reserve(attrs.size());
            for (const QXmlStreamAttribute &a : attrs)
                e->attributes.append({a.name().toString(), a.value().toString()});
            stack.push_back(e);
            break;
        }
        case QXmlStreamReader::EndElement: {
            SXmlElement *e = stack.back();
            // Whitespace between child elements is layout, not data.
            if (!e->children.empty())
                e->text.clear();
            stack.pop_back();
            break;
        }
        case QXmlStreamReader::Characters:
            if (!stack.empty() && stack.back()->children.empty())
                stack.back()->text += reader.text();
            break;
        default:
            break;
        }
    }
    if (!reader.hasError() && !mRoot)
        reader.raiseError(QStringLiteral("no root element"));
    if (reader.hasError()) {
        if (error)
            *error = QStringLiteral("%1 line %2, column %3: %4")
                         .arg(sourceName)
                         .arg(reader.lineNumber())
                         .arg(reader.columnNumber())
                         .arg(reader.errorString());
        clear();
        return false;
    }
    return true;
}
