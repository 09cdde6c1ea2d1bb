/*
 * Checks the row that names the top or bottom layer of the current page, for several pages and
 * layer lists and after a click. Each test builds a project with four layers, chooses the current
 * page through the shared page manager, then creates a row for kind 0 (top) or 1 (bottom) and
 * refreshes it. What the row shows is read from its child widgets, found by type or object name.
 * The click test also needs a timer set beforehand, as the click does not return while the chooser
 * is open.
 */
#include "Button.h"
#include "EditorPixel/AssociationLayerItemWidget.h"
#include "EditorTestMain.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Label.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "ShownToolTip.h"

#include <QTimer>

namespace {

// A loaded project whose homepage may use the layers "Top" (#f1c40f),
// "Top 2" (#3498db), both top layers, "Bottom", a bottom layer
// without colour, and a top layer named with markup (#2ecc71).
struct LayerFixture
{
    // The project is loaded first, since addLayer inserts its pages into it.
    LayerFixture()
    {
        project = loadProject(projectFolder(dir));
        ProjectProxyGlobal::instance()->setCurrentProject(project.get());
        page = project->homePage();
        addLayer(QStringLiteral("Top"), 0, QColor("#f1c40f"));
        addLayer(QStringLiteral("Top 2"), 0, QColor("#3498db"));
        addLayer(QStringLiteral("Bottom"), 1, QColor());
        addLayer(QStringLiteral("<h1>Top</h1> & <i>"), 0, QColor("#2ecc71"));
    }
    // The destructor body runs before the members are destroyed, so both singletons drop their
    // pointers while the project still exists.
    ~LayerFixture()
    {
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
        ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    }

    // Remembers the uid of the new page under its label. Labels must differ, as a second layer of
    // the same name would replace the first in the map.
    void addLayer(const QString &label, int kind, const QColor &color)
    {
        PageTemplateData layer;
        layer.setLabel(label);
        layer.setLayerKind(kind);
        layer.setLabelColor(color);
        layers.insert(label, project->insertPageFromXml(layer.toString())->uid());
    }

    // Replaces the page's whole list and keeps the order given, which matters because the row
    // shows the last layer of its kind.
    void useLayers(const QStringList &labels)
    {
        QStringList uids;
        for (const QString &label : labels)
            uids << layers.value(label);
        page->pageData()->setTemplateUuids(uids);
    }

    // Declared before the project and therefore destroyed after it: the folder outlives the
    // project loaded from it.
    QTemporaryDir dir;
    std::unique_ptr<Project> project;
    Page *page = nullptr;
    QMap<QString, QString> layers;
};

// Closes the chooser once it runs, so that its modal loop returns.
void closeChooserWhenShown()
{
    // A timer of 0 fires at the next pass of an event loop, here the one the chooser runs. It must
    // be started before the click and tries just once.
    QTimer::singleShot(0, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
}

} // namespace

// The layer association rows: the layer the current page uses, with its
// swatch, or the prompt to choose one.
class TestAssociationLayerItemWidget : public QObject
{
    Q_OBJECT

private slots:
    void refresh_data();
    void refresh();
    void clickOpensChooser_data();
    void clickOpensChooser();
};

void TestAssociationLayerItemWidget::refresh_data()
{
    // An empty swatch text means that no pixmap is expected. The bold column counts for the "page"
    // rows only.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("layers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("swatch");

    QTest::newRow("a template shown empties the top row")
        << 0 << "template" << QStringList{"Top"} << "" << false << "";
    QTest::newRow("a template shown empties the bottom row")
        << 1 << "template" << QStringList{"Bottom"} << "" << false << "";
    QTest::newRow("no current page empties the row")
        << 0 << "none" << QStringList{"Top"} << "" << false << "";
    QTest::newRow("a page without bottom layer prompts for one")
        << 1 << "page" << QStringList{"Top"} << "Select a bottom layer" << false << "";
    QTest::newRow("the masters are not the page's top layer")
        << 0 << "page" << QStringList{} << "Select a top layer" << false << "";
    QTest::newRow("the top layer with its swatch")
        << 0 << "page" << QStringList{"Top", "Bottom"} << "Top" << true << "#f1c40f";
    QTest::newRow("the last top layer of the page")
        << 0 << "page" << QStringList{"Top", "Bottom", "Top 2"} << "Top 2" << true << "#3498db";
    QTest::newRow("a layer without colour shows no swatch")
        << 1 << "page" << QStringList{"Top", "Bottom"} << "Bottom" << true << "";
    QTest::newRow("a layer named with markup shows its name as it stands")
        << 0 << "page" << QStringList{"<h1>Top</h1> & <i>"} << "<h1>Top</h1> & <i>" << true << "#2ecc71";
}

void TestAssociationLayerItemWidget::refresh()
{
    QFETCH(int, kind);
    QFETCH(QString, shown);
    QFETCH(QStringList, layers);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(QString, swatch);

    LayerFixture fixture;
    fixture.useLayers(layers);
    // The map is sorted by label, so its first value is the layer named with markup, "<" coming
    // before "B" and "T". It stands for a template being the current page.
    BasePage *current = shown == QLatin1String("page") ? fixture.page
                        : shown == QLatin1String("template")
                            ? fixture.project->findBasePage(fixture.layers.first())
                            : nullptr;
    ManagerCurrentPage::instance()->setCurrentPagePointer(current);
    AssociationLayerItemWidget row(nullptr, kind);

    row.refresh();

    auto *name = row.findChild<Label *>(QStringLiteral("name"));
    auto *color = row.findChild<Label *>(QStringLiteral("swatch"));
    QVERIFY(name && color);
    QCOMPARE(name->text(), text);
    // With plain text a label such as "<h1>Top</h1> & <i>" is displayed literally instead of being
    // rendered.
    QCOMPARE(name->textFormat(), Qt::PlainText);
    // The row itself is not shown in this test, so isVisible would be false in each case; isHidden
    // tells whether the button itself was hidden.
    QCOMPARE(row.findChild<Button *>()->isHidden(), shown != QLatin1String("page"));
    QCOMPARE(color->pixmap(Qt::ReturnByValue).isNull(), swatch.isEmpty());
    if (!swatch.isEmpty()) {
        const QImage image = color->pixmap(Qt::ReturnByValue).toImage();
        // The colour is read in the middle of the 16 x 16 swatch, away from its edges.
        QCOMPARE(image.size(), QSize(16, 16));
        QCOMPARE(image.pixelColor(8, 8).name(), swatch);
    }
    if (shown == QLatin1String("page")) {
        QCOMPARE(shownToolTip(name->toolTip()), text);
        QCOMPARE(name->font().bold(), bold);
        // Colour 34 goes with the bold name of a layer, colour 9 with the prompt to select one.
        QCOMPARE(name->palette().color(QPalette::WindowText), EditorUiStyle::color(bold ? 34 : 9));
    }
}

void TestAssociationLayerItemWidget::clickOpensChooser_data()
{
    QTest::addColumn<bool>("onName");

    QTest::newRow("a click on the name") << true;
    QTest::newRow("a click on the button") << false;
}

void TestAssociationLayerItemWidget::clickOpensChooser()
{
    QFETCH(bool, onName);

    LayerFixture fixture;
    ManagerCurrentPage::instance()->setCurrentPagePointer(fixture.page);
    AssociationLayerItemWidget row(nullptr, 0);
    // Refreshed before the page is given "Top", so the final check passes only if the click makes
    // the row refresh again.
    row.refresh();
    row.show();
    // The chooser changes the page's layers before it returns; the row then shows them.
    fixture.useLayers({QStringLiteral("Top")});
    closeChooserWhenShown();

    // Label and Button pointers have no common type for the conditional operator, so one side is
    // cast to QWidget.
    QWidget *target = onName ? static_cast<QWidget *>(row.findChild<Label *>(QStringLiteral("name")))
                             : row.findChild<Button *>();
    // Returns once the timer has closed the chooser, which is why the text can be compared right
    // after it.
    QTest::mouseClick(target, Qt::LeftButton);

    QCOMPARE(row.findChild<Label *>(QStringLiteral("name"))->text(), QStringLiteral("Top"));
}

EDITOR_TEST_MAIN(TestAssociationLayerItemWidget)
#include "tst_associationlayeritemwidget.moc"
