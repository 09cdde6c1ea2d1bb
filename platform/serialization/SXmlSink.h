#pragma once

#include <QString>

#include <memory>

class QIODevice;
class QXmlStreamWriter;
class SXmlDocument;
struct SXmlElement;

// Where a writing context sends elements: XML text, or a tree in memory
// (deep copies read the tree back without going through text).
class SXmlSink
{
public:
    virtual ~SXmlSink() = default;
    virtual void startElement(const QString &name) = 0;
    virtual void attribute(const QString &name, const QString &value) = 0;
    virtual void characters(const QString &text) = 0;
    virtual void endElement() = 0;
    // The writer of a text sink, null for a tree sink.
    virtual QXmlStreamWriter *xmlWriter() { return nullptr; }
};

class SXmlStreamSink : public SXmlSink
{
public:
    explicit SXmlStreamSink(QIODevice *device);
    explicit SXmlStreamSink(QString *text);
    ~SXmlStreamSink() override;

    void startElement(const QString &name) override;
    void attribute(const QString &name, const QString &value) override;
    void characters(const QString &text) override;
    void endElement() override;
    QXmlStreamWriter *xmlWriter() override { return mWriter.get(); }

private:
    std::unique_ptr<QXmlStreamWriter> mWriter;
};

class SXmlTreeSink : public SXmlSink
{
public:
    explicit SXmlTreeSink(SXmlDocument *document);

    void startElement(const QString &name) override;
    void attribute(const QString &name, const QString &value) override;
    void characters(const QString &text) override;
    void endElement() override;

private:
    SXmlDocument *mDocument;
    std::vector<SXmlElement *> mStack;
};
