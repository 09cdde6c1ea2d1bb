/*
 * Pins the looks that EditorUiStyle and ButtonTvo give to the editor's widgets: colours by role
 * number, sizes and colours by button kind, limits for controls in the inspector, and separator
 * lines. Most tests are tables in which a number picks the case and the other columns hold the
 * exact result. A button takes its kind at construction, which already fixes its size; the styling
 * calls then fill the ButtonStyle that the tests read back. A change to a colour or size in the
 * style code therefore needs the matching row changed here.
 */
#include "EditorTestMain.h"
#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Inspector/InspectorEditor.h"

#include <QDialog>
#include <QSpinBox>

// The tests share no members: every widget is built inside the test that uses it, so they can run
// in any order or alone.
class TestEditorUiStyle : public QObject
{
    Q_OBJECT

private slots:
    void roleColours_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("scene background") << 0 << QColor("#2e2c2c");
        QTest::newRow("tool bar background") << 1 << QColor("#484646");
        QTest::newRow("white role") << 5 << QColor(Qt::white);
        // The alpha is 0.4 * 255 = 102, rounded the same way on both sides so that the comparison
        // is exact.
        QTest::newRow("translucent role") << 7 << QColor(0x4d, 0x4b, 0x4b, qRound(0.4 * 255));
        QTest::newRow("accent") << 19 << QColor("#e67e22");
        QTest::newRow("last role") << 34 << QColor("#ffffff");
        // Roles run up to 34, so 35 and -1 are the nearest numbers outside the table; both must
        // give an invalid colour and not some fallback.
        QTest::newRow("above the table") << 35 << QColor();
        QTest::newRow("negative") << -1 << QColor();
    }
    void roleColours()
    {
        QFETCH(int, role);
        QFETCH(QColor, colour);
        QCOMPARE(EditorUiStyle::color(role), colour);
        QCOMPARE(EditorUiStyle::color(role).isValid(), colour.isValid());
    }

    void standardColours()
    {
        const QList<QColor> colours = EditorUiStyle::standardColors();
        // Comes first because first() and last() must not be called on an empty list. Only the two
        // ends are compared, so a changed colour in between goes unnoticed.
        QCOMPARE(colours.size(), 12);
        QCOMPARE(colours.first(), QColor("#1abc9c"));
        QCOMPARE(colours.last(), QColor("#fdcb6e"));
    }

    void buttonKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("iconSize");
        QTest::newRow("main tool bar") << 1 << QSize(40, 40) << QSize(24, 24);
        QTest::newRow("logo") << 4 << QSize(50, 50) << QSize(25, 25);
        QTest::newRow("components popup") << 3 << QSize(50, 30) << QSize(40, 24);
        // A kind without a size of its own gets the same sizes as kind 3.
        QTest::newRow("other kind") << 9 << QSize(50, 30) << QSize(40, 24);
    }
    void buttonKinds()
    {
        QFETCH(int, kind);
        QFETCH(QSize, size);
        QFETCH(QSize, iconSize);
        ButtonTvo button(nullptr, kind);
        QCOMPARE(button.kind(), kind);
        // Equal minimum and maximum sizes mean that a layout can neither stretch nor shrink the
        // button.
        QCOMPARE(button.minimumSize(), size);
        QCOMPARE(button.maximumSize(), size);
        QCOMPARE(button.iconSize(), iconSize);
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    }

    void freeWidthKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("iconHeight");
        QTest::newRow("mini tool bar") << 5 << 50 << 40;
        QTest::newRow("form input buttons") << 6 << 25 << 20;
    }
    void freeWidthKinds()
    {
        QFETCH(int, kind);
        QFETCH(int, height);
        QFETCH(int, iconHeight);
        ButtonTvo button(nullptr, kind);
        QCOMPARE(button.minimumHeight(), height);
        QCOMPARE(button.maximumHeight(), height);
        // QWIDGETSIZE_MAX is Qt's default limit, so only the height is fixed and the width may
        // grow with the content.
        QCOMPARE(button.maximumWidth(), QWIDGETSIZE_MAX);
        QCOMPARE(button.iconSize().height(), iconHeight);
    }

    void toolbarPresets_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("border");
        // A default QColor in the border column expects an invalid colour, meaning that the preset
        // sets no border.
        QTest::newRow("main tool bar") << 1 << QColor("#bbbbbb") << QColor(Qt::transparent) << QColor();
        QTest::newRow("light button")
            << 2 << QColor(Qt::white) << QColor(192, 192, 192, qRound(0.6 * 255)) << QColor();
        QTest::newRow("logo keeps the common colours")
            << 4 << QColor(Qt::white) << QColor("#484646") << QColor();
        // The only row with a border colour. The text alpha is 0.8 * 255 = 204.
        QTest::newRow("mini tool bar")
            << 5 << QColor(255, 255, 255, qRound(0.8 * 255)) << QColor(Qt::transparent) << QColor("#989595");
        QTest::newRow("form input") << 6 << QColor(Qt::black) << QColor(Qt::lightGray) << QColor();
    }
    void toolbarPresets()
    {
        QFETCH(int, kind);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(QColor, border);
        ButtonTvo button(nullptr, kind);
        // The call gets no kind, so the preset has to come from the one the button was built with.
        EditorUiStyle::styleToolbarButton(&button, QStringLiteral(":/screen/bs_icons/md.png"));
        const ButtonStyle style = button.buttonStyle();
        QCOMPARE(style.textColor, text);
        QCOMPARE(style.backgroundColor, background);
        QCOMPARE(style.borderColor, border);
        // Only the presence of a pressed colour is checked, not its value.
        QCOMPARE(style.backgroundPressedColor.isValid(), true);
        QCOMPARE(style.iconPath(), QStringLiteral(":/screen/bs_icons/md.png"));
        QVERIFY(!button.icon().isNull());
    }

    void pixmapStyle()
    {
        ButtonTvo button(nullptr, 1);
        QPixmap pixmap(8, 8);
        // A new QPixmap holds undefined pixels until it is filled.
        pixmap.fill(Qt::red);
        button.setPixmapStyle(pixmap);
        QCOMPARE(button.buttonStyle().pixmap().size(), QSize(8, 8));
        // The same text colour as the kind 1 row of toolbarPresets, here without a call to
        // styleToolbarButton.
        QCOMPARE(button.buttonStyle().textColor, QColor("#bbbbbb"));
        QVERIFY(!button.icon().isNull());
    }

    void textToolbarButton()
    {
        Button button;
        // The data names the icon: "bold" becomes bold.png in the path below, so it must be set
        // before the styling call.
        button.setData(QStringLiteral("bold"));
        EditorUiStyle::styleTextToolbarButton(&button);
        QCOMPARE(button.buttonStyle().iconPath(), QStringLiteral(":/text_editor_toolbar/bold.png"));
        QCOMPARE(button.size(), QSize(25, 25));
        QCOMPARE(button.buttonStyle().backgroundPressedColor, QColor("#2e2c2c"));
    }

    void controlsInsideTheInspector_data()
    {
        QTest::addColumn<bool>("inDialog");
        QTest::addColumn<bool>("inside");
        QTest::newRow("control of the inspector") << false << true;
        QTest::newRow("control of a dialog opened from the inspector") << true << false;
    }
    void controlsInsideTheInspector()
    {
        QFETCH(bool, inDialog);
        QFETCH(bool, inside);
        InspectorEditor inspector(nullptr);
        // The dialog is a child of the inspector in both rows. In the dialog row a plain walk up
        // the parents would still reach the inspector, yet the control must count as outside.
        QDialog *dialog = new QDialog(&inspector);
        QWidget *holder = inDialog ? static_cast<QWidget *>(dialog) : new QWidget(&inspector);
        // The extra widget puts the control two levels below the holder, so looking at the direct
        // parent alone is not enough. The inspector on the stack deletes the whole tree.
        auto *control = new QSpinBox(new QWidget(holder));
        // Read before the styling, because outside the inspector the policy must come through
        // unchanged.
        const Qt::FocusPolicy focus = control->focusPolicy();
        QCOMPARE(EditorUiStyle::isInsideInspector(control), inside);
        EditorUiStyle::applyControlStyle(control);
        QCOMPARE(control->focusPolicy(), inside ? Qt::NoFocus : focus);
        // Inside, the width is held between 90 and 220; outside, Qt's defaults of 0 and
        // QWIDGETSIZE_MAX must remain.
        QCOMPARE(control->maximumWidth(), inside ? 220 : QWIDGETSIZE_MAX);
        QCOMPARE(control->minimumWidth(), inside ? 90 : 0);
        // The inspector does not count as being inside itself.
        QVERIFY(!EditorUiStyle::isInsideInspector(&inspector));
    }

    void separators_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("lineSize");
        QTest::newRow("vertical bar") << 1 << QSize(1, 30);
        QTest::newRow("horizontal line") << 2 << QSize(30, 1);
    }
    void separators()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, lineSize);
        QWidget parent;
        QWidget *separator = EditorUiStyle::separator(&parent, orientation);
        QCOMPARE(separator->parentWidget(), &parent);
        // The search is recursive, so a size of 1 means a single line widget at any depth below
        // the separator.
        const QList<QWidget *> lines = separator->findChildren<QWidget *>();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first()->minimumSize(), lineSize);
    }
};

EDITOR_TEST_MAIN(TestEditorUiStyle)
#include "tst_editoruistyle.moc"
