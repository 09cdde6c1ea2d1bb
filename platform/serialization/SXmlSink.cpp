#include "SXmlSink.h"

#include "SXmlElement.h"

namespace {

// Appends the text as UTF-8, escaping what XML requires; attribute values
// also keep their line breaks and tabs as character references. ASCII goes
// byte by byte; runs of other characters are encoded together.
void appendEscaped(QByteArray *out, const QString &text, bool attribute)
{
    const QChar *data = text.constData();
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const ushort c = data[i].unicode();
        if (c >= 0x80) {
            int end = i + 1;
            while (end < size && data[end].unicode() >= 0x80)
                ++end;
            *out += QStringView(data + i, end - i).toUtf8();
            i = end - 1;
            continue;
        }
        switch (c) {
        case '&':
            *out += "&amp;";
            break;
        case '<':
            *out += "&lt;";
            break;
        case '>':
            *out += "&gt;";
            break;
        case '\r':
            *out += "&#13;";
            break;
        case '"':
            if (attribute)
                *out += "&quot;";
            else
                *out += char(c);
            break;
        case '\n':
            if (attribute)
                *out += "&#10;";
            else
                *out += char(c);
            break;
        case '\t':
            if (attribute)
                *out += "&#9;";
            else
                *out += char(c);
            break;
        default:
            *out += char(c);
            break;
        }
    }
}

// Element and attribute names are ASCII identifiers.
void appendName(QByteArray *out, const QString &name)
{
    appendEscaped(out, name, true);
}

} // namespace

SXmlTextSink::SXmlTextSink(QByteArray *buffer) : mBuffer(buffer) {}

void SXmlTextSink::writeDeclaration()
{
    *mBuffer += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
}

void SXmlTextSink::newLine(int depth)
{
    if (!mBuffer->isEmpty())
        *mBuffer += '\n';
    mBuffer->append(depth, ' ');
}

void SXmlTextSink::closeStartTag()
{
    if (mStartTagOpen) {
        *mBuffer += '>';
        mStartTagOpen = false;
    }
}

void SXmlTextSink::startElement(const QString &name)
{
    closeStartTag();
    if (!mStack.empty())
        mStack.back().hasChildren = true;
    newLine(int(mStack.size()));
    *mBuffer += '<';
    appendName(mBuffer, name);
    mStack.push_back({name, false});
    mStartTagOpen = true;
}

void SXmlTextSink::attribute(const QString &name, const QString &value)
{
    *mBuffer += ' ';
    appendName(mBuffer, name);
    *mBuffer += "=\"";
    appendEscaped(mBuffer, value, true);
    *mBuffer += '"';
}

void SXmlTextSink::characters(const QString &text)
{
    closeStartTag();
    appendEscaped(mBuffer, text, false);
}

void SXmlTextSink::endElement()
{
    const Open open = mStack.back();
    mStack.pop_back();
    if (mStartTagOpen) {
        *mBuffer += "/>";
        mStartTagOpen = false;
        return;
    }
    if (open.hasChildren)
        newLine(int(mStack.size()));
    *mBuffer += "</";
    appendName(mBuffer, open.name);
    *mBuffer += '>';
}

SXmlTreeSink::SXmlTreeSink(SXmlDocument *document) : mDocument(document) {}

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
