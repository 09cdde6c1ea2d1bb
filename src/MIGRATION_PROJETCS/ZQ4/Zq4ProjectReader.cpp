#include "Zq4ProjectReader.h"

#include "MigrationZq4MainProcess.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"

namespace {

const QString PAGES_DIRECTORY_FILE = QStringLiteral("$virtual_dir_vdir_pages.xml");
const QString TEMPLATES_DIRECTORY_FILE = QStringLiteral("$virtual_dir_vdir_templates.xml");

} // namespace

bool Zq4ProjectReader::readProjectFile(MigrationZq4MainProcess *process, QString *error)
{
    mProcess = process;
    if (!mProcess->openSourceFile(mDocument, QStringLiteral("web_project.xml"), error))
        return false;
    // Without a directory file the pages keep empty names in the root folder.
    for (auto *directory : {&mPagesDirectory, &mTemplatesDirectory}) {
        const bool pages = directory == &mPagesDirectory;
        QString reason;
        if (!directory->read(mProcess, pages ? PAGES_DIRECTORY_FILE : TEMPLATES_DIRECTORY_FILE,
                             pages ? homeFileName() : QString(), &reason))
            mProcess->addWarning(reason);
    }
    readLanguages();
    return true;
}

void Zq4ProjectReader::readLanguages()
{
    mMultilingual = mDocument.boolValue(QStringLiteral("web_project/multilanguage/support_multilanguage"));
    ProjectLangSettings &languages = mProject->langSettings();
    languages.setMultilangEnabled(mMultilingual);
    QStringList codes;
    for (const QXmlItem &item :
         mDocument.items(QStringLiteral("web_project/multilanguage/languages/OBJECT"))) {
        mDocument.setFocus(item);
        codes.append(mDocument.stringValue(QStringLiteral(".")));
    }
    // The site's own languages replace the defaults of a new project; a
    // repeated code is read once, an empty or unsafe one is refused with a
    // warning.
    languages.entries().clear();
    for (const QString &code : codes) {
        QString reason;
        if (languages.indexOf(code) < 0 && !languages.addEntry(ProjectLangSettingsEntry(code), &reason))
            mProcess->addWarning(
                MigrationZq4MainProcess::tr("The language \"%1\" is not imported: %2").arg(code, reason));
    }
    if (languages.entries().isEmpty())
        languages.addEntry(ProjectLangSettingsEntry(QStringLiteral("en")));
}

QList<ScreenResponsive> Zq4ProjectReader::workScreens() const
{
    return mProject->projectData().respScreenSettings().workScreens();
}
