/*
 * Tests the colour button, the chooser it opens and the hexadecimal field inside that chooser. The
 * chooser is modal, so each test first registers with onNextModalDialog() what to do in it, then
 * opens it, and checks the results once it has closed. The palette options and QColorDialog's
 * custom colours are shared by the whole process; tests that change the options hold a
 * GlobalOptionsGuard.
 */
#include "ColorCtrlFrame.h"
#include "ColorPickerButton.h"
#include "NextModalDialog.h"
#include "WidgetTestMain.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

// Restores the process-wide options and the chooser's swatches after a test.
class GlobalOptionsGuard
{
public:
    // Copies the options and turns every swatch white, giving the palette tests a known start. The
    // destructor puts back the options only. Declared first in a test, the guard is destroyed
    // last, and the restored options drop the lambdas that refer to the test's local variables.
    GlobalOptionsGuard() : mSaved(ColorPickerButton::mColorPickerGlobalOptions)
    {
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, Qt::white);
    }
    ~GlobalOptionsGuard() { ColorPickerButton::mColorPickerGlobalOptions = mSaved; }

private:
    ColorPickerButton::GlobalOptions mSaved;
};

} // namespace

// The colour button and its chooser: the colour chosen, the alpha channel,
// the hexadecimal field and the custom palette.
class TestColorPickerButton : public QObject
{
    Q_OBJECT

private slots:
    // The chooser keeps its swatches in the user settings: those of the
    // test run's own folder.
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           testUserFolder().filePath(QStringLiteral("qt")));
    }
    void hexadecimalText_data();
    void hexadecimalText();
    void hexadecimalFieldAnnouncesTypedColours();
    void chosenColourIsShownThenAnnounced();
    void cancelledChooserChangesNothing();
    void chooserOffersAlphaByFlag_data();
    void chooserOffersAlphaByFlag();
    void hexadecimalFieldSetsTheChooserColour();
    void paletteFillsTheSwatches();
    void newSwatchesGoToTheSetter();
    void unchangedSwatchesAreNotStored();
    void paletteOffLeavesTheSwatches();
};

void TestColorPickerButton::hexadecimalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("six digits") << QStringLiteral("#12ab34") << QColor(0x12, 0xab, 0x34);
    QTest::newRow("without the hash") << QStringLiteral("12AB34") << QColor(0x12, 0xab, 0x34);
    // Each digit is doubled: f, 0, a become ff, 00, aa.
    QTest::newRow("three digits") << QStringLiteral("#f0a") << QColor(0xff, 0x00, 0xaa);
    // The alpha is the last pair here, whereas Qt's own eight-digit form puts it first. So 80 at
    // the end means an alpha of 128.
    QTest::newRow("eight digits carry the alpha last")
        << QStringLiteral("#12ab3480") << QColor(0x12, 0xab, 0x34, 0x80);
    QTest::newRow("blanks around are ignored") << QStringLiteral(" #000000 ") << QColor(Qt::black);
    // One wrong character makes the whole text invalid, and the result is an invalid QColor, not a
    // partial one.
    QTest::newRow("no hexadecimal digits") << QStringLiteral("#12ag34") << QColor();
    QTest::newRow("five digits") << QStringLiteral("#12345") << QColor();
    QTest::newRow("empty") << QString() << QColor();
}

void TestColorPickerButton::hexadecimalText()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QCOMPARE(ColorCtrlFrame::hexaToColor(text), color);
    // Valid colours must also survive the way to text and back, alpha included. An invalid colour
    // has no text to return from.
    if (color.isValid())
        QCOMPARE(ColorCtrlFrame::hexaToColor(ColorCtrlFrame::colorToHexa(color)), color);
}

void TestColorPickerButton::hexadecimalFieldAnnouncesTypedColours()
{
    ColorCtrlFrame field;
    field.setColor(QColor(Qt::red));
    QCOMPARE(field.lineEdit()->text(), QStringLiteral("#ff0000"));
    QSignalSpy edited(&field, &ColorCtrlFrame::colorEdited);
    field.lineEdit()->setText(QStringLiteral("nonsense"));
    // setText() does not emit editingFinished(), so the signal is emitted by hand to stand for the
    // user leaving the field.
    emit field.lineEdit()->editingFinished();
    QCOMPARE(edited.count(), 0);
    // Text that cannot be read leaves the last valid colour in place and announces nothing.
    QCOMPARE(field.color(), QColor(Qt::red));
    field.lineEdit()->setText(QStringLiteral("#00ff0080"));
    emit field.lineEdit()->editingFinished();
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.first().first().value<QColor>(), QColor(0, 255, 0, 0x80));
    // Two alpha digits appear because the colour is not opaque; opaque red above gave only six.
    QCOMPARE(ColorCtrlFrame::colorToHexa(field.color()), QStringLiteral("#00ff0080"));
}

void TestColorPickerButton::chosenColourIsShownThenAnnounced()
{
    ColorPickerButton button(QColor(Qt::white), true);
    QStringList events;
    connect(&button, &ColorPickerButton::colorSelected, this, [&](const QColor &color) {
        events << QStringLiteral("colorSelected ") + color.name(QColor::HexArgb);
    });
    // Reads the colour from the button, not from the signal, which shows that the new colour is
    // already in place when modified is emitted.
    connect(&button, &ColorPickerButton::modified, this,
            [&] { events << QStringLiteral("modified ") + button.color().name(QColor::HexArgb); });
    // Registered before the click, because the click returns only after the chooser has closed.
    onNextModalDialog<QColorDialog>([](QColorDialog *dialog) {
        dialog->setCurrentColor(QColor(10, 20, 30, 40));
        dialog->accept();
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    // In hexadecimal 10, 20, 30 are 0a, 14, 1e and the alpha 40 is 28, which HexArgb writes first:
    // #280a141e. The list also fixes the order of the two signals.
    QCOMPARE(events, QStringList({"colorSelected #280a141e", "modified #280a141e"}));
    QCOMPARE(button.color(), QColor(10, 20, 30, 40));
}

void TestColorPickerButton::cancelledChooserChangesNothing()
{
    ColorPickerButton button(QColor(Qt::blue), true);
    QSignalSpy modified(&button, &ColorPickerButton::modified);
    onNextModalDialog<QColorDialog>([](QColorDialog *dialog) {
        // A different colour is picked before the cancel, so a button that took over the current
        // colour regardless would be noticed.
        dialog->setCurrentColor(QColor(Qt::red));
        dialog->reject();
    });
    button.openChooser();
    QCOMPARE(modified.count(), 0);
    QCOMPARE(button.color(), QColor(Qt::blue));
}

void TestColorPickerButton::chooserOffersAlphaByFlag_data()
{
    QTest::addColumn<bool>("withAlpha");
    QTest::newRow("with alpha") << true;
    QTest::newRow("without alpha") << false;
}

void TestColorPickerButton::chooserOffersAlphaByFlag()
{
    QFETCH(bool, withAlpha);
    ColorPickerButton button(QColor(), withAlpha);
    // Starts as the opposite of the expected value, so the test fails if the chooser never opens.
    bool shown = !withAlpha;
    onNextModalDialog<QColorDialog>([&shown](QColorDialog *dialog) {
        shown = dialog->testOption(QColorDialog::ShowAlphaChannel);
        dialog->reject();
    });
    button.openChooser();
    QCOMPARE(shown, withAlpha);
}

void TestColorPickerButton::hexadecimalFieldSetsTheChooserColour()
{
    ColorPickerButton button(QColor(Qt::white), true);
    QString shownFirst;
    onNextModalDialog<QColorDialog>([&shownFirst](QColorDialog *dialog) {
        auto *field = dialog->findChild<ColorCtrlFrame *>();
        // Closing the chooser here keeps the test from hanging when the field is not found;
        // shownFirst then stays empty and the comparison fails.
        if (!field) {
            dialog->reject();
            return;
        }
        shownFirst = field->lineEdit()->text();
        field->lineEdit()->setText(QStringLiteral("#33669980"));
        // The typed colour has to reach the chooser at this signal, since accept() follows at once
        // and takes the chooser's current colour.
        emit field->lineEdit()->editingFinished();
        dialog->accept();
    });
    button.openChooser();
    QCOMPARE(shownFirst, QStringLiteral("#ffffff"));
    QCOMPARE(button.color(), QColor(0x33, 0x66, 0x99, 0x80));
}

void TestColorPickerButton::paletteFillsTheSwatches()
{
    GlobalOptionsGuard guard;
    ColorPickerButton::GlobalOptions &options = ColorPickerButton::mColorPickerGlobalOptions;
    options.useCustomPalette = true;
    options.paletteGetter = [] {
        CustomPaletteDatas palette;
        palette.setColors({QColor(Qt::red), QColor(Qt::green)});
        return palette;
    };
    options.paletteSetter = nullptr;
    ColorPickerButton button;
    QList<QColor> swatches;
    onNextModalDialog<QColorDialog>([&swatches](QColorDialog *dialog) {
        // Read while the chooser is open, so the palette must have been loaded by then. It has two
        // colours, and the third swatch keeps the white set by the guard.
        swatches = {QColorDialog::customColor(0), QColorDialog::customColor(1), QColorDialog::customColor(2)};
        dialog->reject();
    });
    button.openChooser();
    QCOMPARE(swatches, QList<QColor>({QColor(Qt::red), QColor(Qt::green), QColor(Qt::white)}));
}

void TestColorPickerButton::newSwatchesGoToTheSetter()
{
    GlobalOptionsGuard guard;
    ColorPickerButton::GlobalOptions &options = ColorPickerButton::mColorPickerGlobalOptions;
    options.useCustomPalette = true;
    options.paletteGetter = [] {
        CustomPaletteDatas palette;
        palette.setColors({QColor(Qt::red), QColor(Qt::green)});
        return palette;
    };
    // One entry for each call of the setter, so a single comparison checks both the number of
    // calls and the colours.
    QList<QList<QColor>> stored;
    options.paletteSetter = [&stored](const CustomPaletteDatas &palette) {
        stored.append(palette.colors());
    };
    ColorPickerButton button;
    onNextModalDialog<QColorDialog>([](QColorDialog *dialog) {
        // Index 2 is the first swatch after the two palette colours. The chooser is then
        // cancelled, yet the palette is stored: cancelling gives up the colour choice, not the
        // swatches.
        QColorDialog::setCustomColor(2, QColor(Qt::blue));
        dialog->reject();
    });
    button.openChooser();
    // The stored palette ends at the blue swatch; the white ones after it are not part of it.
    QCOMPARE(stored, QList<QList<QColor>>({{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}}));
}

void TestColorPickerButton::unchangedSwatchesAreNotStored()
{
    GlobalOptionsGuard guard;
    ColorPickerButton::GlobalOptions &options = ColorPickerButton::mColorPickerGlobalOptions;
    options.useCustomPalette = true;
    options.paletteGetter = [] {
        CustomPaletteDatas palette;
        palette.setColors({QColor(Qt::red)});
        return palette;
    };
    int stored = 0;
    options.paletteSetter = [&stored](const CustomPaletteDatas &) {
        ++stored;
    };
    ColorPickerButton button;
    // The chooser is accepted, so it is a changed swatch, not OK, that leads to storing.
    onNextModalDialog<QColorDialog>([](QColorDialog *dialog) { dialog->accept(); });
    button.openChooser();
    QCOMPARE(stored, 0);
}

void TestColorPickerButton::paletteOffLeavesTheSwatches()
{
    GlobalOptionsGuard guard;
    ColorPickerButton::GlobalOptions &options = ColorPickerButton::mColorPickerGlobalOptions;
    options.useCustomPalette = false;
    // Getter and setter share one counter, so zero at the end proves that neither was called.
    int calls = 0;
    options.paletteGetter = [&calls] {
        ++calls;
        return CustomPaletteDatas();
    };
    options.paletteSetter = [&calls](const CustomPaletteDatas &) {
        ++calls;
    };
    QColorDialog::setCustomColor(0, QColor(Qt::yellow));
    ColorPickerButton button;
    onNextModalDialog<QColorDialog>([](QColorDialog *dialog) {
        // A swatch does change here, which would lead to storing if the palette were on.
        QColorDialog::setCustomColor(1, QColor(Qt::blue));
        dialog->reject();
    });
    button.openChooser();
    QCOMPARE(calls, 0);
    QCOMPARE(QColorDialog::customColor(0), QColor(Qt::yellow));
}

WIDGET_TEST_MAIN(TestColorPickerButton)
#include "tst_colorpickerbutton.moc"
