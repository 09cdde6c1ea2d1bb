/*
 * Checks one old XML file and then answers path queries on it. open streams through the whole file
 * once to refuse what may not be read, rewinds it and binds it to the query object, so it must
 * succeed before any value is asked for. The typed getters all go through stringValue, which turns
 * a path and an attribute into a query. One query object and one focus serve all calls, so a path
 * starting with "." depends on the last setFocus.
 */
#include "MigrationXmlDocument.h"

#include "ColorUtils.h"
#include "FileUtils.h"
#include "SXmlElement.h"

#include <QFileInfo>
#include <QSourceLocation>
#include <QXmlResultItems>
#include <QXmlStreamReader>

#include <cmath>

namespace {

const QString VALUE_ATTRIBUTE = QStringLiteral("val");

} // namespace

void MigrationXmlDocument::MessageHandler::handleMessage(QtMsgType type, const QString &description,
                                                         const QUrl &identifier,
                                                         const QSourceLocation &sourceLocation)
{
    // Anything but a debug message counts, warnings included. The first text is never cleared, so
    // it covers all queries made on this object.
    Q_UNUSED(identifier)
    if (type == QtDebugMsg || !firstError.isEmpty())
        return;
    firstError = QStringLiteral("line %1: %2").arg(sourceLocation.line()).arg(description);
}

MigrationXmlDocument::MigrationXmlDocument()
{
    // The query does not own the handler. mHandler is declared before mQuery and is therefore
    // destroyed after it.
    mQuery.setMessageHandler(&mHandler);
}

bool MigrationXmlDocument::open(const QString &path, QString *error)
{
    mPath = path;
    if (!FileUtils::openRegularFile(mFile, path, error))
        return false;
    if (!checkContent(error)) {
        mFile.close();
        return false;
    }
    // The check has read the file to its end, so without the rewind the queries would find no
    // content. The file also stays open from here on, because they read from it.
    mFile.seek(0);
    mQuery.bindVariable(QStringLiteral("root_xml"), &mFile);
    return true;
}

bool MigrationXmlDocument::openInFolder(const QString &folder, const QString &relativePath, QString *error)
{
    const QString path = folder + relativePath;
    if (!FileUtils::checkInsideFolder(path, folder, error))
        return false;
    return open(path, error);
}

bool MigrationXmlDocument::checkContent(QString *error)
{
    const QString name = QFileInfo(mPath).fileName();
    if (mFile.size() > MAX_FILE_SIZE) {
        if (error)
            *error = tr("%1 is larger than %2 MiB.").arg(name).arg(MAX_FILE_SIZE / (1024 * 1024));
        return false;
    }
    QXmlStreamReader reader(&mFile);
    int depth = 0;
    // raiseError puts the reader into its error state, which makes atEnd true. The refusals below
    // therefore end the loop just as malformed XML does, and hasError covers both.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            reader.raiseError(tr("document type declarations are not read"));
            break;
        case QXmlStreamReader::StartElement:
            // The depth is raised before it is compared, so exactly MAX_DEPTH levels are still
            // accepted.
            if (++depth > SXmlDocument::MAX_DEPTH)
                reader.raiseError(tr("elements nested deeper than %1 levels").arg(SXmlDocument::MAX_DEPTH));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (!reader.hasError())
        return true;
    if (error)
        *error =
            QStringLiteral("%1 line %2: %3").arg(name).arg(reader.lineNumber()).arg(reader.errorString());
    return false;
}

void MigrationXmlDocument::setQuery(const QString &path)
{
    // "web_page/components" becomes "doc($root_xml)/web_page/components", while "./lang" is left
    // as it is and starts at the focus.
    const QString query = path.startsWith(QLatin1Char('.')) ? path : QStringLiteral("doc($root_xml)/") + path;
    mQuery.setQuery(query, QUrl());
}

void MigrationXmlDocument::setFocus(const QXmlItem &item)
{
    mQuery.setFocus(item);
}

QList<QXmlItem> MigrationXmlDocument::items(const QString &path)
{
    setQuery(path);
    QList<QXmlItem> found;
    if (!mQuery.isValid())
        return found;
    QXmlResultItems result;
    mQuery.evaluateTo(&result);
    // Gathered completely before returning, because callers run other queries on the same query
    // object while they loop over the items.
    for (QXmlItem item = result.next(); !item.isNull(); item = result.next())
        found.append(item);
    return found;
}

QString MigrationXmlDocument::stringValue(const QString &path, const QString &attribute)
{
    const QString name = attribute.isEmpty() ? VALUE_ATTRIBUTE : attribute;
    // The path "web_page/a" without an attribute becomes
    // "doc($root_xml)/web_page/a/fn:string(@val)". An element lacking the attribute gives an empty
    // text, and of several matching elements only the first counts.
    setQuery(path + QStringLiteral("/fn:string(@") + name + QLatin1Char(')'));
    if (!mQuery.isValid())
        return QString();
    QXmlResultItems result;
    mQuery.evaluateTo(&result);
    const QXmlItem item = result.next();
    return item.isNull() ? QString() : item.toAtomicValue().toString();
}

bool MigrationXmlDocument::boolValue(const QString &path, const QString &attribute)
{
    return stringValue(path, attribute) == QLatin1String("true");
}

int MigrationXmlDocument::intValue(const QString &path, const QString &attribute)
{
    return stringValue(path, attribute).toInt();
}

QList<int> MigrationXmlDocument::intListValue(const QString &path, const QString &attribute)
{
    const QString text = stringValue(path, attribute);
    QList<int> values;
    if (text.isEmpty())
        return values;
    // Empty parts are kept so that each number keeps its position: "4;;x" gives 4, 0, 0.
    for (const QString &part : text.split(QLatin1Char(';')))
        values.append(part.toInt());
    return values;
}

QStringList MigrationXmlDocument::stringListValue(const QString &path, const QString &attribute)
{
    return stringValue(path, attribute).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QColor MigrationXmlDocument::colorValue(const QString &path, const QColor &defaultColor,
                                        const QString &attribute)
{
    const QString text = stringValue(path, attribute);
    if (text.isEmpty())
        return defaultColor;
    // "FF000080" is red with alpha 128, but an attribute alpha="64" beside it makes that 64, and
    // alpha="300" is cut to 255. "FF0000" has no seventh and eighth digit, so the alpha stays as
    // the colour was read.
    const QString hexAlpha = text.mid(6, 2);
    QColor color = ColorUtils::colorFromCss(QLatin1Char('#') + text.left(6));
    // A number that does not read is 0, as everywhere in these files.
    const QString alpha = stringValue(path, QStringLiteral("alpha"));
    if (!alpha.isEmpty())
        color.setAlpha(qBound(0, alpha.toInt(), 255));
    else if (hexAlpha.size() == 2)
        color.setAlpha(hexAlpha.toInt(nullptr, 16));
    return color;
}

double MigrationXmlDocument::doubleValue(const QString &path, const QString &attribute)
{
    const double value = stringValue(path, attribute).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

QPointF MigrationXmlDocument::pointValue(const QString &path)
{
    return QPointF(doubleValue(path, QStringLiteral("x")), doubleValue(path, QStringLiteral("y")));
}

QSizeF MigrationXmlDocument::sizeValue(const QString &path)
{
    return QSizeF(doubleValue(path, QStringLiteral("width")), doubleValue(path, QStringLiteral("height")));
}
