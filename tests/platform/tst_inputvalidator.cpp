/*
 * Types text key by key into a LineEdit that has a unit and a live validator, then checks what the
 * field shows and whether it accepts it. The decimal table also follows the number bound to the
 * field through ControlBinder, while the table of whole numbers follows the background colour. A
 * row's locale becomes the default before its field is built, because the decimal separator shown
 * and read depends on it. Refused text mostly stays visible, so the tables give what was typed and
 * what is shown in separate columns.
 */
#include "ControlBinder.h"
#include "InputValidator.h"
#include "LineEdit.h"
#include "WidgetTestMain.h"

#include <QLocale>
#include <QTest>
#include <QValidator>

// QTest calls cleanup after each row, a failed one included, so a French row cannot hand its
// locale on to the next.
class TestInputValidator : public QObject
{
    Q_OBJECT

private slots:
    // Each row sets the interface's locale it runs in.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void typedLimit_data();
    void typedLimit();
    void typedWholeNumber_data();
    void typedWholeNumber();
};

// The upload size limit's field: 0.5 to 500, two decimals, at most four
// characters, the unit "Mo" shown after it, bound to its number, as its tab
// builds it, in the C locale and in French.
void TestInputValidator::typedLimit_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("acceptable");
    QTest::addColumn<double>("stored"); // 0: the bound number stays as it was

    const QLocale c = QLocale::c();
    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("a decimal number inside the range is taken") << c << "2.5"
                                                                << "2.5" << true << 2.5;
    QTest::newRow("the lowest value is taken") << c << "0.5"
                                               << "0.5" << true << 0.5;
    QTest::newRow("the highest value is taken") << c << "500"
                                                << "500" << true << 500.0;
    // None of the steps "0", "0." and "0.4" reaches the lowest value of 0.5, so the bound number
    // is still 1.5 at the end.
    QTest::newRow("a number below the range stays unfinished, not taken") << c << "0.4"
                                                                          << "0.4" << false << 0.0;
    // On the way to 501 the field holds 5 and then 50, both inside the range. The bound number
    // must still be 1.5 at the end, not the 50 met in passing.
    QTest::newRow("a number above the range stays in sight, refused, the limit kept")
        << c << "501"
        << "501" << false << 0.0;
    // "1.25" already fills the four characters the field may hold, so the last 5 does not enter
    // and 1.25 stays accepted.
    QTest::newRow("a third decimal is refused") << c << "1.255"
                                                << "1.25" << true << 1.25;
    QTest::newRow("a decimal comma is taken as the point") << c << "2,5"
                                                           << "2.5" << true << 2.5;
    // Read as an exponent the text would be 100, and with the letter dropped it would be 12.
    // Neither may reach the bound number, nor may the 1 typed first.
    QTest::newRow("an exponent stays in sight, refused: never twelve") << c << "1e2"
                                                                       << "1e2" << false << 0.0;
    QTest::newRow("a lone dot is unfinished") << c << "."
                                              << "." << false << 0.0;
    QTest::newRow("in French, a decimal comma is taken") << french << "2,5"
                                                         << "2,5" << true << 2.5;
    QTest::newRow("in French, a decimal point is taken as the comma") << french << "2.5"
                                                                      << "2,5" << true << 2.5;
    // The point is turned into a comma as in the row above; the comma that follows is then a
    // second separator and makes the whole text refused.
    QTest::newRow("a second separator stays in sight, refused") << french << "2.5,"
                                                                << "2,5," << false << 0.0;
    QTest::newRow("in French, a third decimal is refused") << french << "1,255"
                                                           << "1,25" << true << 1.25;
    // The unit is part of the typed text only until it is complete: then the field drops it and
    // keeps the bare number.
    QTest::newRow("a number typed with the field's unit is taken, shown without it") << c << "2Mo"
                                                                                     << "2" << true << 2.0;
    QTest::newRow("a space may come before the unit") << c << "2 Mo"
                                                      << "2" << true << 2.0;
    QTest::newRow("the unit is read in any case") << french << "2MO"
                                                  << "2" << true << 2.0;
    QTest::newRow("another unit stays in sight, refused") << c << "2px"
                                                          << "2px" << false << 0.0;
    // The text must not be joined into 15, which would lie inside the range.
    QTest::newRow("a space between digits stays in sight, refused") << french << "1 5"
                                                                    << "1 5" << false << 0.0;
}

void TestInputValidator::typedLimit()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, acceptable);
    QFETCH(double, stored);
    // This comes before the field is built and bound, as the text the binding puts in it is
    // written with the locale's separator.
    QLocale::setDefault(locale);

    LineEdit edit;
    edit.setSuffixe(QStringLiteral("Mo"));
    // The limit counts the unit while it is being typed: "2 Mo" just fits in four characters.
    edit.setMaxLength(4);
    InputValidator::liveValidator(&edit, InputValidator::doubleValidator(0.5, 500, 2, &edit));
    // No row stores 1.5, so a number left alone can be told from one taken from the field.
    double limit = 1.5;
    ControlBinder::bind(&edit, &limit);
    QCOMPARE(edit.text(), locale == QLocale::c() ? QStringLiteral("1.5") : QStringLiteral("1,5"));
    // The binding has filled the field. Without clearing it, the keys would be added to "1.5"
    // instead of making a text of their own.
    edit.clear();
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(edit.hasAcceptableInput(), acceptable);
    // 0 can stand for "unchanged" because it lies below the range and could not be a stored value.
    QCOMPARE(limit, stored > 0 ? stored : 1.5);
}

// A field of whole numbers from 0 to 200 showing the unit "px" after it
// (the button margin's): a number typed with a decimal separator or a
// group separator stays in sight, refused, whatever the locale; it is
// never read as another number. Typed with the field's unit, it is taken.
void TestInputValidator::typedWholeNumber_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("acceptable");

    const QLocale c = QLocale::c();
    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("a whole number is taken") << c << "25"
                                             << "25" << true;
    // Losing the point would give 25, a valid number of this field, so the refusal has to leave
    // the text as typed.
    QTest::newRow("2.5 is refused in sight") << c << "2.5"
                                             << "2.5" << false;
    QTest::newRow("2,5 is refused in sight") << c << "2,5"
                                             << "2,5" << false;
    QTest::newRow("in French, 2,5 is refused in sight") << french << "2,5"
                                                        << "2,5" << false;
    QTest::newRow("in French, 2.5 is refused in sight") << french << "2.5"
                                                        << "2.5" << false;
    // Dropping the letter would likewise leave 25, which is accepted in the first row.
    QTest::newRow("a letter stays in sight, refused: never twenty-five") << c << "2a5"
                                                                         << "2a5" << false;
    QTest::newRow("1,000 is refused in sight: never a thousand") << c << "1,000"
                                                                 << "1,000" << false;
    // French groups digits with a space, so a lenient reading would find a thousand here.
    QTest::newRow("in French, 1 000 is refused in sight") << french << "1 000"
                                                          << "1 000" << false;
    QTest::newRow("the number typed with the field's unit is taken, shown without it") << c << "25px"
                                                                                       << "25" << true;
    QTest::newRow("in French, with a space before the unit") << french << "25 px"
                                                             << "25" << true;
}

void TestInputValidator::typedWholeNumber()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, acceptable);
    QLocale::setDefault(locale);

    LineEdit edit;
    edit.setSuffixe(QStringLiteral("px"));
    InputValidator::liveValidator(&edit, InputValidator::intValidator(0, 200, &edit));
    // The usual colour is taken from the field itself before any key, so the test does not depend
    // on the style or the desktop's palette.
    const QColor base = edit.palette().color(QPalette::Base);
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(edit.hasAcceptableInput(), acceptable);
    // Refused text turns the background into a light red: an alpha of 51 out of 255 is 20 %.
    QCOMPARE(edit.palette().color(QPalette::Base), acceptable ? base : QColor(255, 0, 0, 51));
    // Corrected, the field takes the number and shows it as before.
    edit.clear();
    // Goes on with the same field, so after a refused row this shows that the red goes away once
    // the text is valid again.
    QTest::keyClicks(&edit, QStringLiteral("25"));
    QVERIFY(edit.hasAcceptableInput());
    QCOMPARE(edit.palette().color(QPalette::Base), base);
}

WIDGET_TEST_MAIN(TestInputValidator)
#include "tst_inputvalidator.moc"
