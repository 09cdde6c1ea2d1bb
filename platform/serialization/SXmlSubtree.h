#pragma once

#include "Serializable.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class SXmlSink;
struct SXmlElement;

// A member kept as the XML it was read from: its attributes, text and child
// elements are written back unchanged. Holds members whose classes this
// program does not model yet, so that reading and writing a document never
// loses them. A new subtree is an empty element.
class SXmlSubtree : public Serializable
{
    S_OBJECT(SXmlSubtree)
public:
    bool isEmpty() const;
    // The held content as the XML text of an element "content" (for tests and logs).
    QString contentText() const;
    // Every attribute value and every text of the held content, in document
    // order; base64-encoded texts decoded.
    QStringList texts() const;

    // Holds the element's attributes, text and children.
    void readElement(const SXmlElement &element);
    // Writes the held attributes, text and children into the element the
    // sink has open.
    void writeContent(SXmlSink *sink) const;

    void sync() override;

private:
    struct Node
    {
        QString name;
        QVector<QPair<QString, QString>> attributes;
        QString text;
        QVector<Node> children;
    };

    Node mContent;
};
