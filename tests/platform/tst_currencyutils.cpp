/*
 * Checks that a price is written with two decimals, the decimal separator of the default locale
 * and the currency code after the value.
 */
#include "CurrencyUtils.h"
#include "TestMain.h"

// Prices as the user reads them.
class TestCurrencyUtils : public QObject
{
    Q_OBJECT

private slots:
    void formatPrice_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero with two decimals") << "C" << 0.0 << "EUR"
                                                << "0.00 EUR";
        QTest::newRow("rounded to the cent") << "C" << 0.999 << "USD"
                                             << "1.00 USD";
        QTest::newRow("decimal comma of a French locale") << "fr_FR" << 2.5 << "EUR"
                                                          << "2,50 EUR";
    }

    void formatPrice()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, iso);
        QFETCH(QString, expected);
        // A default-constructed QLocale copies the current default. It is put back before
        // QCOMPARE, which leaves the function on failure and would otherwise let this row's locale
        // leak into the following tests.
        const QLocale former;
        QLocale::setDefault(QLocale(locale));
        const QString price = CurrencyUtils::formatPrice(value, iso);
        QLocale::setDefault(former);
        QCOMPARE(price, expected);
    }
};

PLATFORM_TEST_MAIN(TestCurrencyUtils)

#include "tst_currencyutils.moc"
