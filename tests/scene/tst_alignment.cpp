/*
 * Runs Handler::computeAlignment() on plain item descriptions, without a scene or a view. The data
 * functions supply rows of items and a mode, and the test of the same name is run once per row.
 * The item pressed first is the reference and stays in place; the others are moved to match one of
 * its edges or its centre. Accepted rows check the order and the new centres, refused rows check
 * that the call returns false and leaves no moves.
 */
#include "EditorPixel/ChangeDispositionComponentHandler.h"
#include "EditorTestMain.h"

#include <cmath>

using Handler = ChangeDispositionComponentHandler;

namespace {

// An item of the size centred at the position, pressed at the sequence.
Handler::AlignedItem alignedItem(const QString &uid, quint64 sequence, const QPointF &centre,
                                 const QSize &size, int rotation = 0)
{
    Handler::AlignedItem item;
    item.uid = uid;
    item.pressSequence = sequence;
    item.geometry.setPos(centre);
    item.geometry.setSize(size);
    item.geometry.setRotation(rotation);
    return item;
}

} // namespace

// QTest::addColumn() and QFETCH need the column type to be known to the meta-type system. The
// macro specialises a template, so it has to stand at global scope, outside the unnamed namespace,
// and before the first use of the type.
Q_DECLARE_METATYPE(QList<Handler::AlignedItem>)

class TestAlignment : public QObject
{
    Q_OBJECT

private slots:
    void alignment_data()
    {
        QTest::addColumn<QList<Handler::AlignedItem>>("items");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QList<QPointF>>("newPositions");

        // With centre and size, A spans x 80 to 120 and y 90 to 110. B is 100 wide and 60 high, so
        // its centre lies 50 or 30 away from the edge it is aligned by. For the top mode that
        // gives y = 90 + 30 = 120, for the right mode x = 120 - 50 = 70.
        const auto a = alignedItem("A", 1, QPointF(100, 100), QSize(40, 20));
        const auto b = alignedItem("B", 2, QPointF(300, 200), QSize(100, 60));
        // B is listed first although A was pressed first, so the expected order A, B proves that
        // the press sequence decides and not the list position.
        const QList<Handler::AlignedItem> ab{b, a};
        QTest::newRow("top") << ab << int(Handler::ALIGN_TOP) << QStringList{"A", "B"}
                             << QList<QPointF>{QPointF(300, 120)};
        QTest::newRow("bottom") << ab << int(Handler::ALIGN_BOTTOM) << QStringList{"A", "B"}
                                << QList<QPointF>{QPointF(300, 80)};
        QTest::newRow("left") << ab << int(Handler::ALIGN_LEFT) << QStringList{"A", "B"}
                              << QList<QPointF>{QPointF(130, 200)};
        QTest::newRow("right") << ab << int(Handler::ALIGN_RIGHT) << QStringList{"A", "B"}
                               << QList<QPointF>{QPointF(70, 200)};
        QTest::newRow("horizontally centred") << ab << int(Handler::ALIGN_HORZ_CENTERED)
                                              << QStringList{"A", "B"} << QList<QPointF>{QPointF(100, 200)};
        QTest::newRow("vertically centred") << ab << int(Handler::ALIGN_VERT_CENTERED)
                                            << QStringList{"A", "B"} << QList<QPointF>{QPointF(300, 100)};

        // Never pressed: the first selected is the reference, whatever the order of the list.
        const auto c = alignedItem("C", 0, QPointF(200, 300), QSize(20, 20));
        const auto d = alignedItem("D", 0, QPointF(400, 300), QSize(40, 40));
        // C starts at x = 190, so D with half width 20 goes to 210. In the next row D is the
        // reference with its left edge at 380, and C with half width 10 goes to 390.
        QTest::newRow("ties keep the selection order (C first)")
            << QList<Handler::AlignedItem>{c, d} << int(Handler::ALIGN_LEFT) << QStringList{"C", "D"}
            << QList<QPointF>{QPointF(210, 300)};
        QTest::newRow("ties keep the selection order (D first)")
            << QList<Handler::AlignedItem>{d, c} << int(Handler::ALIGN_LEFT) << QStringList{"D", "C"}
            << QList<QPointF>{QPointF(390, 300)};

        // A square turned by 45 degrees spans its diagonal.
        const auto turned = alignedItem("T", 5, QPointF(300, 300), QSize(100, 100), 45);
        // Half the diagonal of the 100 square is 50 * sqrt(2), about 70.71. Added to A's left edge
        // at 80, this puts the centre at about 150.71; the unrotated width would give 130.
        QTest::newRow("rotated item aligns by its bounding rectangle")
            << QList<Handler::AlignedItem>{a, turned} << int(Handler::ALIGN_LEFT) << QStringList{"A", "T"}
            << QList<QPointF>{QPointF(80 + 50 * std::sqrt(2.0), 300)};
        // E is as wide as A and has the same centre x, so both left edges are at 80. The item
        // still appears in the order, but no move is reported for it.
        QTest::newRow("already aligned: no move")
            << QList<Handler::AlignedItem>{a, alignedItem("E", 3, QPointF(100, 400), QSize(40, 10))}
            << int(Handler::ALIGN_LEFT) << QStringList{"A", "E"} << QList<QPointF>{};
    }

    void alignment()
    {
        QFETCH(QList<Handler::AlignedItem>, items);
        QFETCH(int, mode);
        QFETCH(QStringList, order);
        QFETCH(QList<QPointF>, newPositions);

        QList<Handler::AlignmentMove> moves;
        QStringList sorted;
        QVERIFY(Handler::computeAlignment(items, mode, QRectF(0, 0, 1000, 1000), &moves, &sorted));
        QCOMPARE(sorted, order);
        // Checked before the loop, because the loop indexes newPositions by the number of moves.
        QCOMPARE(moves.size(), newPositions.size());
        for (int i = 0; i < moves.size(); ++i) {
            // The reference at index 0 of the order has no move, so move i belongs to entry i + 1.
            // This holds only while a row moves all the other items or none of them.
            QCOMPARE(moves.at(i).uid, order.at(i + 1));
            // qFuzzyCompare() is relative and unsuitable for comparing with zero, so expected
            // coordinates in the rows should be non-zero.
            QVERIFY2(
                qFuzzyCompare(moves.at(i).newPos.x(), newPositions.at(i).x()) &&
                    qFuzzyCompare(moves.at(i).newPos.y(), newPositions.at(i).y()),
                qPrintable(QStringLiteral("%1,%2").arg(moves.at(i).newPos.x()).arg(moves.at(i).newPos.y())));
        }
    }

    void refused_data()
    {
        QTest::addColumn<QList<Handler::AlignedItem>>("items");
        QTest::addColumn<int>("mode");
        // A short item near the top aligned on the bottom of a tall one would go above the page.
        QTest::newRow("bottom alignment leaving the page top")
            << QList<Handler::AlignedItem>{alignedItem("tall", 1, QPointF(100, 60), QSize(40, 100)),
                                           alignedItem("short", 2, QPointF(300, 400), QSize(40, 300))}
            << int(Handler::ALIGN_BOTTOM);
        // A single item leaves nothing to align with the reference, which counts as a refusal and
        // not as an empty success.
        QTest::newRow("one item only")
            << QList<Handler::AlignedItem>{alignedItem("A", 1, QPointF(50, 50), QSize(10, 10))}
            << int(Handler::ALIGN_TOP);
    }

    void refused()
    {
        QFETCH(QList<Handler::AlignedItem>, items);
        QFETCH(int, mode);
        // Starts with a leftover entry, so the test fails if a refused call returns without
        // clearing the list.
        QList<Handler::AlignmentMove> moves{{QStringLiteral("stale"), QPointF(), QPointF()}};
        QVERIFY(!Handler::computeAlignment(items, mode, QRectF(0, 0, 1000, 1000), &moves));
        QVERIFY(moves.isEmpty());
    }
};

EDITOR_TEST_MAIN(TestAlignment)
#include "tst_alignment.moc"
