/*
 * Opens the preferences dialog with different shortcuts and presses OK with a sheet that either
 * agrees or refuses. The outcome is read from call counters in AnswerSheet and SavingWidget, from
 * the settings file on disk and from the message boxes requested. Settings live in a temporary
 * folder that the test object shares between its tests, and init() deletes the file before each
 * run.
 */
#include "ApplicationSettingsDialog.h"
#include "BaseSettingsSheet.h"
#include "ScriptedMessageBoxes.h"
#include "SettingsSheetValidationStatus.h"
#include "TestSettings.h"
#include "WidgetTestMain.h"

#include <QLabel>
#include <QTemporaryDir>

namespace {

// A sheet that accepts or refuses OK, counting the calls.
class AnswerSheet : public BaseSettingsSheet
{
public:
    AnswerSheet(const QString &title, bool accepts) : BaseSettingsSheet(title), mAccepts(accepts) {}
    // Only a refusal writes to status, giving the reason for the dialog to show.
    bool validAndSave(SettingsSheetValidationStatus *status) override
    {
        ++calls;
        if (!mAccepts)
            status->errorString = QStringLiteral("Say why");
        return mAccepts;
    }
    int calls = 0;

private:
    bool mAccepts;
};

} // namespace

// A preference widget that counts its saves.
class SavingWidget : public QWidget
{
    Q_OBJECT
public:
    int saves = 0;
public slots:
    // Being a slot, save() can be found by name through the meta-object; a plain QWidget pointer
    // offers no such method.
    void save() { ++saves; }
};

// The library's preferences dialog: its own two sheets, the sheet its
// shortcut names, and what OK stores and in which order.
class TestApplicationSettingsDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir mConfig;
    // Initialised from mConfig, which therefore has to be declared before it.
    TestSettings mSettings{mConfig.path()};

private slots:
    // Runs before every data row too, so a settings file found later was written by that row's OK.
    void init() { QFile::remove(UserApplicationSettings::settingsFilePath()); }

    void theShortcutNamesTheSheet_data()
    {
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("current");
        QTest::newRow("the preference sheet") << ApplicationSettingsDialog::SHEET_PREFERENCE << "Preferences";
        QTest::newRow("the about sheet") << ApplicationSettingsDialog::SHEET_ABOUT << "About";
        QTest::newRow("an unknown shortcut: the preference sheet") << "sheet_none"
                                                                   << "Preferences";
    }
    void theShortcutNamesTheSheet()
    {
        QFETCH(QString, shortcut);
        QFETCH(QString, current);
        ApplicationSettingsDialog dialog(nullptr, shortcut);
        QCOMPARE(dialog.currentSheet()->title(), current);
        QCOMPARE(dialog.sheets().size(), 2);
    }

    void okStoresEverySheetThenTheWidgetsThenTheSettings_data()
    {
        QTest::addColumn<bool>("accepts");
        QTest::newRow("every sheet accepts: widgets saved, settings written, dialog closed") << true;
        QTest::newRow("a sheet refuses: it is current, its reason shown, nothing saved") << false;
    }
    void okStoresEverySheetThenTheWidgetsThenTheSettings()
    {
        QFETCH(bool, accepts);
        // Has to exist before accept(), so that the box raised by a refusal ends up in requests.
        ScriptedMessageBoxes boxes;
        ApplicationSettingsDialog dialog(nullptr, ApplicationSettingsDialog::SHEET_PREFERENCE);
        auto *sheet = new AnswerSheet(QStringLiteral("Extra"), accepts);
        dialog.addSheet(sheet);
        auto *widget = new SavingWidget;
        dialog.addPreferenceWidget(widget);
        // A widget without save() is placed and left alone.
        dialog.addPreferenceWidget(new QLabel(QStringLiteral("Shown only")));
        // The first sheet is now the widget's parent and so deletes it.
        QCOMPARE(widget->parentWidget(), dialog.sheets().first());
        // A dialog never shown is invisible anyway, so without this the check for closing would
        // prove nothing.
        dialog.show();
        dialog.accept();
        // The sheet is asked once in either case. When it refuses, the row expects no save, no
        // file, a dialog still open on that sheet and one message box.
        QCOMPARE(sheet->calls, 1);
        QCOMPARE(widget->saves, accepts ? 1 : 0);
        QCOMPARE(QFileInfo::exists(UserApplicationSettings::settingsFilePath()), accepts);
        QCOMPARE(dialog.isVisible(), !accepts);
        QCOMPARE(dialog.currentSheet(), accepts ? dialog.sheets().first() : sheet);
        QCOMPARE(boxes.requests.size(), accepts ? 0 : 1);
    }
};

// The moc output is included after the classes because they use Q_OBJECT inside a .cpp file.
WIDGET_TEST_MAIN(TestApplicationSettingsDialog)
#include "tst_applicationsettingsdialog.moc"
