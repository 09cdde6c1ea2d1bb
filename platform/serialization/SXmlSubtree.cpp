#include "SXmlSubtree.h"

#include "SContext.h"
#include "SXmlElement.h"
#include "SXmlSink.h"

namespace {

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

template<class Node> void writeContent(const Node &node, SXmlSink *sink)
{
    for (const auto &attribute : node.attributes)
        sink->attribute(attribute.first, attribute.second);
    if (node.children.isEmpty() && !node.text.isEmpty())
        sink->characters(node.text);
    for (const Node &child : node.children) {
        sink->startElement(child.name);
        writeContent(child, sink);
        sink->endElement();
    }
}

} // namespace

bool SXmlSubtree::isEmpty() const
{
    return mContent.attributes.isEmpty() && mContent.text.isEmpty() && mContent.children.isEmpty();
}

QString SXmlSubtree::contentText() const
{
    QByteArray buffer;
    SXmlTextSink sink(&buffer);
    sink.startElement(QStringLiteral("content"));
    writeContent(mContent, &sink);
    sink.endElement();
    return QString::fromUtf8(buffer);
}

void SXmlSubtree::sync()
{
    Serializable::sync();
    SContext &c = context();
    // The context has opened this member's element (writing) or made it the
    // current element (reading); the content goes in or comes out as it is.
    if (c.isReading() && c.currentElement())
        copyElement(*c.currentElement(), &mContent);
    else if (c.isWriting() && c.xmlSink())
        writeContent(mContent, c.xmlSink());
}
