/*
 * Fills a temporary data folder with small files, lets a Project compute its pack signatures from
 * them and compares the resulting maps. TRVO_DATA_DIR leads the code to that folder, so it has to
 * be set before signatures() runs. The variable is shared by the whole process, which is why a
 * test that redirects it also puts it back.
 */
#include "AppTestMain.h"
#include "LogCapture.h"
#include "Project/Project.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"

// The signatures of the static resource packs copied into every site.
class TestStaticResources : public QObject
{
    Q_OBJECT

    QTemporaryDir mData;

    void write(const QString &relative, const QByteArray &content)
    {
        const QString path = mData.path() + "/www/trvo_res/" + relative;
        // QFile::open() creates the file but not its parent folders.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QMap<QString, QString> signatures()
    {
        Project project(nullptr, QString());
        project.staticResourcesHandler()->computeSignaturePacks();
        return project.staticResourcesHandler()->updateKeys();
    }

private slots:
    void initTestCase() { qputenv("TRVO_DATA_DIR", mData.path().toUtf8()); }

    void signaturesFollowTheContent()
    {
        write("libs/jquery.js", "jquery");
        write("libs/css/grid.css", "grid");
        const QMap<QString, QString> first = signatures();
        // QMap::keys() is sorted, so "3rd_party_libs" comes before "trvo_libs".
        QCOMPARE(first.keys(), (QStringList{"3rd_party_libs", "trvo_libs"}));
        QVERIFY(first.value("3rd_party_libs").startsWith("static-res-"));
        QVERIFY(first.value("3rd_party_libs").size() > QString("static-res-").size());
        QCOMPARE(signatures(), first);

        // The new content has the same length as the old, so only a signature that depends on the
        // bytes can change.
        write("libs/css/grid.css", "grit");
        const QMap<QString, QString> changed = signatures();
        QVERIFY(changed.value("3rd_party_libs") != first.value("3rd_party_libs"));
        QCOMPARE(changed.value("trvo_libs"), first.value("trvo_libs"));
    }

    void emptyPackKeepsAnEmptySignature()
    {
        QTemporaryDir empty;
        qputenv("TRVO_DATA_DIR", empty.path().toUtf8());
        LogCapture log;
        const QMap<QString, QString> keys = signatures();
        // Restored before the checks: a failing QCOMPARE returns at once and would leave the
        // variable on a folder that is about to be deleted.
        qputenv("TRVO_DATA_DIR", mData.path().toUtf8());
        QCOMPARE(keys.value("3rd_party_libs"), QStringLiteral("static-res-"));
        QCOMPARE(log.count(4, "pack invalid !! 3rd_party_libs"), 1);
        // The standard pack also covers the page templates: it is never empty.
        QVERIFY(keys.value("trvo_libs").size() > QString("static-res-").size());
        QCOMPARE(log.count(4, "pack invalid !! trvo_libs"), 0);
    }
};

APP_TEST_MAIN(TestStaticResources)
#include "tst_staticresources.moc"
