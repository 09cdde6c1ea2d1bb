#include "AppTestMain.h"
#include "DatasMultiPart/PageData.h"
#include "EditorPixel/DataMagneticGuide.h"
#include "EditorPixel/FlashInfoHandler.h"
#include "EditorPixel/FlashInfoItem.h"
#include "EditorPixel/InsertionContext.h"
#include "EditorPixel/View.h"

#include <QDomDocument>
#include <QGraphicsScene>
#include <QScrollBar>

namespace {

QStringList guideMemberNames(const QString &xml)
{
    QDomDocument document;
    document.setContent(xml);
    QStringList names;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

QList<FlashInfoItem *> flashItems(QGraphicsScene *scene)
{
    QList<FlashInfoItem *> found;
    for (QGraphicsItem *item : scene->items()) {
        if (auto *flash = dynamic_cast<FlashInfoItem *>(item))
            found << flash;
    }
    return found;
}

} // namespace

// Magnetic guide records and the scene's transient notice.
class TestMagneticGuide : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { FlashInfoHandler::instance()->setView(nullptr); }

    void keysAndDefaults()
    {
        DataMagneticGuide guide;
        QCOMPARE(guide.orientation(), 2);
        QCOMPARE(guide.guidePosition(), 50);
        QVERIFY(!guide.screen().isValid());
        QCOMPARE(guideMemberNames(guide.toString()),
                 QStringList({"locked", "uuid_group", "guide_label", "orientation", "guide_position",
                              "guide_screen"}));
        QVERIFY(guide.isPolyUse());
    }

    // A guide is kept among the page's placed items and comes back whole.
    void storedInPageDocument()
    {
        PageData page;
        auto *guide = new DataMagneticGuide();
        guide->setLabel(QStringLiteral("Header line"));
        guide->setOrientation(DataMagneticGuide::VERTICAL);
        guide->setGuidePosition(312);
        guide->setScreen(ScreenResponsive(QStringLiteral("960")));
        page.items().append(guide);
        PageData read;
        QVERIFY(read.fromString(page.toString()));
        QCOMPARE(read.items().size(), 1);
        auto *back = dynamic_cast<DataMagneticGuide *>(read.items().first());
        QVERIFY(back);
        QCOMPARE(back->getUID(), guide->getUID());
        QCOMPARE(back->label(), QStringLiteral("Header line"));
        QCOMPARE(back->orientation(), 1);
        QCOMPARE(back->guidePosition(), 312);
        QCOMPARE(back->screen(), ScreenResponsive(QStringLiteral("960")));
        QVERIFY(!back->responsiveData(ScreenKey(ScreenResponsive(QStringLiteral("960")))));

        DataMagneticGuide copy;
        copy.copy(*back);
        QCOMPARE(copy.toString(), back->toString());
    }

    void insertion_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("expected");
        QTest::newRow("click, horizontal: 30 below the visible top") << 2 << 2 << 430;
        QTest::newRow("click, vertical: 30 right of the page left when the view shows more") << 1 << 2 << 30;
        QTest::newRow("drop, horizontal: the cursor's y, truncated") << 2 << 3 << 777;
        QTest::newRow("drop, vertical: the cursor's x, truncated") << 1 << 3 << 250;
        QTest::newRow("paste keeps the stored position") << 2 << 1 << 120;
    }
    void insertion()
    {
        QFETCH(int, orientation);
        QFETCH(int, mode);
        QFETCH(int, expected);
        DataMagneticGuide guide;
        guide.setOrientation(orientation);
        guide.setGuidePosition(120);
        InsertionContext context(mode, nullptr, nullptr);
        context.setScreen(ScreenResponsive(QStringLiteral("320")));
        context.setVisibleArea(QRectF(-40.5, 400.7, 1000, 600));
        context.setCursorPos(QPointF(250.9, 777.6));
        guide.prepareInsertion(context);
        QCOMPARE(guide.guidePosition(), expected);
        QCOMPARE(guide.screen(), ScreenResponsive(QStringLiteral("320")));
    }

    void descriptorByOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("name");
        QTest::newRow("vertical") << 1 << ":/components/guide_vertical.png"
                                  << "Vertical magnetic guide";
        QTest::newRow("horizontal") << 2 << ":/components/guide_horizontal.png"
                                    << "Horizontal magnetic guide";
    }
    void descriptorByOrientation()
    {
        QFETCH(int, orientation);
        QFETCH(QString, icon);
        QFETCH(QString, name);
        DataMagneticGuide guide;
        guide.setOrientation(orientation);
        const ComponentDescriptor descriptor = guide.descriptor();
        QCOMPARE(descriptor.icon, icon);
        QCOMPARE(descriptor.name, name);
        QCOMPARE(descriptor.sheets.size(), 1);
        QCOMPARE(descriptor.sheets.first().icon, QStringLiteral(":/components/sheets/guide_rule.svg"));
        QVERIFY(descriptor.sheets.first().label.isEmpty());
    }

    void flashShowsOneNoticeAtTheTop()
    {
        View view(nullptr);
        view.resize(400, 300);
        QGraphicsScene *scene = view.scene();
        QVERIFY(scene);
        scene->setSceneRect(0, 0, 1000, 3000);
        view.verticalScrollBar()->setValue(500);
        FlashInfoHandler *handler = FlashInfoHandler::instance();
        handler->setView(&view);

        handler->flash(QStringLiteral("first"));
        handler->flash(QStringLiteral("Clicked element is on [MASTER]"));
        const QList<FlashInfoItem *> shown = flashItems(scene);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->text(), QStringLiteral("Clicked element is on [MASTER]"));
        QCOMPARE(shown.first()->pos(), QPointF(500, view.verticalScrollBar()->value() + 10));
        QCOMPARE(shown.first()->rect(), QRectF(-175, 0, 350, 90));
        QVERIFY(shown.first()->flags() & QGraphicsItem::ItemIgnoresTransformations);

        // The notice goes by itself after 2 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(flashItems(scene).isEmpty(), 4000);
    }

    void flashWithoutViewShowsNothing()
    {
        FlashInfoHandler::instance()->flash(QStringLiteral("nobody sees this"));
        View view(nullptr);
        FlashInfoHandler::instance()->setView(&view);
        QVERIFY(flashItems(view.scene()).isEmpty());
        FlashInfoHandler::instance()->flash(QStringLiteral("shown"));
        QCOMPARE(flashItems(view.scene()).size(), 1);
        // Setting the view again clears the notice.
        FlashInfoHandler::instance()->setView(&view);
        QVERIFY(flashItems(view.scene()).isEmpty());
    }
};

APP_TEST_MAIN(TestMagneticGuide)
#include "tst_magneticguide.moc"
