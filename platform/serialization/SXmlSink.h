#pragma once

#include <QString>

#include <QByteArray>

#include <vector>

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
    // Characters known to be plain ASCII that XML carries as they are (numbers).
    virtual void asciiCharacters(const char *text, int length);
    virtual void endElement() = 0;
};

// Writes indented UTF-8 XML text into a byte buffer (one space per level;
// an element with only text stays on one line, an empty one is "<name/>").
class SXmlTextSink : public SXmlSink
{
public:
    explicit SXmlTextSink(QByteArray *buffer);

    void writeDeclaration();
    void startElement(const QString &name) override;
    void attribute(const QString &name, const QString &value) override;
    void characters(const QString &text) override;
    void asciiCharacters(const char *text, int length) override;
    void endElement() override;

private:
    void closeStartTag();
    void newLine(int depth);

    struct Open
    {
        QString name;
        bool hasChildren = false;
    };
    QByteArray *mBuffer;
    std::vector<Open> mStack;
    bool mStartTagOpen = false;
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
