#pragma once

// The synthetic project of the benchmarks: 500 pages of 40 components (3 work
// screens, 2 languages), written once into a temporary folder.
#include "../../tests/support/TestComponent.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "Project/BasePage.h"
#include "Project/Languages/ProjectLangSettingsEntry.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const int PAGES = 500;
const int COMPONENTS = 40;
const QStringList SCREENS = {"1024", "768", "320"};
const QStringList LANGUAGES = {"en", "fr"};

// A component of the benchmark: the tests' component kind (per-screen and
// per-language records and a text of its own, as the content kinds have),
// placed on every screen and marked in every language.
TestComponent *newComponent(int index)
{
    auto *component = new TestComponent();
    for (int s = 0; s < SCREENS.size(); ++s)
        component->place(SCREENS.at(s), QSize(300 >> s, 120), QPointF(100 + index * 3, 50 + index * 40));
    for (const QString &code : LANGUAGES) {
        auto *record = static_cast<DatasMultilingualComp *>(component->multilingualData(LangKey(code)));
        record->setVisibleInLanguage(index % 3 != 0);
    }
    component->mText = QStringLiteral("Component %1 of the benchmark page, with some text").arg(index);
    return component;
}

// The synthetic project, built once: its folder, and the bytes of every
// page and template file.
struct SyntheticProject
{
    SyntheticProject()
    {
        folder = dir.path() + QLatin1Char('/');
        ProjectData document;
        document.respScreenSettings().mix().setFormats({"lg", "sm", "xs"});
        for (const QString &code : LANGUAGES)
            document.langSettings().addEntry(ProjectLangSettingsEntry(code));
        document.langSettings().setMultilangEnabled(true);
        document.write(folder + Project::projectFileName());
        QDir().mkpath(folder + QStringLiteral("pages"));
        for (int p = 0; p < PAGES; ++p) {
            PageData page;
            page.setLabel(QStringLiteral("Page %1").arg(p));
            for (int c = 0; c < COMPONENTS; ++c) {
                page.items().append(newComponent(c));
            }
            page.write(folder + QStringLiteral("pages/") + page.getUID() + QStringLiteral(".xml"));
        }
        // The first load adds the homepage and the templates, and saves them.
        Project project(nullptr, folder);
        project.load();
        project.close();
        for (const QString &sub : {QStringLiteral("pages/"), QStringLiteral("templates/")}) {
            for (const QFileInfo &file :
                 QDir(folder + sub).entryInfoList({"*.xml"}, QDir::Files, QDir::Name)) {
                QFile in(file.filePath());
                in.open(QIODevice::ReadOnly);
                files.append({file.filePath(), in.readAll()});
            }
        }
    }

    QTemporaryDir dir;
    QString folder;
    QList<QPair<QString, QByteArray>> files;
};

SyntheticProject &synthetic()
{
    static SyntheticProject project;
    return project;
}

} // namespace
