#pragma once

#include "DatasMultiPart/PageData.h"
#include "GenerationTestBench.h"
#include "Project/Page.h"
#include "WebSynchronization/GenerationPage/PageGenerationObject.h"

#include <QRegularExpression>

#include <functional>

// The home page of the generation bench's fixture project (languages fr and
// en, screens 320 and 960, and 1440 built from 960) rendered in one
// language as a run of the type (a local publication unless given) renders
// it, after a change to the opened project.
struct RenderedHome
{
    explicit RenderedHome(const std::function<void(Project *)> &change, int language = 0,
                          int type = Project::GENERATION_LOCAL)
    {
        project = bench.open();
        if (!project)
            return;
        GenerationTestBench::publishLocally(project.get(), bench.localFolder());
        change(project.get());
        SynchronizationProjectContext context;
        context.setGenerationType(type);
        context.setProject(project.get());
        context.setLanguages(project->langSettings(), project->langSettings().activeLanguageCodes());
        PageGenerationObject page(&project->homePage()->pageData()->syncInstance());
        page.setPage(project->homePage());
        rendered = page.renderLangPage(&context, context.languages().value(language), &texts);
        warnings = context.warnings();
    }

    // The page's markup from the first line holding the start text to the
    // end of the first line holding the end text after it; empty when the
    // page has no such text.
    QString htmlBetween(const QString &startText, const QString &endText) const
    {
        const int found = texts.html.indexOf(startText);
        if (found < 0)
            return QString();
        const int start = texts.html.lastIndexOf(QLatin1Char('\n'), found) + 1;
        const int end = texts.html.indexOf(QLatin1Char('\n'), texts.html.indexOf(endText, found)) + 1;
        return texts.html.mid(start, end - start);
    }

    // The declarations of the selector's rule in the media blocks of the
    // header (the text styles open the style sheet with blocks of their
    // own); empty when there is no such rule.
    QString rule(const QString &mediaHeader, const QString &selector) const
    {
        const QRegularExpression pattern(QLatin1Char('\n') + QRegularExpression::escape(selector) +
                                         QStringLiteral("\\{([^}]*)\\}"));
        for (int media = texts.css.indexOf(mediaHeader); media >= 0;
             media = texts.css.indexOf(mediaHeader, media + 1)) {
            const int end = texts.css.indexOf(QLatin1String("\n}\n"), media);
            const QRegularExpressionMatch match = pattern.match(texts.css.left(end), media);
            if (match.hasMatch())
                return match.captured(1);
        }
        return QString();
    }

    GenerationTestBench bench;
    std::unique_ptr<Project> project;
    PageGenerationObject::PageTexts texts;
    bool rendered = false;
    // What the run would tell the user.
    QStringList warnings;
};
