#include "SXmlSink.h"

#include "SXmlElement.h"

#include <QXmlStreamWriter>

SXmlStreamSink::SXmlStreamSink(QIODevice *device)
    : mWriter(std::make_unique<QXmlStreamWriter>(device))
{
    mWriter->setAutoFormatting(true);
    mWriter->setAutoFormattingIndent(1);
}

SXmlStreamSink::SXmlStreamSink(QString *text)
    : mWriter(std::make_unique<QXmlStreamWriter>(text))
{
    mWriter->setAutoFormatting(true);
    mWriter->setAutoFormattingIndent(1);
}

SXmlStreamSink::~SXmlStreamSink() = default;

void SXmlStreamSink::startElement(const QString &name)
{
    mWriter->writeStartElement(name);
}

void SXmlStreamSink::attribute(const QString &name, const QString &value)
{
    mWriter->writeAttribute(name, value);
}

void SXmlStreamSink::characters(const QString &text)
{
    mWriter->writeCharacters(text);
}

void SXmlStreamSink::endElement()
{
    mWriter->writeEndElement();
}

SXmlTreeSink::SXmlTreeSink(SXmlDocument *document)
    : mDocument(document)
{
}

void SXmlTreeSink::startElement(const QString &name)
{
    mStack.push_back(mDocument->createElement(name, mStack.empty() ? nullptr : mStack.back()));
}

void SXmlTreeSink::attribute(const QString &name, const QString &value)
{
    mStack.back()->attributes.append({name, value});
}

void SXmlTreeSink::characters(const QString &text)
{
    mStack.back()->text += text;
}

void SXmlTreeSink::endElement()
{
    mStack.pop_back();
}
