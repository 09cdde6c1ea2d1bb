#include "AppTestMain.h"
#include "LocalPublicationFixture.h"

#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>
#include <QUuid>

namespace {

const QString PAGE_FILE = QStringLiteral("pages/e45142b0787e490da2265dc3fd11b7bf.xml");
// The harbour picture of the project, 240 x 160.
const QString HARBOUR = QStringLiteral("69697a9216204c1fb99055cd4c987d4f");

// The published files whose names end with the picture's publication name.
QStringList publishedPictures(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, {QStringLiteral("*-harbour.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next();
    return names;
}

} // namespace

// A received project whose page document holds a picture's displayed size
// or a stacking value that the program never writes (huge, negative, or so
// small that the picture would shrink below a pixel), published locally as
// the tool bar publishes it: the publication succeeds, the picture is
// published at a size the image processor makes, under a name of that size,
// and the component's stacking stays within what a page can hold.
class TestStoredNumbers : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mProjectDir;
    std::unique_ptr<QTemporaryDir> mLocal;
    std::unique_ptr<Project> mProject;

    // The e2e project with the page document edited as the row says; the
    // local site it publishes, or empty when the publication fails.
    QString publishWithPage(const std::function<void(QString &)> &edit);

private slots:
    void cleanup();
    void aPictureIsPublishedAtASizeTheProcessorMakes_data();
    void aPictureIsPublishedAtASizeTheProcessorMakes();
    void aStackingValueBeyondAnyPageKeepsTheComponentAbove_data();
    void aStackingValueBeyondAnyPageKeepsTheComponentAbove();
    void aPositionTheProgramWroteIsSavedAsItWasRead_data();
    void aPositionTheProgramWroteIsSavedAsItWasRead();
};

QString TestStoredNumbers::publishWithPage(const std::function<void(QString &)> &edit)
{
    mProjectDir = std::make_unique<QTemporaryDir>();
    mLocal = std::make_unique<QTemporaryDir>();
    // The first run indexes every page for the site search and so writes
    // every page again, which makes its displayed sizes anew: the page is
    // edited between that run and the next, which publishes it as read. An
    // edited page gets a new update uid, as every save gives it.
    mProject =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), *mProjectDir, mLocal->path());
    if (!mProject || publishLocalSite(mProject.get()).isEmpty())
        return QString();
    mProject.reset();
    const QString file = projectFolder(*mProjectDir) + PAGE_FILE;
    QString text = QString::fromUtf8(fileContent(file));
    edit(text);
    const QRegularExpression update(QStringLiteral("<uuid_update>[^<]*</uuid_update>"));
    const QRegularExpressionMatch found = update.match(text);
    if (!found.hasMatch())
        return QString();
    text.replace(found.capturedStart(), found.capturedLength(),
                 QStringLiteral("<uuid_update>%1</uuid_update>")
                     .arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    if (!writeFile(file, text.toUtf8()))
        return QString();
    mProject = openCopyForLocalPublication(*mProjectDir, mLocal->path());
    return mProject ? publishLocalSite(mProject.get()) : QString();
}

void TestStoredNumbers::cleanup()
{
    mProject.reset();
    mLocal.reset();
    mProjectDir.reset();
}

void TestStoredNumbers::aPictureIsPublishedAtASizeTheProcessorMakes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("published");
    QTest::newRow("a size beyond an int asks for the longest side a JPEG holds")
        << "1e12;1e12"
        << "0-65500-harbour.png" << QSize(240, 160);
    QTest::newRow("a size beyond the longest side a JPEG holds asks for that side")
        << "100000;100000"
        << "0-65500-harbour.png" << QSize(240, 160);
    QTest::newRow("a negative width is one pixel wide") << "-5;100"
                                                        << "0-1-harbour.png" << QSize(1, 1);
    QTest::newRow("a picture shown one pixel wide keeps a pixel across") << "1;100"
                                                                         << "0-1-harbour.png" << QSize(1, 1);
    QTest::newRow("a picture shown as it is keeps its size") << "240;160"
                                                             << "0-240-harbour.png" << QSize(240, 160);
}

void TestStoredNumbers::aPictureIsPublishedAtASizeTheProcessorMakes()
{
    QFETCH(QString, stored);
    const QString site = publishWithPage([&stored](QString &text) {
        // The image's displayed picture on every screen.
        const QRegularExpression usage(QStringLiteral("<main_img_usages>.*?</main_img_usages>"),
                                       QRegularExpression::DotMatchesEverythingOption);
        const QString shown =
            QStringLiteral("<main_img_usages><type_img_usage>0</type_img_usage><src>%1</src>"
                           "<size>%2</size><dbl_density>0</dbl_density><jpeg>-1</jpeg>"
                           "</main_img_usages>")
                .arg(HARBOUR, stored);
        QVERIFY(text.contains(usage));
        text.replace(usage, shown);
    });
    QVERIFY2(!site.isEmpty(), "the publication failed");
    // The files of the sizes the first run published went with them.
    const QStringList pictures = publishedPictures(site);
    QFETCH(QString, name);
    QFETCH(QSize, published);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(QFileInfo(pictures.first()).fileName(), name);
    QCOMPARE(QImageReader(pictures.first()).size(), published);
}

void TestStoredNumbers::aStackingValueBeyondAnyPageKeepsTheComponentAbove_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("the largest int") << "2147483647";
    QTest::newRow("a number beyond an int") << "1e12";
}

// The page's own components stack from 50000 up: a stacking value far
// beyond any page's is published far above the layers' components, never
// below them as an overflowed sum would be.
void TestStoredNumbers::aStackingValueBeyondAnyPageKeepsTheComponentAbove()
{
    QFETCH(QString, stored);
    const QString site = publishWithPage([&stored](QString &text) {
        const QString z = QStringLiteral("<z>0</z>");
        QVERIFY(text.contains(z));
        text.replace(text.indexOf(z), z.size(), QStringLiteral("<z>%1</z>").arg(stored));
    });
    QVERIFY2(!site.isEmpty(), "the publication failed");
    const QString sheets = publishedStyleSheets(site);
    const QRegularExpression zIndex(QStringLiteral("z-index:(-?\\d+)"));
    qint64 highest = 0;
    for (auto it = zIndex.globalMatch(sheets); it.hasNext();) {
        const qint64 value = it.next().captured(1).toLongLong();
        QVERIFY2(value >= -1, qPrintable(QString::number(value)));
        QVERIFY2(value <= std::numeric_limits<int>::max(), qPrintable(QString::number(value)));
        highest = std::max(highest, value);
    }
    QVERIFY2(highest > 1000000, qPrintable(QString::number(highest)));
}

void TestStoredNumbers::aPositionTheProgramWroteIsSavedAsItWasRead_data()
{
    QTest::addColumn<QString>("geometry");
    QTest::newRow("a fractional centre")
        << "<pos>0.1;0.1</pos>\n        <size>100;50</size>\n        <rot>0</rot>";
    QTest::newRow("a fractional centre of a turned component")
        << "<pos>0.1;200.3</pos>\n        <size>100;80</size>\n        <rot>30</rot>";
}

// A position within what the program stores is read and saved again as it
// stands, to the last digit.
void TestStoredNumbers::aPositionTheProgramWroteIsSavedAsItWasRead()
{
    QFETCH(QString, geometry);
    mProjectDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir->path()));
    const QString file = projectFolder(*mProjectDir) + PAGE_FILE;
    QString text = QString::fromUtf8(fileContent(file));
    const QString stored =
        QStringLiteral("<pos>40;120</pos>\n        <size>120;80</size>\n        <rot>0</rot>");
    QVERIFY(text.contains(stored));
    text.replace(text.indexOf(stored), stored.size(), geometry);
    QVERIFY(writeFile(file, text.toUtf8()));
    mProject = loadProject(projectFolder(*mProjectDir));
    QVERIFY(mProject);
    for (BasePage *page : mProject->basePages())
        page->setModified();
    QString error;
    QVERIFY2(mProject->save(&error), qPrintable(error));
    const QString saved = QString::fromUtf8(fileContent(file));
    // Written again (a save gives the page a new update uid).
    QVERIFY(saved != text);
    QVERIFY(saved.contains(geometry));
}

APP_TEST_MAIN(TestStoredNumbers)
#include "tst_storednumbers.moc"
