#pragma once

#include "AutoTranslator/AutoTranslatorProjectProcessor.h"
#include "AutoTranslator/InfoProcessingCheckTr.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "FileUtils.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectData.h"
#include "ProjectTestHelpers.h"
#include "SmtMultiLangTextItem.h"
#include "TrApiProcessorContext.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The fixture project (French reference, English) copied into a temporary
// folder and loaded, with automatic translation on from French into the
// target languages given (added to the project when missing).
class TranslationBench
{
public:
    explicit TranslationBench(const QStringList &targets = {QStringLiteral("en")}, int strategy = 1)
    {
        if (!FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mDir.path()))
            qWarning("cannot copy the fixture project");
        project = loadProject(projectFolder(mDir));
        if (project)
            enableAutoTranslation(project.get(), targets, strategy);
    }

    // Automatic translation on in the project, from French into the target
    // languages given (added to the project when missing).
    static void enableAutoTranslation(Project *project, const QStringList &targets, int strategy = 1)
    {
        ProjectLangSettings &languages = project->langSettings();
        for (const QString &code : targets) {
            bool known = false;
            for (const ProjectLangSettingsEntry &entry : languages.entries())
                known = known || entry.code() == code;
            if (!known && !languages.addEntry(ProjectLangSettingsEntry(code)))
                qWarning("cannot add the language %s", qPrintable(code));
        }
        for (ProjectLangSettingsEntry &entry : languages.entries())
            entry.setAutoTrEnabled(targets.contains(entry.code()));
        ZqAutoTrProjectSettings &settings = project->projectData().autoTranslation();
        settings.setEnabled(true);
        settings.setLangReference(QStringLiteral("fr"));
        settings.setDefaultStrategy(strategy);
    }

    InfoProcessingCheckTr check()
    {
        InfoProcessingCheckTr record;
        AutoTranslatorProjectProcessor::checkTranslations(project.get(), &record);
        return record;
    }

    // A text component with the French text, on the home page or on the
    // first template; its multilingual text.
    SmtMultiLangTextItem &addText(const QString &french, bool onTemplate = false)
    {
        BasePage *page = onTemplate ? static_cast<BasePage *>(project->templates().first())
                                    : static_cast<BasePage *>(project->homePage());
        auto *component = new DataItemSmartText();
        component->textContainer().forceOneBlock();
        SmtMultiLangTextItem &text = component->textContainer().block(0).datas();
        text.setPlainText(QStringLiteral("fr"), french);
        page->pageData()->items().append(component);
        return text;
    }

    // The jobs of the check's items, those over texts written by hand too (as
    // when the user agrees to replace them), processed as the pool leaves
    // them: done, answered with the text prefixed by the target language, or
    // failed with the error when one is given.
    static QList<TrApiProcessorContext> processed(const InfoProcessingCheckTr &record,
                                                  const QString &error = QString())
    {
        QList<TrApiProcessorContext> contexts;
        for (const TrInputItem &item : record.inputItems + record.handMadeItems) {
            TrApiProcessorContext context;
            context.input = item;
            context.done = true;
            if (error.isEmpty())
                context.output.setTranslatedText(
                    QStringLiteral("[%1] %2").arg(item.isoLangTarget(), item.text()));
            else
                context.output.setErrorMessage(error);
            contexts << context;
        }
        return contexts;
    }

private:
    // Outlives the project, which unlocks its folder when destroyed.
    QTemporaryDir mDir;

public:
    std::unique_ptr<Project> project;
};
