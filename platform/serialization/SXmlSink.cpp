#include "SXmlSink.h"

#include "SXmlElement.h"

#include <algorithm>

namespace {

// The replacement of an ASCII character that XML text (or an attribute
// value) cannot carry as it is, or null.
const char *escapeOf(ushort c, bool attribute)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '\r':
        return "&#13;";
    case '"':
        return attribute ? "&quot;" : nullptr;
    case '\n':
        return attribute ? "&#10;" : nullptr;
    case '\t':
        return attribute ? "&#9;" : nullptr;
    default:
        return nullptr;
    }
}

// Which ASCII characters need a replacement in text, and in attribute values.
struct EscapeTable
{
    bool text[128] = {};
    bool attribute[128] = {};
    EscapeTable()
    {
        for (ushort c = 0; c < 128; ++c) {
            text[c] = escapeOf(c, false) != nullptr;
            attribute[c] = escapeOf(c, true) != nullptr;
        }
    }
};
const EscapeTable escapeTable;

// Appends the text as UTF-8, escaping what XML requires; attribute values
// also keep their line breaks and tabs as character references. Runs of
// plain ASCII are copied in one go, runs of other characters encoded together.
void appendEscaped(QByteArray *out, const QString &text, bool attribute)
{
    const QChar *data = text.constData();
    const int size = text.size();
    int i = 0;
    while (i < size) {
        int end = i;
        const bool *special = attribute ? escapeTable.attribute : escapeTable.text;
        while (end < size && data[end].unicode() < 0x80 && !special[data[end].unicode()])
            ++end;
        if (end > i) {
            const int at = out->size();
            out->resize(at + end - i);
            char *dst = out->data() + at;
            for (int k = i; k < end; ++k)
                *dst++ = char(data[k].unicode());
            i = end;
            continue;
        }
        const ushort c = data[i].unicode();
        if (c < 0x80) {
            out->append(escapeOf(c, attribute));
            ++i;
            continue;
        }
        while (end < size && data[end].unicode() >= 0x80)
            ++end;
        out->append(QStringView(data + i, end - i).toUtf8());
        i = end;
    }
}

// Element and attribute names are ASCII identifiers.
void appendName(QByteArray *out, const QString &name)
{
    appendEscaped(out, name, true);
}

// True when the text is ASCII that an attribute value carries as it is
// (so an element name or a text too).
bool isPlain(const QString &text)
{
    const QChar *data = text.constData();
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const ushort c = data[i].unicode();
        if (c >= 0x80 || escapeTable.attribute[c])
            return false;
    }
    return true;
}

// Room for count more bytes at the end of the buffer.
char *grow(QByteArray *buffer, int count)
{
    const int at = buffer->size();
    buffer->resize(at + count);
    return buffer->data() + at;
}

// Copies plain ASCII text; returns the end of the copy.
char *copyPlain(char *out, const QString &text)
{
    const QChar *data = text.constData();
    const int size = text.size();
    for (int i = 0; i < size; ++i)
        *out++ = char(data[i].unicode());
    return out;
}

} // namespace

void SXmlSink::asciiCharacters(const char *text, int length)
{
    characters(QString::fromLatin1(text, length));
}

SXmlTextSink::SXmlTextSink(QByteArray *buffer) : mBuffer(buffer) {}

void SXmlTextSink::writeDeclaration()
{
    *mBuffer += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
}

void SXmlTextSink::newLine(int depth)
{
    if (!mBuffer->isEmpty())
        *mBuffer += '\n';
    // Resized and filled: appending a count of characters inserts them one
    // at a time.
    const int at = mBuffer->size();
    mBuffer->resize(at + depth);
    std::fill_n(mBuffer->data() + at, depth, ' ');
}

void SXmlTextSink::closeStartTag()
{
    if (mStartTagOpen) {
        *mBuffer += '>';
        mStartTagOpen = false;
    }
}

// The tags are written with one resize of the buffer each: most of a page
// document is tags and numbers.
void SXmlTextSink::startElement(const QString &name)
{
    const int depth = int(mStack.size());
    if (!mStack.empty())
        mStack.back().hasChildren = true;
    if (isPlain(name)) {
        const int close = mStartTagOpen ? 1 : 0;
        const int lineBreak = (mStartTagOpen || !mBuffer->isEmpty()) ? 1 : 0;
        char *out = grow(mBuffer, close + lineBreak + depth + 1 + name.size());
        if (close)
            *out++ = '>';
        if (lineBreak)
            *out++ = '\n';
        out = std::fill_n(out, depth, ' ');
        *out++ = '<';
        copyPlain(out, name);
    } else {
        closeStartTag();
        newLine(depth);
        *mBuffer += '<';
        appendName(mBuffer, name);
    }
    mStack.push_back({name, false});
    mStartTagOpen = true;
}

void SXmlTextSink::attribute(const QString &name, const QString &value)
{
    if (isPlain(name) && isPlain(value)) {
        char *out = grow(mBuffer, name.size() + value.size() + 4);
        *out++ = ' ';
        out = copyPlain(out, name);
        *out++ = '=';
        *out++ = '"';
        out = copyPlain(out, value);
        *out = '"';
        return;
    }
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

void SXmlTextSink::asciiCharacters(const char *text, int length)
{
    closeStartTag();
    mBuffer->append(text, length);
}

void SXmlTextSink::endElement()
{
    if (mStartTagOpen) {
        *mBuffer += "/>";
        mStartTagOpen = false;
        mStack.pop_back();
        return;
    }
    const Open &open = mStack.back();
    const int depth = int(mStack.size()) - 1;
    if (isPlain(open.name)) {
        const int indent = open.hasChildren ? 1 + depth : 0;
        char *out = grow(mBuffer, indent + 3 + open.name.size());
        if (open.hasChildren) {
            *out++ = '\n';
            out = std::fill_n(out, depth, ' ');
        }
        *out++ = '<';
        *out++ = '/';
        out = copyPlain(out, open.name);
        *out = '>';
        mStack.pop_back();
        return;
    }
    if (open.hasChildren)
        newLine(depth);
    *mBuffer += "</";
    appendName(mBuffer, open.name);
    *mBuffer += '>';
    mStack.pop_back();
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
    mDocument->appendText(mStack.back(), text);
}

void SXmlTreeSink::endElement()
{
    mStack.pop_back();
}
