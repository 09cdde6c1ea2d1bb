/*
 * Checks the stored form and the defaults of the style records a form shares with its inputs. The
 * records are turned into XML, and two small stream readers pick out the names or the text of the
 * root's direct children. One test compares member order for each record class, one looks at a
 * newly built style, and one changes some values, writes them and reads them into a second object.
 * That last test also looks at values it did not change, to catch a setting that spills over to a
 * neighbour.
 */
#include "AppTestMain.h"
#include "ComponentItems/Forms/CommonFormStyleDatas.h"

#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace {

using RecordMaker = std::function<Serializable *()>;

// The names of the root's child elements, in document order.
QStringList memberKeys(const QString &xml)
{
    QStringList keys;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // The root is at depth 1, so its children are at 2 and anything deeper is passed over.
            // For a root with children b and d, where b contains c, the depths met are 1, 2, 3, 2
            // and the result is b, d.
            if (++depth == 2)
                keys << reader.name().toString();
        } else if (reader.isEndElement()) {
            // The reader reports an end for empty elements too, so each increase is matched by a
            // decrease.
            --depth;
        }
    }
    return keys;
}

// The text of the root's child element named key.
QString memberText(const QString &xml, const QString &key)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // The increment stands first in the condition so that it runs for each start element,
            // even when the name does not match. IncludeChildElements lets the text be read
            // through nested elements instead of raising an error.
            if (++depth == 2 && reader.name() == key)
                return reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    // A missing key gives a null string, which compares equal to empty text, so a caller cannot
    // tell the two apart.
    return QString();
}

} // namespace

// Qt's variant needs this to carry the function type through addColumn and QFETCH. The macro
// specialises a Qt template, so it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(RecordMaker)

// The look a second-generation form shares with its inputs: the members of
// each style record in their stored order, the defaults of a new form, and
// a changed style read back as written.
class TestFormStyles : public QObject
{
    Q_OBJECT

private slots:
    void membersAreStoredInOrder_data()
    {
        // A row stores a function and not a record, so each run builds a fresh one and nothing is
        // left over if a row is skipped.
        QTest::addColumn<RecordMaker>("make");
        QTest::addColumn<QStringList>("keys");
        const QStringList text = {"color_text", "text_props", "resp_FontSize"};
        QTest::newRow("common style: three styles then the radio groups")
            << RecordMaker([] { return new CommonFormStyleDatas; })
            << QStringList{"line_checkbox_styles", "line_edit_styles", "input_select_styles",
                           "group_radio_properties"};
        QTest::newRow("text inputs: colour, font, size")
            << RecordMaker([] { return new CommonForm_LineEdit_StyleDatas; }) << text;
        QTest::newRow("drop-down lists: the text inputs' members")
            << RecordMaker([] { return new CommonForm_Select_StyleDatas; }) << text;
        // The inherited text members must come first and the colours after them, hence the shared
        // list with the extra keys appended.
        QTest::newRow("check inputs: the text members, then the control colours")
            << RecordMaker([] { return new CommonForm_Check_StyleDatas; })
            << text + QStringList{"custom_colors", "col_main", "col_secondary", "col_bg"};
        QTest::newRow("radio group: its mail label")
            << RecordMaker([] { return new FormRadioGroupProperty; }) << QStringList{"mail_label"};
    }

    void membersAreStoredInOrder()
    {
        QFETCH(RecordMaker, make);
        QFETCH(QStringList, keys);
        // The maker returns a bare pointer, so the test takes ownership at once and the record is
        // freed even when the comparison fails.
        std::unique_ptr<Serializable> record(make());
        QCOMPARE(memberKeys(record->toString()), keys);
    }

    void aNewFormHasTheDefaultLook()
    {
        CommonFormStyleDatas styles;
        const CommonForm_Check_StyleDatas &check = styles.checkStyle();
        QVERIFY(check.hasCustomColors());
        QCOMPARE(check.mainColor().color(), QColor(QStringLiteral("#3978fc")));
        QCOMPARE(check.secondaryColor().color(), QColor(QStringLiteral("#3778fc")));
        QCOMPARE(check.backgroundColor().color(), QColor(QStringLiteral("#ffffff")));
        // The check and select styles convert to pointers to the line edit style because they
        // derive from it, which lets one loop check all three. The pointers refer into styles and
        // are valid only while it lives.
        const QList<const CommonForm_LineEdit_StyleDatas *> textStyles = {&check, &styles.lineEditStyle(),
                                                                          &styles.selectStyle()};
        for (const CommonForm_LineEdit_StyleDatas *style : textStyles) {
            QCOMPARE(style->textColor().color(), QColor(Qt::black));
            QCOMPARE(style->textStyle().fontFamily(), QStringLiteral("Arial"));
            QCOMPARE(style->textStyle().weight(), 400);
            QCOMPARE(style->textStyle().align(), int(SimpleTextStyleProperty::Align::Center));
            QVERIFY(!style->fontSize().isResponsive());
        }
        QVERIFY(styles.radioGroups().isEmpty());
        // This fixes the stored form of the flag as the digit 1, which the getter alone would not
        // show.
        QCOMPARE(memberText(styles.checkStyle().toString(), QStringLiteral("custom_colors")),
                 QStringLiteral("1"));
    }

    void aChangedLookReadsBackAsWritten()
    {
        CommonFormStyleDatas styles;
        // Values are changed in just some places, so that the checks after reading can tell a
        // changed member from one that must keep its default.
        styles.checkStyle().setCustomColors(false);
        styles.checkStyle().mainColor() = WColorRGBA(QColor(10, 20, 30));
        styles.lineEditStyle().textColor() = WColorRGBA(QColor(200, 0, 0));
        styles.lineEditStyle().fontSize().setResponsive(true);
        styles.lineEditStyle().fontSize().setComputedValue(21, QStringLiteral("320"));
        styles.selectStyle().textStyle().setFontFamily(QStringLiteral("Verdana"));
        // The first group keeps its empty label on purpose: an entry with nothing in it must not
        // be lost in writing, or the second group would move to index 0.
        styles.radioGroups().append(FormRadioGroupProperty());
        FormRadioGroupProperty group;
        group.setMailLabel(QStringLiteral("Colour"));
        styles.radioGroups().append(group);

        CommonFormStyleDatas read;
        QVERIFY(read.fromString(styles.toString()));
        QVERIFY(!read.checkStyle().hasCustomColors());
        QCOMPARE(read.checkStyle().mainColor().color(), QColor(10, 20, 30));
        // Only the main colour was changed, so the secondary one must still be the default after
        // reading.
        QCOMPARE(read.checkStyle().secondaryColor().color(), QColor(QStringLiteral("#3778fc")));
        QCOMPARE(read.lineEditStyle().textColor().color(), QColor(200, 0, 0));
        QVERIFY(read.lineEditStyle().fontSize().isResponsive());
        QCOMPARE(read.lineEditStyle().fontSize().computedValue(QStringLiteral("320"), 0), 21);
        QCOMPARE(read.selectStyle().textStyle().fontFamily(), QStringLiteral("Verdana"));
        // Verdana was set on the select style alone. Arial here shows that the two styles, though
        // they store the same member names, are kept apart.
        QCOMPARE(read.lineEditStyle().textStyle().fontFamily(), QStringLiteral("Arial"));
        QCOMPARE(read.radioGroups().size(), 2);
        QCOMPARE(read.radioGroups().at(0).mailLabel(), QString());
        QCOMPARE(read.radioGroups().at(1).mailLabel(), QStringLiteral("Colour"));
    }
};

APP_TEST_MAIN(TestFormStyles)
#include "tst_formstyles.moc"
