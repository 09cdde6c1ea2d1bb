// The page panel's trees over a synthetic project of 500 pages in 50
// folders and 20 layers: rebuilding the pages tree from the project's
// folders and refilling every item from its page. Beside them, as the
// floor, a plain sorted tree widget filled with the same 570 texts in the
// same folders.
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "GeneralGui/EditorRegistry.h"
#include "GeneralGui/PageTreeWidget.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/VirtualFolderItem.h"
#include "Registry/ClassRegistry.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

namespace {

// Three benchmark cases run against one project that main builds and holds for the whole run.
// SyntheticPanelProject fills it through insertPageFromXml and publishes it in ProjectProxyGlobal;
// the panel cases get no project argument, so this has to precede them. Each panel case prepares
// its own PageTreeWidget before its timed loop, while the plain-tree case needs only the constants
// and the label functions, which it shares with the project so both sides carry equal texts.
const int FOLDERS = 50;
const int PAGES_PER_FOLDER = 10;
const int LAYERS = 20;

QString pageName(int folder, int page)
{
    return QStringLiteral("Page %1-%2").arg(folder).arg(page);
}

QString folderName(int folder)
{
    return QStringLiteral("Folder %1").arg(folder);
}

QString layerName(int layer)
{
    return QStringLiteral("Layer %1").arg(layer);
}

// The open project: the pages in their folders, every fifth page with a layer.
struct SyntheticPanelProject
{
    SyntheticPanelProject()
    {
        project = std::make_unique<Project>(nullptr, dir.path() + QLatin1Char('/'));
        QString error;
        // The short circuit loads only after the folder is locked, and error holds the text of
        // whichever step failed; qFatal then ends the program, so no case runs on a half-made
        // project.
        if (!project->lockFolder(&error) || !project->load(&error))
            qFatal("cannot create the project: %s", qPrintable(error));
        ProjectProxyGlobal::instance()->setCurrentProject(project.get());
        QList<BasePage *> layers;
        for (int i = 0; i < LAYERS; ++i) {
            PageTemplateData layer;
            layer.setLabel(layerName(i));
            layer.setLayerKind(i % 2);
            layers << project->insertPageFromXml(layer.toString());
        }
        VirtualFolderItem &root = project->projectData().virtualFolders();
        for (int f = 0; f < FOLDERS; ++f) {
            root.addFolder(folderName(f));
            // Taken after addFolder, so last() is the folder just added; the reference is not kept
            // past the next addFolder.
            VirtualFolderItem &folder = root.folders().last();
            for (int p = 0; p < PAGES_PER_FOLDER; ++p) {
                PageData page;
                page.setLabel(pageName(f, p));
                // True for p = 0 and p = 5, so 100 of the 500 pages get a layer. The modulo wraps
                // around the 20 layers: folder 19 uses layers 19 and 4 (24 % 20).
                if (p % 5 == 0)
                    page.setTemplateUuids({layers.at((f + p) % LAYERS)->uid()});
                folder.addPage(project->insertPageFromXml(page.toString())->uid());
            }
        }
    }
    // The body runs before the members are destroyed, so the proxy is cleared while the project
    // still exists.
    ~SyntheticPanelProject() { ProjectProxyGlobal::instance()->setCurrentProject(nullptr); }

    // Declared before project because members are destroyed in reverse order: the project goes
    // first, then its folder is deleted.
    QTemporaryDir dir;
    std::unique_ptr<Project> project;
};

void BM_PlainSortedTree(benchmark::State &state)
{
    for (auto _ : state) {
        // Created inside the loop, so building the widget and deleting its items count in the
        // time.
        QTreeWidget tree;
        tree.setSortingEnabled(true);
        for (int f = 0; f < FOLDERS; ++f) {
            auto *folder = new QTreeWidgetItem(&tree, {folderName(f)});
            for (int p = 0; p < PAGES_PER_FOLDER; ++p)
                new QTreeWidgetItem(folder, {pageName(f, p)});
        }
        for (int i = 0; i < LAYERS; ++i)
            new QTreeWidgetItem(&tree, {layerName(i)});
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
}

void BM_RebuildPagesTree(benchmark::State &state)
{
    PageTreeWidget tree;
    tree.onProjectLoad();
    for (auto _ : state) {
        tree.rebuild();
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
}

void BM_UpdateAllItemsAccordingRoles(benchmark::State &state)
{
    PageTreeWidget tree;
    tree.onProjectLoad();
    // The items must exist before the loop; each iteration then refills the same ones.
    tree.rebuild();
    for (auto _ : state)
        tree.updateAllItemsAccordingRoles();
}

} // namespace

BENCHMARK(BM_PlainSortedTree)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RebuildPagesTree)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UpdateAllItemsAccordingRoles)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // Set before QApplication is constructed, which is when Qt picks its platform plugin; no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    registerPersistentClasses();
    registerEditorHooks();
    QApplication app(argc, argv);
    // Open while the cases run.
    const SyntheticPanelProject project;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
