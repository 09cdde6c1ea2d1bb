/*
 * Checks the cookie banner sheet against a real open project: a test puts values into the
 * project's banner, texts or palette, opens the settings dialog over them, acts on the widgets and
 * compares the project after OK or Cancel. The project is opened once and shared, so what a test
 * stores is still there for the next one, and tests set the values they depend on. init() puts the
 * current language back to French, which decides whose texts the sheet shows and writes.
 */
#include "ColorPickerButton.h"
#include "Controls/ColorPickerPalette.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "NextModalDialog.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "ScopedInterfaceCatalogue.h"
#include "SettingsProject/ConfidentialityProjectSheet.h"
#include "SettingsProject/SettingsProjectDialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Asked anew at each call, so it is valid from initTestCase() until cleanupTestCase() closes the
// project.
Project *project()
{
    return ProjectProxyGlobal::currentProject();
}

// Gives a reference into the project, so assigning to it or calling its setters changes the
// project itself and not a copy.
CookieBannerSettings &banner()
{
    return project()->projectData().cookieBanner();
}

// Also a reference into the project; the texts it holds are kept by language code.
ProjectLocalizedMessages &texts()
{
    return project()->projectData().localizedMessages();
}

// Logs the name when nothing matches, because a null pointer alone would not tell which widget is
// missing.
template<class Widget> Widget *child(QWidget *sheet, const char *name)
{
    auto *found = sheet->findChild<Widget *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

// Opens the settings dialog on the project as the tool bar does, lets the
// test act on the banner's sheet, then presses OK or Cancel.
void runSheet(bool ok, const std::function<void(ConfidentialityProjectSheet *)> &act)
{
    // The dialog is built but not run as a modal loop; accept() and reject() are called on it
    // directly, so no handler has to be armed for it.
    SettingsProjectDialog dialog(nullptr, project());
    ConfidentialityProjectSheet *sheet = dialog.findChild<ConfidentialityProjectSheet *>();
    QVERIFY(sheet);
    QCOMPARE(sheet->title(), QStringLiteral("RGPD and Confidentiality"));
    // A failed check inside the act returns from the act alone. The failure is recorded, and the
    // dialog is still closed below.
    act(sheet);
    if (ok)
        dialog.accept();
    else
        dialog.reject();
    QCOMPARE(dialog.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
}

} // namespace

// The cookie banner's sheet of the project settings dialog: what it shows of
// the project's banner and texts, and what OK and Cancel keep.
class TestConfidentialitySheet : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    // The tests work on a copy of the fixture project, so the stored data of the repository stays
    // unchanged.
    QTemporaryDir mProjectDir;

private slots:
    void initTestCase();
    // Runs before the members are destroyed, so the project is closed while its temporary folder
    // still exists.
    void cleanupTestCase() { ProjectProxyGlobal::instance()->closeProject(); }
    // Needed because onlyTheEditedLanguagesTextsAreWritten leaves the current language at English.
    void init() { LanguageManager::instance()->changeLanguage(QStringLiteral("fr")); }
    void aNewProjectShowsTheDefaultColours();
    void aPositionOutOfRangeIsStoredAsBottom();
    void onlyTheEditedLanguagesTextsAreWritten();
    void uncheckingKeepsEverythingElse();
    void cancelKeepsEverything();
    void thePositionsAndLayoutsReadAsText();
    void theSwatchesReachTheProjectOnOkOnly_data();
    void theSwatchesReachTheProjectOnOkOnly();
};

void TestConfidentialitySheet::initTestCase()
{
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir.path()));
    QString error;
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(mProjectDir), &error),
             qPrintable(error));
    QVERIFY(project());
}

void TestConfidentialitySheet::aNewProjectShowsTheDefaultColours()
{
    // A default-built banner stands for that of a new project and replaces whatever an earlier
    // test stored.
    CookieBannerSettings fresh;
    banner() = fresh;
    runSheet(false, [](ConfidentialityProjectSheet *sheet) {
        QStringList colours;
        for (ColorPickerButton *button : sheet->findChildren<ColorPickerButton *>())
            colours << button->color().name();
        // The colours are compared in the order in which findChildren meets the buttons, so moving
        // a button in the sheet can change this list.
        QCOMPARE(colours, QStringList({"#000000", "#ffffff", "#f1d600", "#000000"}));
        QVERIFY(!child<QGroupBox>(sheet, "gb_display_banner")->isChecked());
    });
}

void TestConfidentialitySheet::aPositionOutOfRangeIsStoredAsBottom()
{
    // 9 matches no item, so the box falls back to its first one, and OK stores that as 1: stored
    // positions count from 1, while the box's indexes count from 0. Layout 3 is valid, being the
    // third item, and must come through unchanged.
    banner().setPosition(9);
    banner().setLayout(3);
    runSheet(true, [](ConfidentialityProjectSheet *sheet) {
        auto *position = child<QComboBox>(sheet, "cb_position");
        QCOMPARE(position->currentIndex(), 0);
        QCOMPARE(position->currentText(), QStringLiteral("Bottom"));
        // No catalogue is loaded here, so the source text shows; thePositionsAndLayoutsReadAsText
        // loads one and expects "Edgeless".
        QCOMPARE(child<QComboBox>(sheet, "cb_layout")->currentText(), QStringLiteral("EdgeLess"));
    });
    QCOMPARE(banner().position(), 1);
    QCOMPARE(banner().layout(), 3);
}

void TestConfidentialitySheet::onlyTheEditedLanguagesTextsAreWritten()
{
    // The sheet is opened in French. The English warning is there to prove that OK leaves it
    // alone, and the French button label is emptied so that its placeholder can show.
    texts().labelMainWarning().setPlainText("en", "We use cookies");
    texts().labelButton().setPlainText("fr", QString());
    runSheet(true, [](ConfidentialityProjectSheet *sheet) {
        auto *message = child<QPlainTextEdit>(sheet, "edit_cookie_warning");
        // The French text is empty, and the sheet says so: it does not fill the field with the
        // English one, it offers a placeholder instead.
        QCOMPARE(message->toPlainText(), QString());
        QVERIFY(!message->placeholderText().isEmpty());
        QVERIFY(!child<QLineEdit>(sheet, "edit_button_label")->placeholderText().isEmpty());
        message->setPlainText("Nous utilisons des cookies");
        child<QLineEdit>(sheet, "edit_button_label")->setText("D'accord");
    });
    QCOMPARE(texts().labelMainWarning().toPlainText("fr"), QStringLiteral("Nous utilisons des cookies"));
    QCOMPARE(texts().labelMainWarning().toPlainText("en"), QStringLiteral("We use cookies"));
    QCOMPARE(texts().labelButton().toPlainText("fr"), QStringLiteral("D'accord"));
    // Still empty: the French label was not copied to the other language.
    QCOMPARE(texts().labelButton().toPlainText("en"), QString());

    // Changed before the next dialog is built, so that the new sheet opens on the English texts.
    LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
    runSheet(false, [](ConfidentialityProjectSheet *sheet) {
        QCOMPARE(child<QPlainTextEdit>(sheet, "edit_cookie_warning")->toPlainText(),
                 QStringLiteral("We use cookies"));
        auto *button = child<QLineEdit>(sheet, "edit_button_label");
        // The default text appears as a placeholder only. The field itself is empty, so the
        // default is not mistaken for a text the user typed.
        QCOMPARE(button->text(), QString());
        // The English catalogue's text of the site message.
        QCOMPARE(button->placeholderText(), QStringLiteral("I understand"));
    });
}

void TestConfidentialitySheet::uncheckingKeepsEverythingElse()
{
    // Gives the banner chosen values, so that a reset to the defaults on OK would be noticed.
    banner().setEnabled(true);
    banner().setPosition(4);
    banner().setLayout(2);
    banner().colorButton() = QColor(Qt::red);
    const QString linkBefore = banner().link().toString();
    runSheet(true, [](ConfidentialityProjectSheet *sheet) {
        auto *box = child<QGroupBox>(sheet, "gb_display_banner");
        QVERIFY(box->isChecked());
        box->setChecked(false);
        // Unchecking a checkable group box disables the widgets in it. OK must still keep the
        // values they hold, which the comparisons below check.
        QVERIFY(!child<QComboBox>(sheet, "cb_position")->isEnabled());
    });
    QVERIFY(!banner().isEnabled());
    QCOMPARE(banner().position(), 4);
    QCOMPARE(banner().layout(), 2);
    QCOMPARE(banner().colorButton(), QColor(Qt::red));
    QCOMPARE(banner().link().toString(), linkBefore);
}

void TestConfidentialitySheet::cancelKeepsEverything()
{
    banner().setEnabled(true);
    banner().setPosition(2);
    // Whole-object texts are compared, so a change in a field that this test does not touch would
    // show as well.
    const QString bannerBefore = banner().toString();
    const QString textsBefore = texts().toString();
    runSheet(false, [](ConfidentialityProjectSheet *sheet) {
        child<QGroupBox>(sheet, "gb_display_banner")->setChecked(false);
        // Index 4 is the fifth position, different from the stored 2, so the edit is a real change
        // that Cancel has to drop.
        child<QComboBox>(sheet, "cb_position")->setCurrentIndex(4);
        child<QPlainTextEdit>(sheet, "edit_cookie_warning")->setPlainText("changed");
    });
    QCOMPARE(banner().toString(), bannerBefore);
    QCOMPARE(texts().toString(), textsBefore);
}

// The user reads words, not the stored names of the positions and layouts.
void TestConfidentialitySheet::thePositionsAndLayoutsReadAsText()
{
    // Loaded before the dialog is built, so that the items are created with the catalogue's texts.
    ScopedInterfaceCatalogue catalogue;
    QVERIFY(catalogue.isLoaded());
    QStringList positions;
    QStringList layouts;
    SettingsProjectDialog dialog(nullptr, project());
    auto *sheet = dialog.findChild<ConfidentialityProjectSheet *>();
    auto *position = child<QComboBox>(sheet, "cb_position");
    for (int i = 0; i < position->count(); ++i)
        positions << position->itemText(i);
    auto *layout = child<QComboBox>(sheet, "cb_layout");
    for (int i = 0; i < layout->count(); ++i)
        layouts << layout->itemText(i);
    dialog.reject();
    // The order is part of what is checked, since the project stores a number and not a text:
    // "Bottom" is position 1, and "Edgeless" is layout 3.
    QCOMPARE(positions, (QStringList{"Bottom", "Top", "Top, pushing the page down", "Floating, bottom left",
                                     "Floating, bottom right"}));
    QCOMPARE(layouts, (QStringList{"Block", "Classic", "Edgeless"}));
}

void TestConfidentialitySheet::theSwatchesReachTheProjectOnOkOnly_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK: the project keeps the new swatch") << true;
    QTest::newRow("Cancel: the project's swatches unchanged") << false;
}

// A swatch added in a colour chooser of the dialog is the project's only
// once the dialog is accepted.
void TestConfidentialitySheet::theSwatchesReachTheProjectOnOkOnly()
{
    QFETCH(bool, ok);
    // The options are static and shared by all colour buttons of the process, so they are kept
    // here and put back at the end for the tests that follow.
    const ColorPickerButton::GlobalOptions former = ColorPickerButton::mColorPickerGlobalOptions;
    installColorPickerPalette();
    // Starts with red in the first slot; the chooser then adds blue in the second, index 1.
    CustomPaletteDatas start;
    start.setColors({QColor(Qt::red)});
    project()->projectData().customPalette() = start;
    QList<QColor> during;
    runSheet(ok, [&](ConfidentialityProjectSheet *sheet) {
        // Armed before the click, which opens the chooser as a modal dialog. Custom colours belong
        // to QColorDialog as a whole and not to one chooser, so the swatch remains although the
        // chooser itself is rejected.
        onNextModalDialog<QColorDialog>([](QColorDialog *chooser) {
            QColorDialog::setCustomColor(1, QColor(Qt::blue));
            chooser->reject();
        });
        sheet->findChildren<ColorPickerButton *>().first()->click();
        // Read after the chooser has closed but while the settings dialog is still open: the
        // project must still hold red alone.
        during = project()->projectData().customPalette().colors();
    });
    const QList<QColor> after = project()->projectData().customPalette().colors();
    // Put back before the comparisons, because a failing QCOMPARE returns at once and would skip
    // it.
    ColorPickerButton::mColorPickerGlobalOptions = former;
    QCOMPARE(during, QList<QColor>{QColor(Qt::red)});
    // After OK the palette is red and blue, after Cancel red alone.
    QCOMPARE(after, ok ? (QList<QColor>{QColor(Qt::red), QColor(Qt::blue)}) : QList<QColor>{QColor(Qt::red)});
}

EDITOR_TEST_MAIN(TestConfidentialitySheet)
#include "tst_confidentialitysheet.moc"
