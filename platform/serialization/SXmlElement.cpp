/*
 * Parses XML text into a tree of elements linked by firstChild and nextSibling, and answers
 * lookups on that tree. parseWith() drives a stream reader and keeps the open elements on a stack;
 * createElement() hangs each new one under the top, and appendText() fills one shared buffer of
 * which an element holds only an offset and a length. Elements are freed chunk by chunk with the
 * document, so pointers to them end with clear() or the next parse.
 */
#include "SXmlElement.h"

#include <QXmlStreamReader>

// An absent attribute gives an empty string, as does one with an empty value; hasAttribute() tells
// them apart.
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
    for (SXmlElement *c = firstChild; c; c = c->nextSibling)
        if (c->name == childName)
            return c;
    return nullptr;
}

QStringRef SXmlElement::textRef() const
{
    if (!document || textLength == 0)
        return QStringRef();
    return QStringRef(&document->mText, textOffset, textLength);
}

SXmlDocument::SXmlDocument() = default;

SXmlDocument::~SXmlDocument() = default;

SXmlElement *SXmlDocument::newElement()
{
    // The count starts at CHUNK, so the first call allocates although there is no chunk yet. The
    // vector moves only the owning pointers when it grows, so elements handed out earlier keep
    // their addresses.
    if (mUsedInLastChunk == CHUNK) {
        mChunks.emplace_back(new SXmlElement[CHUNK]);
        mUsedInLastChunk = 0;
    }
    return &mChunks.back()[mUsedInLastChunk++];
}

SXmlElement *SXmlDocument::createElement(QStringView name, SXmlElement *parent)
{
    SXmlElement *element = newElement();
    element->name = intern(name);
    element->document = this;
    if (parent) {
        if (parent->lastChild)
            parent->lastChild->nextSibling = element;
        else
            parent->firstChild = element;
        parent->lastChild = element;
        // Whitespace before the first child element is layout, not data.
        parent->textLength = 0;
    } else if (!mRoot) {
        mRoot = element;
    }
    return element;
}

void SXmlDocument::appendText(SXmlElement *element, QStringView text)
{
    // The offset is taken at the first piece only. With 5 characters in the buffer, "ab" then "cd"
    // give offset 5 and length 4, which is right only if no other element got text in between.
    if (element->textLength == 0)
        element->textOffset = mText.size();
    mText.append(text.data(), int(text.size()));
    element->textLength += int(text.size());
}

void SXmlDocument::clear()
{
    mChunks.clear();
    // With no chunk left, the count must say "full", or newElement() would index into a missing
    // one. The name table is kept, so the next parse reuses its strings.
    mUsedInLastChunk = CHUNK;
    mRoot = nullptr;
    mText.clear();
}

QString SXmlDocument::intern(QStringView text)
{
    if (mSlots.empty())
        mSlots.assign(64, -1);
    // The table size is 64 doubled some number of times, so the mask can stand in for a modulo.
    size_t mask = mSlots.size() - 1;
    size_t i = qHash(text) & mask;
    while (mSlots[i] >= 0) {
        const QString &known = mNames[size_t(mSlots[i])];
        if (known == text)
            return known;
        i = (i + 1) & mask;
    }
    mNames.push_back(text.toString());
    mSlots[i] = int(mNames.size() - 1);
    // At most half the slots stay taken, so every probe meets a free one and ends. The 33rd name
    // makes 66 > 64: the table grows to 128 slots and all names are placed anew.
    if (mNames.size() * 2 > mSlots.size()) {
        mSlots.assign(mSlots.size() * 2, -1);
        mask = mSlots.size() - 1;
        for (size_t n = 0; n < mNames.size(); ++n) {
            size_t j = qHash(QStringView(mNames[n])) & mask;
            while (mSlots[j] >= 0)
                j = (j + 1) & mask;
            mSlots[j] = int(n);
        }
    }
    return mNames.back();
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
    const QString uidName = QStringLiteral("uid");
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (stack.empty() && mRoot) {
                // A raised error makes atEnd() true, so the loop stops after this break and the
                // code below reports it.
                reader.raiseError(QStringLiteral("more than one root element"));
                break;
            }
            // The stack holds the ancestors of the new element: 256 levels pass, and a 257th is
            // refused.
            if (int(stack.size()) >= MAX_DEPTH) {
                reader.raiseError(QStringLiteral("elements nested deeper than %1 levels").arg(MAX_DEPTH));
                break;
            }
            SXmlElement *e = createElement(reader.name(), stack.empty() ? nullptr : stack.back());
            const QXmlStreamAttributes attrs = reader.attributes();
            if (!attrs.isEmpty()) {
                e->attributes.reserve(attrs.size());
                for (const QXmlStreamAttribute &a : attrs) {
                    const QString name = intern(a.name());
                    // uids are all different: sharing them would only grow the table.
                    e->attributes.append({name, name == uidName ? a.value().toString() : intern(a.value())});
                }
            }
            stack.push_back(e);
            break;
        }
        case QXmlStreamReader::EndElement:
            stack.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Text after a child element is dropped here, and createElement() drops the text
            // before it: "<a>x<b/>y</a>" leaves a without text.
            if (!stack.empty() && !stack.back()->firstChild)
                appendText(stack.back(), reader.text());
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
