/*
 * Runs the import dialog over one readable picture and one absent path, with two projects loaded
 * at once, and checks which of them receives the entry. The current project is shared by the whole
 * process, so the test sets it before building the dialog and clears it after exec(), while both
 * fixtures still exist.
 */
#include "EditorTestMain.h"
#include "Project/ProjectProxyGlobal.h"
#include "ResourceFixture.h"
#include "ResourceHandlers/ReferentielFiles/ResourceImporterDialog.h"

// The import job behind its progress dialog.
class TestResourceImporterDialog : public QObject
{
    Q_OBJECT

private slots:
    void importGoesIntoItsProject_data()
    {
        QTest::addColumn<bool>("projectGiven");
        QTest::newRow("the open project when none is given") << false;
        QTest::newRow("the project given, whichever is open") << true;
    }
    void importGoesIntoItsProject()
    {
        QFETCH(bool, projectGiven);
        ResourceFixture f;
        ResourceFixture open;
        QVERIFY(f.project && open.project);
        // When a project is given, the current one is the other fixture, so an import that ignored
        // setProject() would land in `open` and fail the last check.
        ProjectProxyGlobal::instance()->setCurrentProject(projectGiven ? open.project.get()
                                                                       : f.project.get());
        ResourceImporterDialog dialog(nullptr, RefResourceFileEntry::TYPE_IMAGE);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Resource importation"));
        if (projectGiven)
            dialog.setProject(f.project.get());
        dialog.setSources({f.picture("a.png"), f.sources.filePath("missing.png")});
        // A failed source does not turn the outcome into Rejected; it shows only in the results.
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        ProjectProxyGlobal::instance()->setCurrentProject(nullptr);

        const QList<ResourceAddedStatus> results = dialog.results();
        QCOMPARE(results.size(), 2);
        QVERIFY(results.at(0).isSuccess());
        QVERIFY(results.at(1).isError());
        QVERIFY(f.handler()->findFile(results.at(0).uid()));
        QVERIFY(QFileInfo::exists(f.handler()->resourcesXmlPath()));
        QVERIFY(open.handler()->index().uids().isEmpty());
    }
};

EDITOR_TEST_MAIN(TestResourceImporterDialog)
#include "tst_resourceimporterdialog.moc"
