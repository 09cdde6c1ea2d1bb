/*
 * Copies an element into nodes of its own and writes them back through a sink, so the held content
 * outlives the document it was read from. sync() picks the direction from the running context: it
 * reads the current element, writes into the open one, or shows the subtree to a visitor.
 */
#include "SXmlSubtree.h"

#include "SContext.h"
#include "SXmlElement.h"
#include "SXmlSink.h"

namespace {

// A template because Node is private to SXmlSubtree: its type is deduced, not named. Whatever the
// node held before is replaced.
template<class Node> void copyElement(const SXmlElement &element, Node *node)
{
    node->name = element.name;
    node->attributes = element.attributes;
    node->text = element.text();
    node->children.clear();
    for (const SXmlElement *child : element.children()) {
        Node copy;
        copyElement(*child, &copy);
        node->children.append(copy);
    }
}

// The caller opens and closes the element, so the name of the topmost node is not written.
// Attributes go first, since the sink can take them only while the start tag is open.
template<class Node> void writeNode(const Node &node, SXmlSink *sink)
{
    for (const auto &attribute : node.attributes)
        sink->attribute(attribute.first, attribute.second);
    if (node.children.isEmpty() && !node.text.isEmpty())
        sink->characters(node.text);
    for (const Node &child : node.children) {
        sink->startElement(child.name);
        writeNode(child, sink);
        sink->endElement();
    }
}

template<class Node> void collectTexts(const Node &node, QStringList *texts)
{
    bool base64 = false;
    for (const auto &attribute : node.attributes) {
        texts->append(attribute.second);
        if (attribute.first == QLatin1String("enc") && attribute.second == QLatin1String("base64"))
            base64 = true;
    }
    // The attribute values are already in the list: enc="base64" with the text "aGk=" gives
    // "base64", then "hi".
    if (base64) {
        const QByteArray decoded = QByteArray::fromBase64(node.text.toLatin1());
        texts->append(QString::fromUtf8(decoded.constData(), decoded.size()));
    } else if (!node.text.isEmpty()) {
        texts->append(node.text);
    }
    for (const Node &child : node.children)
        collectTexts(child, texts);
}

} // namespace

// The name does not count: an element read with nothing but a name is empty.
bool SXmlSubtree::isEmpty() const
{
    return mContent.attributes.isEmpty() && mContent.text.isEmpty() && mContent.children.isEmpty();
}

QString SXmlSubtree::contentText() const
{
    QByteArray buffer;
    SXmlTextSink sink(&buffer);
    sink.startElement(QStringLiteral("content"));
    writeContent(&sink);
    sink.endElement();
    return QString::fromUtf8(buffer.constData(), buffer.size());
}

QStringList SXmlSubtree::texts() const
{
    QStringList texts;
    collectTexts(mContent, &texts);
    return texts;
}

void SXmlSubtree::readElement(const SXmlElement &element)
{
    copyElement(element, &mContent);
}

void SXmlSubtree::writeContent(SXmlSink *sink) const
{
    writeNode(mContent, sink);
}

void SXmlSubtree::sync()
{
    Serializable::sync();
    SContext &c = context();
    // The context has opened this member's element (writing) or made it the
    // current element (reading); the content goes in or comes out as it is.
    if (c.isReading() && c.currentElement())
        readElement(*c.currentElement());
    else if (c.isWriting() && c.xmlSink())
        writeContent(c.xmlSink());
    else if (c.isVisiting())
        c.visitKeptXml(*this);
}
