#pragma once

#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "FileUtils.h"
#include "ProjectTestHelpers.h"
#include "TestDeadlines.h"
#include "WebSynchronization/FullTextSearch/FullTextIndexRefresh.h"

#include <QDateTime>
#include <QtTest>

// A copy of the fixture project "tests/data/projects/e2e_site" (pages Home,
// About and Contact, templates) in a temporary folder, given a third
// language ("de") and these texts, saved, opened again as the program opens
// it and indexed for the site search as the site-texts tool does when it
// opens:
//   Home:     fr "Bonjour hello world" en "Hello world" de "Hallo Welt";
//             fr "Привет, мир" with no en text.
//   About:    fr "Mirage lointain" en "Far mirage"; de "Nur Deutsch" alone.
//   Contact:  fr "Contact rapide" en "Quick contact world", en set last;
//             fr "Rappel" en "Callback", fr set after en.
//   template "My first template": fr "Pied de page" en "Footer".
//   project:  the cookie button fr "Accepter" en "Accept".
class SiteTextsFixture
{
public:
    SiteTextsFixture()
    {
        const QString source = QFINDTESTDATA("../data/projects/e2e_site");
        if (source.isEmpty() || !FileUtils::copyDir(source, folder())) {
            qWarning("cannot copy the fixture project");
            return;
        }
        if (!writeTexts())
            return;
        mProject = loadProject(folder());
        if (mProject) {
            syncFullTextIndex(mProject.get(), true);
            QString error;
            if (!mProject->save(&error))
                qWarning("cannot save: %s", qUtf8Printable(error));
        }
    }

    QString folder() const { return mDir.path() + QLatin1Char('/'); }
    Project *project() const { return mProject.get(); }

    BasePage *page(const QString &label) const
    {
        for (BasePage *page : mProject->basePages()) {
            if (page->pageData()->label() == label)
                return page;
        }
        return nullptr;
    }

    // The project document's texts and files, read back from the disc.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> contents;
        QDirIterator it(folder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            contents.insert(path, fileContent(path));
        }
        return contents;
    }

private:
    static SmtMultiLangTextItem &addText(BasePage *page)
    {
        auto *component = new DataItemSmartText();
        component->textContainer().forceOneBlock();
        page->pageData()->items().append(component);
        page->setModified();
        return component->textContainer().block(0).datas();
    }

    // Sets the language's text once the clock has moved past every text set
    // before, so that the order of the texts shows in their dates.
    static void setLater(SmtMultiLangTextItem &text, const QString &lang, const QString &plain)
    {
        const QDateTime before = QDateTime::currentDateTimeUtc();
        QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentDateTimeUtc() > before, TEST_WAIT_MS);
        text.setPlainText(lang, plain);
    }

    bool writeTexts()
    {
        auto project = loadProject(folder());
        if (!project)
            return false;
        ProjectLangSettingsEntry german(QStringLiteral("de"));
        QString error;
        if (!project->langSettings().addEntry(german, &error)) {
            qWarning("cannot add the language: %s", qUtf8Printable(error));
            return false;
        }
        const auto byLabel = [&project](const QString &label) -> BasePage * {
            for (BasePage *page : project->basePages()) {
                if (page->pageData()->label() == label)
                    return page;
            }
            return nullptr;
        };
        BasePage *home = byLabel(QStringLiteral("Home"));
        BasePage *about = byLabel(QStringLiteral("About"));
        BasePage *contact = byLabel(QStringLiteral("Contact"));
        BasePage *layer = byLabel(QStringLiteral("My first template"));
        if (!home || !about || !contact || !layer) {
            qWarning("the fixture lacks a page");
            return false;
        }
        SmtMultiLangTextItem &hello = addText(home);
        hello.setPlainText("fr", "Bonjour hello world");
        hello.setPlainText("en", "Hello world");
        hello.setPlainText("de", "Hallo Welt");
        addText(home).setPlainText("fr", "Привет, мир");
        SmtMultiLangTextItem &mirage = addText(about);
        mirage.setPlainText("fr", "Mirage lointain");
        mirage.setPlainText("en", "Far mirage");
        addText(about).setPlainText("de", "Nur Deutsch");
        SmtMultiLangTextItem &quick = addText(contact);
        quick.setPlainText("fr", "Contact rapide");
        setLater(quick, "en", "Quick contact world");
        SmtMultiLangTextItem &callback = addText(contact);
        callback.setPlainText("en", "Callback");
        setLater(callback, "fr", "Rappel");
        SmtMultiLangTextItem &footer = addText(layer);
        footer.setPlainText("fr", "Pied de page");
        footer.setPlainText("en", "Footer");
        SmtMultiLangTextItem &button = project->projectData().localizedMessages().labelButton();
        button.setPlainText("fr", "Accepter");
        button.setPlainText("en", "Accept");
        project->setMarkedAsModified();
        if (!project->close(&error)) {
            qWarning("cannot save the fixture: %s", qUtf8Printable(error));
            return false;
        }
        return true;
    }

    QTemporaryDir mDir;
    std::unique_ptr<Project> mProject;
};
