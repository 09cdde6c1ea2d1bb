#include "ArchivedProjectDocument.h"

#include "SContext.h"
#include "SXmlElement.h"
#include "SXmlSink.h"
#include "WebSynchronization/ProjectPublicationSettings.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace {

const QString ARCHIVED_PASSWORD_KEY = QStringLiteral("pwd");
const QString ARCHIVED_PUBLICATION_KEY = QStringLiteral("publication_settings");

// The records of a server or mail connection, whose "pwd" is a password.
bool isConnectionRecord(const SXmlElement &element)
{
    return element.name == QLatin1String("server_settings") || element.name == QLatin1String("smtp");
}

bool isConnectionPassword(const SXmlElement &parent, const SXmlElement &child)
{
    return isConnectionRecord(parent) && child.name == ARCHIVED_PASSWORD_KEY;
}

bool holdsConnectionPassword(const SXmlElement &element)
{
    for (const SXmlElement *child : element.children()) {
        if (isConnectionPassword(element, *child) || holdsConnectionPassword(*child))
            return true;
    }
    return false;
}

void writeArchivedElement(const SXmlElement &element, SXmlSink *sink, bool defaultPublication);

// The children of parent, without connection passwords; with
// defaultPublication the publication settings are the defaults.
void writeArchivedChildren(const SXmlElement &parent, SXmlSink *sink, bool defaultPublication)
{
    for (const SXmlElement *child : parent.children()) {
        if (isConnectionPassword(parent, *child))
            continue;
        if (defaultPublication && child->name == ARCHIVED_PUBLICATION_KEY) {
            ProjectPublicationSettings defaults;
            SContext writer(sink);
            writer.sync(ARCHIVED_PUBLICATION_KEY, defaults);
            continue;
        }
        writeArchivedElement(*child, sink, false);
    }
}

void writeArchivedElement(const SXmlElement &element, SXmlSink *sink, bool defaultPublication)
{
    sink->startElement(element.name);
    for (const auto &attribute : element.attributes)
        sink->attribute(attribute.first, attribute.second);
    if (!element.hasChildren() && element.textLength > 0)
        sink->characters(element.text());
    writeArchivedChildren(element, sink, defaultPublication);
    sink->endElement();
}

} // namespace

bool ArchivedProjectDocument::content(const QString &path, bool keepPublicationSettings, QByteArray *content,
                                      QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    SXmlDocument document;
    if (!document.parse(&buffer, QFileInfo(path).fileName(), error))
        return false;
    const SXmlElement *root = document.root();
    if (keepPublicationSettings && !holdsConnectionPassword(*root)) {
        *content = bytes;
        return true;
    }
    content->clear();
    SXmlTextSink sink(content);
    sink.writeDeclaration();
    writeArchivedElement(*root, &sink, !keepPublicationSettings);
    *content += '\n';
    return true;
}
