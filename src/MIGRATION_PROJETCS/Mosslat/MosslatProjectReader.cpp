/*
 * Opens the project file, reads its three link flags and sets the project's work screen formats
 * from them. An unreadable file takes the same path with all flags false, which ends in an empty
 * format list.
 */
#include "MosslatProjectReader.h"

#include "LogRecord.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"

namespace {

const QString PROJECT_FILE = QStringLiteral("project.xml");

} // namespace

bool MosslatProjectReader::read(const QString &sourceFolder)
{
    QString error;
    // Unread, every flag is false: the queries of a closed file yield nothing.
    if (!mDocument.openInFolder(sourceFolder, PROJECT_FILE, &error))
        LOG_RECORD(LogRecord::Failure) << "Mosslat project: " << error;
    const bool link1 = mDocument.boolValue(QStringLiteral("PROJECT/screen_props/link_1"));
    const bool link2 = mDocument.boolValue(QStringLiteral("PROJECT/screen_props/link_2"));
    const bool link3 = mDocument.boolValue(QStringLiteral("PROJECT/screen_props/link_3"));
    mProject->projectData().respScreenSettings().mix().setFormats(formatsOfLinks(link1, link2, link3));
    return true;
}

// The first flag gates the others, and link_2 is tested before link_3: all three set gives lg, sm
// and xs, link_1 with link_3 gives none, and link_1 alone gives lg and xs.
QStringList MosslatProjectReader::formatsOfLinks(bool link1, bool link2, bool link3)
{
    if (!link1)
        return {};
    if (link2)
        return {QStringLiteral("lg"), QStringLiteral("sm"), QStringLiteral("xs")};
    if (link3)
        return {};
    return {QStringLiteral("lg"), QStringLiteral("xs")};
}
