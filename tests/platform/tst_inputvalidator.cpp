#include "ControlBinder.h"
#include "InputValidator.h"
#include "LineEdit.h"
#include "WidgetTestMain.h"

#include <QLocale>
#include <QTest>
#include <QValidator>

class TestInputValidator : public QObject
{
    Q_OBJECT

private slots:
    // Each row sets the interface's locale it runs in.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void typedLimit_data();
    void typedLimit();
};

// The upload size limit's field: 0.5 to 500, two decimals, at most four
// characters, bound to its number, as its tab builds it, in the C locale
// and in French.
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
    QTest::newRow("a number below the range stays unfinished") << c << "0.4"
                                                               << "0.4" << false << 0.4;
    QTest::newRow("a digit taking the number above the range is refused") << c << "501"
                                                                          << "50" << true << 50.0;
    QTest::newRow("a third decimal is refused") << c << "1.255"
                                                << "1.25" << true << 1.25;
    QTest::newRow("a comma is no decimal separator") << c << "2,5"
                                                     << "25" << true << 25.0;
    QTest::newRow("letters are refused") << c << "1e2"
                                         << "12" << true << 12.0;
    QTest::newRow("a lone dot is unfinished") << c << "."
                                              << "." << false << 0.0;
    QTest::newRow("in French, a decimal comma is taken") << french << "2,5"
                                                         << "2,5" << true << 2.5;
    QTest::newRow("in French, a dot is no decimal separator") << french << "2.5"
                                                              << "25" << true << 25.0;
    QTest::newRow("in French, a third decimal is refused") << french << "1,255"
                                                           << "1,25" << true << 1.25;
}

void TestInputValidator::typedLimit()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, acceptable);
    QFETCH(double, stored);
    QLocale::setDefault(locale);

    LineEdit edit;
    edit.setMaxLength(4);
    InputValidator::liveValidator(&edit, InputValidator::doubleValidator(0.5, 500, 2, &edit));
    double limit = 1.5;
    ControlBinder::bind(&edit, &limit);
    QCOMPARE(edit.text(), locale == QLocale::c() ? QStringLiteral("1.5") : QStringLiteral("1,5"));
    edit.clear();
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(edit.hasAcceptableInput(), acceptable);
    QCOMPARE(limit, stored > 0 ? stored : 1.5);
}

WIDGET_TEST_MAIN(TestInputValidator)
#include "tst_inputvalidator.moc"
