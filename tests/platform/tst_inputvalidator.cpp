#include "InputValidator.h"
#include "LineEdit.h"
#include "WidgetTestMain.h"

#include <QTest>
#include <QValidator>

class TestInputValidator : public QObject
{
    Q_OBJECT

private slots:
    void typedLimit_data();
    void typedLimit();
};

// The upload size limit's field: 0.5 to 500, two decimals, at most four
// characters, as its tab builds it.
void TestInputValidator::typedLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("a decimal number inside the range is taken") << "2.5"
                                                                << "2.5" << true;
    QTest::newRow("the lowest value is taken") << "0.5"
                                               << "0.5" << true;
    QTest::newRow("the highest value is taken") << "500"
                                                << "500" << true;
    QTest::newRow("a number below the range stays unfinished") << "0.4"
                                                               << "0.4" << false;
    QTest::newRow("a digit taking the number above the range is refused") << "501"
                                                                          << "50" << true;
    QTest::newRow("a third decimal is refused") << "1.255"
                                                << "1.25" << true;
    QTest::newRow("a comma is no decimal separator") << "2,5"
                                                     << "25" << true;
    QTest::newRow("letters are refused") << "1e2"
                                         << "12" << true;
    QTest::newRow("a lone dot is unfinished") << "."
                                              << "." << false;
}

void TestInputValidator::typedLimit()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, acceptable);

    LineEdit edit;
    edit.setMaxLength(4);
    InputValidator::liveValidator(&edit, InputValidator::doubleValidator(0.5, 500, 2, &edit));
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(edit.hasAcceptableInput(), acceptable);
}

WIDGET_TEST_MAIN(TestInputValidator)
#include "tst_inputvalidator.moc"
