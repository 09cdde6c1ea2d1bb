// The check pass of automatic translation over the synthetic project (500
// pages of 40 components, 2 languages), each page given a smart text, against
// a walk of the same project by an explorer that does nothing. "x_walk" is
// the check's time over the walk's, measured in the same run: it should stay
// within 3.
#include "../support/SyntheticProject.h"
#include "AutoTranslator/AutoTranslatorProjectProcessor.h"
#include "AutoTranslator/InfoProcessingCheckTr.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Page.h"
#include "Registry/ClassRegistry.h"
#include "SmtMultiLangTextItem.h"
#include "WebSynchronization/SExplorerProject.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Why the synthetic project could not be opened; empty when it was.
QString &openingError()
{
    static QString error;
    return error;
}

// The synthetic project loaded, translated automatically from English into
// French, with a smart text on every page; null when it cannot be opened.
Project *openProject()
{
    static std::unique_ptr<Project> project = []() -> std::unique_ptr<Project> {
        QString &error = openingError();
        if (!synthetic().error.isEmpty()) {
            error = synthetic().error;
            return nullptr;
        }
        auto loaded = std::make_unique<Project>(nullptr, synthetic().folder);
        if (!loaded->lockFolder(&error) || !loaded->load(&error)) {
            error = QStringLiteral("cannot open the synthetic project: ") + error;
            return nullptr;
        }
        for (ProjectLangSettingsEntry &entry : loaded->langSettings().entries())
            entry.setAutoTrEnabled(entry.code() == QLatin1String("fr"));
        ZqAutoTrProjectSettings &settings = loaded->projectData().autoTranslation();
        settings.setEnabled(true);
        settings.setLangReference(QStringLiteral("en"));
        for (BasePage *page : loaded->pages()) {
            auto *text = new DataItemSmartText();
            text->textContainer().forceOneBlock();
            text->textContainer().block(0).datas().setPlainText(
                QStringLiteral("en"), QStringLiteral("A paragraph of %1 to translate").arg(page->uid()));
            page->pageData()->items().append(text);
        }
        return loaded;
    }();
    return project.get();
}

// The median time of five walks of the project by an explorer that does nothing.
double walkSeconds()
{
    static const double seconds = [] {
        std::vector<double> walks;
        for (int i = 0; i < 5; ++i) {
            SExplorerProject explorer;
            explorer.setWithTemplates(false);
            QElapsedTimer timer;
            timer.start();
            openProject()->exploreItems(&explorer);
            walks.push_back(timer.nsecsElapsed() / 1e9);
        }
        std::sort(walks.begin(), walks.end());
        return walks.at(walks.size() / 2);
    }();
    return seconds;
}

void BM_CheckPass(benchmark::State &state)
{
    if (!openProject()) {
        state.SkipWithError(qPrintable(openingError()));
        return;
    }
    Project &project = *openProject();
    const double walk = walkSeconds();
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        InfoProcessingCheckTr record;
        timer.start();
        AutoTranslatorProjectProcessor::checkTranslations(&project, &record);
        total += timer.nsecsElapsed();
        if (record.nbTextsToTranslate < project.pages().size()) {
            state.SkipWithError("the pages' texts were not offered");
            break;
        }
    }
    state.counters["x_walk"] = total / 1e9 / state.iterations() / walk;
}

} // namespace

BENCHMARK(BM_CheckPass)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    registerPersistentClasses();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    openProject();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
