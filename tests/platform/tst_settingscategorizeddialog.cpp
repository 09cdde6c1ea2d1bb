/*
 * Drives a dialog of settings sheets with scripted sheets, to check how OK validates them and how
 * their notices appear in its list. OK asks the sheets in the order they were added and stops at
 * the first refusal, which becomes the current sheet; its reason, if there is one, is shown in a
 * message box. Notices take the other way: a sheet signals that its settings changed, and the
 * dialog's list then shows what the sheet answers. Message boxes are captured by
 * ScriptedMessageBoxes, so their requests can be counted.
 */
#include "BaseSettingsSheet.h"
#include "CategoryNotice.h"
#include "ScriptedMessageBoxes.h"
#include "SettingsCategorizedDialog.h"
#include "SettingsSheetCheckInfos.h"
#include "SettingsSheetValidationStatus.h"
#include "WidgetTestMain.h"

#include <QLabel>
#include <QListWidget>

namespace {

// A sheet that refuses OK while told to, with the given reason, and gives
// a notice while its setting is on.
class ScriptedSheet : public BaseSettingsSheet
{
public:
    explicit ScriptedSheet(const QString &title) : BaseSettingsSheet(title) {}

    // Counts its calls, so that the tests can tell which sheets an OK reached. The reason may be
    // empty: the sheet then refuses without a text.
    bool validAndSave(SettingsSheetValidationStatus *status) override
    {
        ++validations;
        if (refusing)
            status->errorString = reason;
        return !refusing;
    }
    // Returning false means no notice, and infos is then left untouched.
    bool checkInformationSettings(SettingsSheetCheckInfos *infos) override
    {
        if (!settingOn)
            return false;
        infos->setText(QStringLiteral("Setting on"));
        infos->setCustomColorSubtitle(2);
        return true;
    }
    void switchSetting(bool on)
    {
        // The flag is set before the signal, since whoever reacts to it asks the sheet again at
        // once.
        settingOn = on;
        emit settingsChanged();
    }

    bool refusing = false;
    QString reason;
    bool settingOn = false;
    int validations = 0;
};

// A dialog that closes once every sheet accepted.
class ValidatingDialog : public SettingsCategorizedDialog
{
public:
    // Without the call to the base class the dialog stays open, which is how a refusal is seen.
    void accept() override
    {
        if (validateSheets())
            SettingsCategorizedDialog::accept();
    }
};

} // namespace

// The dialog of settings sheets: validation of the sheets in order on OK,
// and the sheets' notices in its list.
class TestSettingsCategorizedDialog : public QObject
{
    Q_OBJECT

private slots:
    void aSheetRefusingWithoutReasonOnlyBecomesCurrent();
    void twoRefusingSheetsAreShownOneOkAfterTheOther();
    void noticesFollowTheSheetsChanges();
};

void TestSettingsCategorizedDialog::aSheetRefusingWithoutReasonOnlyBecomesCurrent()
{
    ScriptedMessageBoxes boxes;
    ValidatingDialog dialog;
    auto *first = new ScriptedSheet(QStringLiteral("First"));
    auto *second = new ScriptedSheet(QStringLiteral("Second"));
    dialog.addSheet(first);
    dialog.addSheet(second);
    // The reason is left empty, so the sheet must come to the front without a message box.
    second->refusing = true;
    dialog.show();
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.currentSheet(), second);
    QVERIFY(boxes.requests.isEmpty());
}

void TestSettingsCategorizedDialog::twoRefusingSheetsAreShownOneOkAfterTheOther()
{
    ScriptedMessageBoxes boxes;
    ValidatingDialog dialog;
    auto *first = new ScriptedSheet(QStringLiteral("First"));
    auto *second = new ScriptedSheet(QStringLiteral("Second"));
    auto *third = new ScriptedSheet(QStringLiteral("Third"));
    for (ScriptedSheet *sheet : {first, second, third})
        dialog.addSheet(sheet);
    second->refusing = true;
    second->reason = QStringLiteral("Second refuses");
    third->refusing = true;
    third->reason = QStringLiteral("Third refuses");
    dialog.show();

    dialog.accept();
    QCOMPARE(dialog.currentSheet(), second);
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.last().text, QStringLiteral("Second refuses"));
    // Validation stopped at the second sheet; the third was not even asked.
    QCOMPARE(third->validations, 0);

    second->refusing = false;
    dialog.accept();
    QCOMPARE(dialog.currentSheet(), third);
    QCOMPARE(boxes.requests.size(), 2);
    QCOMPARE(boxes.requests.last().text, QStringLiteral("Third refuses"));
    // Every OK starts again from the first sheet.
    QCOMPARE(first->validations, 2);

    third->refusing = false;
    dialog.accept();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // One validation for each of the three OKs, the two refused ones included.
    QCOMPARE(first->validations, 3);
}

void TestSettingsCategorizedDialog::noticesFollowTheSheetsChanges()
{
    ValidatingDialog dialog;
    auto *first = new ScriptedSheet(QStringLiteral("First"));
    auto *second = new ScriptedSheet(QStringLiteral("Second"));
    // Set directly, without the signal, before the sheet is added: the notice must already be read
    // when the dialog takes the sheet.
    second->settingOn = true;
    dialog.addSheet(first);
    dialog.addSheet(second);
    QCOMPARE(categoryNotice(&dialog, 0), QString());
    QCOMPARE(categoryNotice(&dialog, 1), QStringLiteral("Setting on"));
    // The two sheets swap their states, so a notice has to appear as well as to vanish.
    first->switchSetting(true);
    second->switchSetting(false);
    QCOMPARE(categoryNotice(&dialog, 0), QStringLiteral("Setting on"));
    QCOMPARE(categoryNotice(&dialog, 1), QString());
}

WIDGET_TEST_MAIN(TestSettingsCategorizedDialog)
#include "tst_settingscategorizeddialog.moc"
