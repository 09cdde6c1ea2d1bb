#pragma once

#include <QPair>
#include <QString>
#include <QStringRef>
#include <QVector>

#include <memory>
#include <vector>

class QIODevice;
class SXmlDocument;

// An element of an XML document read into memory: what a reading context walks.
// Elements live in their document; names are shared strings of the document.
struct SXmlElement
{
    // Iteration over the child elements: for (SXmlElement *c : e->children()).
    class ChildRange
    {
    public:
        class iterator
        {
        public:
            explicit iterator(SXmlElement *e) : mElement(e) {}
            SXmlElement *operator*() const { return mElement; }
            iterator &operator++()
            {
                mElement = mElement->nextSibling;
                return *this;
            }
            bool operator!=(const iterator &other) const { return mElement != other.mElement; }

        private:
            SXmlElement *mElement;
        };
        explicit ChildRange(SXmlElement *first) : mFirst(first) {}
        iterator begin() const { return iterator(mFirst); }
        iterator end() const { return iterator(nullptr); }

    private:
        SXmlElement *mFirst;
    };

    QString name;
    QVector<QPair<QString, QString>> attributes;
    SXmlElement *firstChild = nullptr;
    SXmlElement *lastChild = nullptr;
    SXmlElement *nextSibling = nullptr;
    const SXmlDocument *document = nullptr;
    // Character data of an element without child elements, in the document's text buffer.
    int textOffset = 0;
    int textLength = 0;

    QString attribute(const QString &attributeName) const;
    bool hasAttribute(const QString &attributeName) const;
    // First child element with the name, or null.
    SXmlElement *child(const QString &childName) const;
    ChildRange children() const { return ChildRange(firstChild); }
    bool hasChildren() const { return firstChild != nullptr; }
    QStringRef textRef() const;
    QString text() const { return textRef().toString(); }
};

// Owner of a tree of elements, parsed from XML text or built by a tree sink.
// Built for speed: element names and most attribute texts are shared, the
// character data of all elements sits in one buffer, elements come from chunks.
class SXmlDocument
{
public:
    SXmlDocument();
    ~SXmlDocument();
    SXmlDocument(const SXmlDocument &) = delete;
    SXmlDocument &operator=(const SXmlDocument &) = delete;

    // How deep elements may nest. The readers of a tree walk it recursively,
    // so a deeper document is refused rather than read into a stack overflow.
    static constexpr int MAX_DEPTH = 256;

    // Parses a whole document. On failure returns false and sets error to
    // "<source> line <n>, column <c>: <reason>"; the tree is then empty.
    bool parse(QIODevice *device, const QString &sourceName, QString *error);
    bool parse(const QString &text, const QString &sourceName, QString *error);

    SXmlElement *root() const { return mRoot; }
    SXmlElement *createElement(QStringView name, SXmlElement *parent);
    // Appends character data to the element, which must be the last one that received any.
    void appendText(SXmlElement *element, QStringView text);
    void clear();

private:
    friend struct SXmlElement;
    template<class Reader> bool parseWith(Reader &reader, const QString &sourceName, QString *error);
    SXmlElement *newElement();
    // The shared copy of a name.
    QString intern(QStringView text);

    static constexpr int CHUNK = 256;
    std::vector<std::unique_ptr<SXmlElement[]>> mChunks;
    int mUsedInLastChunk = CHUNK;
    SXmlElement *mRoot = nullptr;
    QString mText;
    std::vector<int> mSlots; // open addressing over mNames
    std::vector<QString> mNames;
};
