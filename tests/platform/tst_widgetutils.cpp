#include "ShownToolTip.h"
#include "TestMain.h"
#include "WidgetUtils.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>

class TestWidgetUtils : public QObject
{
    Q_OBJECT

private slots:
    void roundedMaskCutsTheCorners()
    {
        QWidget widget;
        widget.resize(100, 60);
        WidgetUtils::createWidgetRoundedMask(&widget, 6);
        const QRegion mask = widget.mask();
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(!mask.contains(QPoint(99, 59)));
        QVERIFY(mask.contains(QPoint(50, 30)));
        QVERIFY(mask.contains(QPoint(50, 0)));
        QVERIFY(mask.contains(QPoint(0, 30)));
        QVERIFY(mask.boundingRect().width() >= 99);
    }

    void nullWidgetIsIgnored() { WidgetUtils::createWidgetRoundedMask(nullptr, 6); }

    void plainToolTipShowsTheTextAsItStands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("a plain name is given unchanged") << "Home & News <3" << true;
        QTest::newRow("a name that looks like markup") << "<h1>Big</h1> & <i>" << false;
        QTest::newRow("an entity stays as typed") << "<b>a&amp;b</b>" << false;
        QTest::newRow("lines and spaces are kept") << "<b>one</b>\n  two" << false;
    }

    void plainToolTipShowsTheTextAsItStands()
    {
        QFETCH(QString, text);
        QFETCH(bool, unchanged);
        const QString tip = WidgetUtils::plainToolTip(text);
        QCOMPARE(tip == text, unchanged);
        QCOMPARE(shownToolTip(tip), text);
    }

    void theEditUnderWayIsTakenAsAChangeOfFocusTakesIt_data()
    {
        QTest::addColumn<bool>("lineEdit");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a spin box that has the focus") << false << true << true;
        QTest::newRow("a line edit that has the focus") << true << true << true;
        QTest::newRow("a spin box of a window without the focus: its edit was taken when it lost it")
            << false << false << false;
    }

    // A spin box that takes its number at the end of the edit, and a line
    // edit, in a window: what is typed without Enter is taken, and the field
    // keeps the focus.
    void theEditUnderWayIsTakenAsAChangeOfFocusTakesIt()
    {
        QFETCH(bool, lineEdit);
        QFETCH(bool, focused);
        QFETCH(bool, taken);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *spinBox = new QSpinBox(&window);
        spinBox->setKeyboardTracking(false);
        auto *edit = new QLineEdit(&window);
        layout->addWidget(spinBox);
        layout->addWidget(edit);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window, TEST_WAIT_MS));
        QWidget *field = lineEdit ? static_cast<QWidget *>(edit) : spinBox;
        field->setFocus();
        QVERIFY(field->hasFocus());
        QSignalSpy numbers(spinBox, qOverload<int>(&QSpinBox::valueChanged));
        QSignalSpy ends(edit, &QLineEdit::editingFinished);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("44"));
        QCOMPARE(numbers.size(), 0);
        QWidget other;
        if (!focused) {
            // Another window holds the focus: typing went to the field before.
            other.show();
            QApplication::setActiveWindow(&other);
            QVERIFY(QTest::qWaitForWindowActive(&other, TEST_WAIT_MS));
            numbers.clear();
        }
        WidgetUtils::applyEditUnderWay(&window);
        QCOMPARE(lineEdit ? ends.size() : numbers.size(), taken ? 1 : 0);
        if (!lineEdit && taken)
            QCOMPARE(spinBox->value(), 44);
        QCOMPARE(field->hasFocus(), focused);
    }

    void noWindowIsIgnored() { WidgetUtils::applyEditUnderWay(nullptr); }
};

PLATFORM_TEST_MAIN(TestWidgetUtils)

#include "tst_widgetutils.moc"
