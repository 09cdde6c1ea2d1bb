#pragma once

#include <QAbstractMessageHandler>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <QXmlItem>
#include <QXmlQuery>

// One file of an old ZQ4 site, read through XPath-like paths whose values
// lie in attributes (by default "val"). A file is read only after it passed
// the checks of untrusted XML: bounded size, well formed, no document type
// declaration (so no entity expansion) and bounded nesting.
class MigrationXmlDocument
{
    Q_DECLARE_TR_FUNCTIONS(MigrationXmlDocument)
public:
    // The largest file read.
    static constexpr qint64 MAX_FILE_SIZE = 32 * 1024 * 1024;

    MigrationXmlDocument();
    MigrationXmlDocument(const MigrationXmlDocument &) = delete;
    MigrationXmlDocument &operator=(const MigrationXmlDocument &) = delete;

    // Opens the file read-only and binds it to the queries. False when it
    // cannot be opened, is not a regular file (a pipe would hold the reading)
    // or is refused; error then names the file, the line and the reason.
    bool open(const QString &path, QString *error = nullptr);
    // Opens the file at the relative path under the folder once it lies
    // inside the folder, links followed; error tells why it is refused.
    bool openInFolder(const QString &folder, const QString &relativePath, QString *error = nullptr);
    // A path starting with "." is relative to the focus; any other starts
    // at the document.
    void setQuery(const QString &path);
    void setFocus(const QXmlItem &item);
    // The items the path designates, in document order.
    QList<QXmlItem> items(const QString &path);

    // The attribute's text (attribute "val" when empty); a null string
    // without match.
    QString stringValue(const QString &path, const QString &attribute = QString());
    // Only the exact text "true" is true.
    bool boolValue(const QString &path, const QString &attribute = QString());
    // 0 for an empty or non-numeric text.
    int intValue(const QString &path, const QString &attribute = QString());
    // The ";"-separated parts, an empty part read as 0.
    QList<int> intListValue(const QString &path, const QString &attribute = QString());
    // The ";"-separated parts, empty parts dropped.
    QStringList stringListValue(const QString &path, const QString &attribute = QString());
    // "RRGGBB" or "RRGGBBAA" (hexadecimal); a decimal "alpha" attribute
    // beside it wins over the hexadecimal alpha. The default when empty.
    QColor colorValue(const QString &path, const QColor &defaultColor, const QString &attribute = QString());
    // Attributes "x" and "y".
    QPointF pointValue(const QString &path);
    // Attributes "width" and "height".
    QSizeF sizeValue(const QString &path);

    // The first error the queries met, with its line; empty when none.
    QString queryError() const { return mHandler.firstError; }

private:
    // Keeps the first message of the query engine.
    class MessageHandler : public QAbstractMessageHandler
    {
    public:
        QString firstError;

    protected:
        void handleMessage(QtMsgType type, const QString &description, const QUrl &identifier,
                           const QSourceLocation &sourceLocation) override;
    };

    // Whether the open file is XML the migration may read.
    bool checkContent(QString *error);
    // A number of the attribute's text; 0 when it is not a finite number.
    double doubleValue(const QString &path, const QString &attribute);

    QString mPath;
    QFile mFile;
    MessageHandler mHandler;
    QXmlQuery mQuery;
};
