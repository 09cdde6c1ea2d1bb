/*
 * Holds the static packs under fixed keys and derives a signature for each from its files. The
 * constructor only names the packs; computeSignaturePacks() lists their files through
 * signedFiles(), hashes them and stores the result in the pack. updateKeys() builds its answer
 * from the stored signatures, so it reflects the last signing and not the present state of the
 * disk.
 */
#include "StaticWebResourcesHandler.h"

#include "FileUtils.h"
#include "LogRecord.h"
#include "Project/Project.h"
#include "Registry/GlobalConstants.h"
#include "StringUtils.h"

#include <QCryptographicHash>

namespace {

const QString TEMPLATES_RESOURCE_FOLDER = QStringLiteral(":/django_templates");

} // namespace

StaticWebResourcesHandler::StaticWebResourcesHandler(Project *project) : QObject(project)
{
    mPacks.insert(GlobalConstants::THIRD_PARTY_LIBS,
                  StaticWebResourcesPack(GlobalConstants::TRVO_RES_FOLDER + QStringLiteral("libs/")));
    mPacks.insert(GlobalConstants::TRVO_LIBS,
                  StaticWebResourcesPack(GlobalConstants::TRVO_RES_FOLDER + QStringLiteral("standard/")));
}

QMap<QString, QString> StaticWebResourcesHandler::updateKeys() const
{
    QMap<QString, QString> keys;
    for (auto it = mPacks.cbegin(); it != mPacks.cend(); ++it)
        keys.insert(it.key(), it.value().updateKey());
    return keys;
}

QStringList StaticWebResourcesHandler::signedFiles(const QString &key, const QString &folder) const
{
    QStringList files = FileUtils::listFilesInFileSystem(folder, true);
    if (key == GlobalConstants::TRVO_LIBS) {
        const QStringList templates = FileUtils::listFilesInFileSystem(TEMPLATES_RESOURCE_FOLDER, true);
        if (templates.isEmpty())
            LOG_RECORD(LogRecord::Invariant) << "list_res_buitin_res.count()==0";
        // The resource prefix makes these complete paths, and its leading ":/" is how
        // computeSignaturePacks() tells them from the pack's own relative paths.
        for (const QString &file : templates)
            files.append(TEMPLATES_RESOURCE_FOLDER + QLatin1Char('/') + file);
    }
    return files;
}

void StaticWebResourcesHandler::computeSignaturePacks()
{
    // The packs are changed in place inside the map; copies handed out earlier by packs() keep the
    // signature they had.
    for (auto it = mPacks.begin(); it != mPacks.end(); ++it) {
        const QString folder = it.value().sourceFolder();
        const QStringList files = signedFiles(it.key(), folder);
        if (files.isEmpty())
            LOG_RECORD(LogRecord::Invariant)
                << "computeSignaturePacks error !! " << it.key() << " " << folder;
        QByteArray buffer;
        // Names and contents go into one buffer in listing order, so renaming a file changes the
        // signature just as editing it does.
        for (const QString &file : files) {
            buffer += file.toUtf8();
            // A pack file "a/b.js" is read from folder + "a/b.js", a template from its path as it
            // stands.
            const QString path = file.startsWith(QLatin1String(":/")) ? file : folder + file;
            const QByteArray content = FileUtils::readFileContent(path);
            // Empty content is logged but does not stop the signing, as the file's name is already
            // in the buffer.
            if (content.isEmpty())
                LOG_RECORD(LogRecord::Invariant) << "datas_file.count()==0 " << path;
            buffer += content;
        }
        if (buffer.isEmpty()) {
            LOG_RECORD(LogRecord::Invariant) << " pack invalid !! " << it.key();
            it.value().setUnsigned();
            continue;
        }
        it.value().setSignature(
            StringUtils::byteArrayToString(QCryptographicHash::hash(buffer, QCryptographicHash::Md5), 16));
    }
}
