#pragma once

#include <QString>
#include <QVector>

#include <deque>
#include <memory>
#include <vector>

class QIODevice;

// An element of an XML document read into memory: what a reading context walks.
struct SXmlElement
{
    QString name;
    QVector<QPair<QString, QString>> attributes;
    QString text; // character data of an element without child elements
    std::vector<SXmlElement *> children;

    QString attribute(const QString &attributeName) const;
    bool hasAttribute(const QString &attributeName) const;
    // First child element with the name, or null.
    SXmlElement *child(const QString &childName) const;
};

// Owner of a tree of elements, parsed from XML text or built by a tree sink.
class SXmlDocument
{
public:
    SXmlDocument() = default;
    SXmlDocument(const SXmlDocument &) = delete;
    SXmlDocument &operator=(const SXmlDocument &) = delete;

    // Parses a whole document. On failure returns false and sets error to
    // "<source> line <n>, column <c>: <reason>"; the tree is then empty.
    bool parse(QIODevice *device, const QString &sourceName, QString *error);
    bool parse(const QString &text, const QString &sourceName, QString *error);

    SXmlElement *root() const { return mRoot; }
    SXmlElement *createElement(const QString &name, SXmlElement *parent);
    void clear();

private:
    template<class Reader> bool parseWith(Reader &reader, const QString &sourceName, QString *error);

    std::deque<SXmlElement> mElements;
    SXmlElement *mRoot = nullptr;
};
