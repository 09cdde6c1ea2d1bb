/*
 * Qt Test cases for two list widgets: one offers sets of work formats, the other shows screens
 * with check boxes from which virtual screen records are read. The tests fill a list from settings
 * or screens, change rows as a user would, and read back row texts, selection and records. Small
 * helpers turn rows and records into strings, so a whole list can be compared at once. The project
 * data is built by hand, and no project is opened.
 */
#include "EditorTestMain.h"
#include "ProjectGui/Screens/ListScreenMix.h"
#include "ProjectGui/Screens/ListWidgetVirtualScreens.h"
#include "ScreenLists.h"

namespace {

QStringList rowTexts(const QListWidget &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

// "target<source" per record.
QStringList recordTexts(const QList<VirtualScreenSettings> &records)
{
    QStringList texts;
    for (const VirtualScreenSettings &record : records)
        texts.append(record.screenTarget().key() + QLatin1Char('<') + record.screenSource().key());
    return texts;
}

// Matches the width with both brackets, so 320 finds "(320px)" but not a row that merely says
// "Source=320px". It returns null when no row fits, and the callers use the result unchecked, so
// they must ask for a width that the list has.
QListWidgetItem *rowOfWidth(const QListWidget &list, int width)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text().contains(QStringLiteral("(%1px)").arg(width)))
            return list.item(i);
    }
    return nullptr;
}

// The custom widths are given as text and turned into screens; the default leaves that list empty
// for cases that use named formats.
WorkScreensSettings settingsOf(const QStringList &formats, const QStringList &custom = {})
{
    WorkScreensSettings settings;
    settings.setFormats(formats);
    settings.setCustomScreens(screensOf(custom));
    return settings;
}

// The rows of the grid mode, which only the developer mode reaches.
class GridScreenMix : public ListScreenMix
{
public:
    // The base constructor has already made the classic rows, so they are cleared before the grid
    // rows are built.
    explicit GridScreenMix(QWidget *parent) : ListScreenMix(parent)
    {
        clear();
        buildRows(false, true);
    }
};

} // namespace

class TestScreenSettingsWidgets : public QObject
{
    Q_OBJECT

private slots:
    void formatRowsOfTheClassicMode()
    {
        QWidget host;
        ListScreenMix list(&host);
        QCOMPARE(rowTexts(list),
                 (QStringList{"1 format ( 1024px )", "2 formats (Recommended) ( 1024px, 320px )",
                              "3 formats ( 1024px, 768px, 320px )", ""}));
        // Each row keeps its choice under Qt::UserRole: a list of format names for the preset
        // rows, the single word custom for the last one. The last row has no text until fill()
        // writes it.
        QCOMPARE(list.item(1)->data(Qt::UserRole).toStringList(), (QStringList{"lg", "xs"}));
        QCOMPARE(list.item(3)->data(Qt::UserRole).toString(), QStringLiteral("custom"));
        // The icon's proportion follows the longest preset: three formats give 3 to 1 here, and
        // four give 4 to 1 in the grid mode.
        QCOMPARE(list.iconSize().width(), 3 * list.iconSize().height());
        QVERIFY(!list.item(0)->icon().isNull());
        QVERIFY(!list.item(3)->icon().isNull());
    }

    void formatRowsOfTheGridMode()
    {
        QWidget host;
        GridScreenMix list(&host);
        // Grid rows name the devices instead of pixel widths, and there is neither a one-format
        // row nor a custom row.
        QCOMPARE(rowTexts(list), (QStringList{"2 formats (Recommended) ( Laptop, Mobile S )",
                                              "3 formats ( Laptop, Tablet, Mobile S )",
                                              "4 format(s) ( Laptop, Tablet landing, Tablet, Mobile S )"}));
        QCOMPARE(list.iconSize().width(), 4 * list.iconSize().height());
    }

    void fillSelectsTheMatchingRow_data()
    {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QStringList>("custom");
        QTest::addColumn<bool>("customRowCurrent");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<QString>("customText");
        // The row stores lg, xs while the settings say xs, lg, so the order must not matter for
        // the match. The custom row shows 1152px when the settings hold no custom screens.
        QTest::newRow("formats compare as sets")
            << QStringList{"xs", "lg"} << QStringList{} << false << 1 << QStringList{"1024", "320"}
            << "Custom working formats ( 1152px )";
        QTest::newRow("custom formats select the custom row")
            << QStringList{"custom"} << QStringList{"1440", "375"} << false << 3 << QStringList{"1440", "375"}
            << "Custom working formats ( 1440px, 375px )";
        // The format lg alone would match row 0, but a custom row that is already current must
        // stay. The selected screen is then 1152 and not 1024.
        QTest::newRow("custom row current stays selected")
            << QStringList{"lg"} << QStringList{} << true << 3 << QStringList{"1152"}
            << "Custom working formats ( 1152px )";
        // No row consists of md alone, so row 0 is taken, and the selected screens follow that row
        // (1024) rather than the settings.
        QTest::newRow("no matching row takes the first")
            << QStringList{"md"} << QStringList{} << false << 0 << QStringList{"1024"}
            << "Custom working formats ( 1152px )";
    }
    void fillSelectsTheMatchingRow()
    {
        QFETCH(QStringList, formats);
        QFETCH(QStringList, custom);
        QFETCH(bool, customRowCurrent);
        QFETCH(int, row);
        QFETCH(QStringList, screens);
        QFETCH(QString, customText);
        QWidget host;
        ListScreenMix list(&host);
        // Done before the spy exists, so this selection is not counted among the changes.
        if (customRowCurrent)
            list.setCurrentRow(3);
        QSignalSpy changes(&list, &ListScreenMix::checkedItemsChanged);
        const WorkScreensSettings settings = settingsOf(formats, custom);
        list.fill(settings);
        QCOMPARE(list.currentRow(), row);
        QVERIFY(list.item(row)->isSelected());
        QCOMPARE(list.item(3)->text(), customText);
        // The settings are passed in again because the custom row takes its screens from them, as
        // with 1440 and 375.
        QCOMPARE(keysOf(list.selectedScreens(settings)), screens);
        // With the custom row already current, fill() leaves the selection where it was, so no
        // signal is required in that case.
        QVERIFY(changes.count() > 0 || customRowCurrent);
    }

    // A new list has rows but no current one, and it must answer with empty lists instead of
    // falling back to the first row as fill() does.
    void nothingSelectedGivesNothing()
    {
        QWidget host;
        ListScreenMix list(&host);
        QVERIFY(list.selectedFormats().isEmpty());
        QVERIFY(list.selectedScreens(settingsOf({"lg"})).isEmpty());
    }

    void virtualRowsOfWorkScreens()
    {
        ListWidgetVirtualScreens list(nullptr);
        list.setVirtualScreens({VirtualScreenSettings(ScreenResponsive("1920"), ScreenResponsive()),
                                VirtualScreenSettings(ScreenResponsive("425"), ScreenResponsive("1024"))});
        list.setWorkScreens({ScreenResponsive("1024"), ScreenResponsive("320")});
        // The 11 rows include the work screens, which are shown although they cannot be changed.
        QCOMPARE(list.count(), 11);
        for (int i = 0; i < list.count(); ++i) {
            const QListWidgetItem *row = list.item(i);
            const bool work = row->text().contains("(1024px)") || row->text().contains("(320px)");
            const bool chosen = row->text().contains("(1920px)") || row->text().contains("(425px)");
            // Work screens are checked but disabled, so the user cannot uncheck them. Chosen
            // virtual screens are checked and enabled, and the remaining rows are enabled and
            // unchecked.
            QCOMPARE(bool(row->flags() & Qt::ItemIsEnabled), !work);
            QVERIFY(!(row->flags() & Qt::ItemIsSelectable));
            QVERIFY(row->flags() & Qt::ItemIsUserCheckable);
            QCOMPARE(row->checkState(), work || chosen ? Qt::Checked : Qt::Unchecked);
        }
        QCOMPARE(rowTexts(list).first(), QStringLiteral("Mobile S (320px)"));
        // The work screens 1024 and 320 are checked too, yet give no record. The records follow
        // the rows from narrow to wide, so 425 comes before 1920 although it was stored second;
        // 1920 has no stored source, hence nothing after the sign.
        QCOMPARE(recordTexts(list.checkedVirtualScreens()), (QStringList{"425<1024", "1920<"}));
        QCOMPARE(recordTexts(list.virtualScreens()), (QStringList{"425<1024", "1920<"}));
    }

    void detailsNameSourceAndScale_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("source"); // the stored source's key
        QTest::addColumn<QString>("text");
        // The scale is the row's width divided by the source's, with two decimals: 1920 / 1024 =
        // 1.875, shown as 1.88.
        QTest::newRow("wider virtual screen") << 1920 << ""
                                              << "Laptop XXL (1920px) Source=1024px (scaling : 1.88)";
        // The work screens are 1024 and 320. The width 375 is 55 away from 320 and 649 away from
        // 1024, so 320 is the source, and 375 / 320 gives 1.17.
        QTest::newRow("mobile from the narrow work screen")
            << 375 << ""
            << "Mobile M (375px) Source=320px (scaling : 1.17)";
        QTest::newRow("narrower than its source") << 960 << ""
                                                  << "Tablet landing (960px) Source=1024px (scaling : 0.94)";
        QTest::newRow("a work screen has no details") << 1024 << ""
                                                      << "Laptop (1024px)";
        // The stored 320 is kept although 1024 is nearer, because it is one of the work screens:
        // 1920 / 320 = 6.00.
        QTest::newRow("a stored source among the work screens is named")
            << 1920 << "320"
            << "Laptop XXL (1920px) Source=320px (scaling : 6.00)";
        // The stored 960 is not among the work screens, so the nearest of them replaces it: 1440 /
        // 1024 gives 1.41.
        QTest::newRow("a stored source that is no work screen gives the nearest")
            << 1440 << "960"
            << "Laptop L (1440px) Source=1024px (scaling : 1.41)";
    }
    void detailsNameSourceAndScale()
    {
        QFETCH(int, width);
        QFETCH(QString, source);
        QFETCH(QString, text);
        ListWidgetVirtualScreens list(nullptr);
        list.setShowDetails(true);
        // An empty source cell means that no record is stored, which leaves the choice of source
        // to the list.
        if (!source.isEmpty())
            list.setVirtualScreens(
                {VirtualScreenSettings(ScreenResponsive(QString::number(width)), ScreenResponsive(source))});
        list.setWorkScreens({ScreenResponsive("1024"), ScreenResponsive("320")});
        QCOMPARE(rowOfWidth(list, width)->text(), text);
    }

    void checkingFollowsTheRows()
    {
        ListWidgetVirtualScreens list(nullptr);
        list.setVirtualScreens({VirtualScreenSettings(ScreenResponsive("1920"), ScreenResponsive()),
                                VirtualScreenSettings(ScreenResponsive("425"), ScreenResponsive("1024"))});
        list.setWorkScreens({ScreenResponsive("1024")});
        rowOfWidth(list, 425)->setCheckState(Qt::Unchecked);
        QCOMPARE(recordTexts(list.virtualScreens()), QStringList{"1920<"});
        // Checking the row again must bring back the source 1024, so unchecking may not discard
        // it. The row 2560 had no record before and gets one without a source.
        rowOfWidth(list, 425)->setCheckState(Qt::Checked);
        rowOfWidth(list, 2560)->setCheckState(Qt::Checked);
        QCOMPARE(recordTexts(list.virtualScreens()), (QStringList{"425<1024", "1920<", "2560<"}));
        QCOMPARE(recordTexts(list.checkedVirtualScreens()), recordTexts(list.virtualScreens()));
    }

    void unreadableRowLeftOut()
    {
        ListWidgetVirtualScreens list(nullptr);
        list.setWorkScreens({ScreenResponsive("1024")});
        QListWidgetItem *row = rowOfWidth(list, 1920);
        // The row's record is kept as text under Qt::UserRole and read back from there, so
        // overwriting it makes this row unreadable.
        row->setData(Qt::UserRole, QStringLiteral("not a record <"));
        // The row is checked, so only its unreadable text can explain why 1920 is absent below.
        // The row for 768 shows that the other records still come through.
        row->setCheckState(Qt::Checked);
        rowOfWidth(list, 768)->setCheckState(Qt::Checked);
        QCOMPARE(recordTexts(list.checkedVirtualScreens()), QStringList{"768<"});
    }
};

EDITOR_TEST_MAIN(TestScreenSettingsWidgets)
#include "tst_screensettingswidgets.moc"
