/*
 * Parses a project document into a tree and writes it again through a filter that drops connection
 * passwords. Both public methods go through writeAgain(), which hands back the bytes read, the
 * rewritten ones and whether the filter left anything out. From these, content() chooses which
 * bytes to give, and leaveOutPasswords() whether to replace the file.
 */
#include "ArchivedProjectDocument.h"

#include "FileUtils.h"
#include "Project/ConnectionPasswordFilter.h"
#include "SContext.h"
#include "SXmlElement.h"
#include "SXmlSink.h"
#include "WebSynchronization/ProjectPublicationSettings.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace {

const QString ARCHIVED_PUBLICATION_KEY = QStringLiteral("publication_settings");

// Declared ahead because the two functions call each other down the tree.
void writeArchivedElement(const SXmlElement &element, SXmlSink *sink, bool defaultPublication);

// The children of parent; with defaultPublication the publication settings
// are the defaults.
void writeArchivedChildren(const SXmlElement &parent, SXmlSink *sink, bool defaultPublication)
{
    for (const SXmlElement *child : parent.children()) {
        // Matches only directly under the root: the call below passes false on, so an element of
        // this name deeper down is copied as it stands. A document without the element gets none.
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

// The document at path as it is in the file (original), and written again
// without the connections' passwords, with the default publication settings
// when asked (written); leftOut tells whether it held a password.
bool writeAgain(const QString &path, bool defaultPublication, QByteArray *original, QByteArray *written,
                bool *leftOut, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    *original = file.readAll();
    // Parses the bytes already read, not the file a second time, so that both results come from
    // the same content.
    QBuffer buffer(original);
    buffer.open(QIODevice::ReadOnly);
    SXmlDocument document;
    if (!document.parse(&buffer, QFileInfo(path).fileName(), error))
        return false;
    written->clear();
    SXmlTextSink text(written);
    text.writeDeclaration();
    // Elements pass from the filter to the text sink and into written; leftOutAny() is asked only
    // after the whole tree went through.
    ConnectionPasswordFilter filter(&text);
    writeArchivedElement(*document.root(), &filter, defaultPublication);
    *written += '\n';
    *leftOut = filter.leftOutAny();
    return true;
}

} // namespace

bool ArchivedProjectDocument::content(const QString &path, bool keepPublicationSettings, QByteArray *content,
                                      QString *error)
{
    QByteArray original;
    bool leftOut = false;
    if (!writeAgain(path, !keepPublicationSettings, &original, content, &leftOut, error))
        return false;
    // With the settings kept and no password found, the rewriting changed nothing that matters, so
    // the file's own bytes go out.
    if (keepPublicationSettings && !leftOut)
        *content = original;
    return true;
}

bool ArchivedProjectDocument::leaveOutPasswords(const QString &path, QString *error)
{
    QByteArray original;
    QByteArray written;
    bool leftOut = false;
    // A document that does not read is refused when the project opens.
    if (!writeAgain(path, false, &original, &written, &leftOut, nullptr) || !leftOut)
        return true;
    // Reached only when a password was left out; error is filled by this write alone, since the
    // reading above passes nullptr.
    return FileUtils::writeFileContent(path, written, error);
}
