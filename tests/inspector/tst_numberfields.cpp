#include "Button.h"
#include "ComponentItems/Button/SheetButtonMainWidget.h"
#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ComponentItems/Forms/CommonForm_LineEdit_StyleDatas.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_InputUpload.h"
#include "ComponentItems/Forms/DataItemFormV2_LineEdit.h"
#include "ComponentItems/Forms/ResponsiveTrVoIntWidget.h"
#include "ComponentItems/Forms/SheetFormCommonLineEditAspectWidget.h"
#include "ComponentItems/Forms/SheetFormV2_InputUploadMainWidget.h"
#include "ComponentItems/Forms/SheetFormV2_LineEditMainWidget.h"
#include "ComponentItems/Menu/DataItemMenu.h"
#include "ComponentItems/Menu/Sheets/SheetMenuMainWidget.h"
#include "ConnexionEditDialog.h"
#include "Controls/FourValues/FourValuePopup.h"
#include "Controls/FourValues/LineEditCorner.h"
#include "Controls/NumberLineEdit.h"
#include "Controls/NumberLineEditInternal.h"
#include "EditorTestMain.h"
#include "Inspector/Effects/CornerWidget.h"
#include "Inspector/Geometry/SheetGeometryWidget.h"
#include "Inspector/InspectorEditor.h"
#include "LineEdit.h"
#include "NextModalDialog.h"
#include "SceneFixture.h"
#include "ServerSettings.h"
#include "SpinBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>

#include <functional>
#include <memory>

namespace {

const QString SCREEN = QStringLiteral("1024");
// The base of a field that shows its text refused.
const QColor REFUSED(255, 0, 0, 51);
// A number field under test: the widget that takes the focus and the keys,
// the line edit that shows its text, and the numbers that what it edits
// holds for the current screen (the four corners of a four-value field).
struct Field
{
    QWidget *keys = nullptr;
    QLineEdit *text = nullptr;
    std::function<QVector<double>()> stored;
};

// The page height a page holds on the current screen, as its page settings
// show it: 700 pixels, below every component of the page.
constexpr int PAGE_HEIGHT = 700;

// A form with an upload input and a one-line input, and a menu, on the open
// test project's home page, shown in the scene, and the inspector following
// the scene's selection.
struct NumberFieldsPage
{
    NumberFieldsPage()
    {
        DataItemForm *form = placeNew(fixture.page, DataItemForm(), QRect(300, 400, 165, 28));
        form->setUuidSendButton(QStringLiteral("f1"));
        formUid = form->getUID();
        DataItemFormV2_InputUpload upload;
        upload.setAssociatedFormUid(QStringLiteral("f1"));
        uploadUid = placeNew(fixture.page, upload, QRect(300, 200, 220, 30))->getUID();
        DataItemFormV2_LineEdit line;
        line.setAssociatedFormUid(QStringLiteral("f1"));
        lineUid = placeNew(fixture.page, line, QRect(300, 100, 220, 30))->getUID();
        menuUid = placeNew(fixture.page, DataItemMenu(), QRect(100, 600, 450, 35))->getUID();
        fixture.setPageHeight(fixture.page, PAGE_HEIGHT);
        fixture.show(fixture.page);
    }
    template<class Sheet> Sheet *select(const QString &uid)
    {
        fixture.scene->selectItemsWithIds({uid}, false);
        for (SheetWidget *sheet : inspector.sheets()) {
            if (auto *found = qobject_cast<Sheet *>(sheet)) {
                found->window()->show();
                return found;
            }
        }
        return nullptr;
    }
    // The component as the page holds it now (an undo step replaces it).
    template<class Component> Component *component(const QString &uid) const
    {
        return dynamic_cast<Component *>(fixture.page->pageData()->itemByUid(uid));
    }
    DataItemFormV2_InputUpload *upload() const { return component<DataItemFormV2_InputUpload>(uploadUid); }

    // The radii of the upload button's four corners.
    QVector<double> corners() const
    {
        QVector<double> radii;
        for (int corner = 0; corner < 4; ++corner)
            radii.append(upload()->core().radius().radius(corner));
        return radii;
    }

    // The field the row names, in its tab of the component it edits.
    Field field(const QString &name)
    {
        if (name == "upload button width") {
            auto *sheet = select<SheetFormV2_InputUploadMainWidget>(uploadUid);
            if (!sheet)
                return {};
            LineEdit *edit = sheet->buttonWidthControl()->lineEdit();
            return {edit, edit, [this] {
                        return QVector<double>{double(upload()->buttonWidth().computedValue(
                            SCREEN, DataItemFormV2_InputUpload::DEFAULT_BUTTON_WIDTH))};
                    }};
        }
        if (name == "upload size limit") {
            auto *sheet = select<SheetFormV2_InputUploadMainWidget>(uploadUid);
            if (!sheet)
                return {};
            return {sheet->maxUploadEdit(), sheet->maxUploadEdit(), [this] {
                        return QVector<double>{upload()->maxUpload()};
                    }};
        }
        if (name == "upload button margin") {
            auto *sheet = select<SheetButtonMainWidget>(uploadUid);
            if (!sheet)
                return {};
            return {sheet->marginEdit(), sheet->marginEdit(), [this] {
                        return QVector<double>{double(upload()->core().marginH())};
                    }};
        }
        // "four corners (a,b,c,d)": the corners hold the four radii before
        // the tab shows them.
        static const QRegularExpression fourCorners(
            QStringLiteral("^four corners \\((\\d+),(\\d+),(\\d+),(\\d+)\\)$"));
        const QRegularExpressionMatch radii = fourCorners.match(name);
        if (radii.hasMatch()) {
            upload()->core().radius().radii() = {radii.captured(1).toInt(), radii.captured(2).toInt(),
                                                 radii.captured(3).toInt(), radii.captured(4).toInt()};
        }
        if (name == "button corner" || name == "button corner popup" || radii.hasMatch()) {
            auto *sheet = select<SheetButtonMainWidget>(uploadUid);
            if (!sheet)
                return {};
            LineEditCorner *corner = sheet->cornerWidget()->editor();
            NumberLineEdit *number = corner->lineEdit();
            if (name == "button corner popup") {
                // The popup, as a click on the editor's button opens it;
                // the field of the first corner.
                QTest::mouseClick(corner->settingsButton(), Qt::LeftButton);
                if (!corner->popup())
                    return {};
                number = corner->popup()->field(0);
            }
            // The popup's field edits its corner alone.
            if (name == "button corner popup")
                return {number->lineEdit(), number->lineEdit(), [this] {
                            return corners().mid(0, 1);
                        }};
            return {number->lineEdit(), number->lineEdit(), [this] {
                        return corners();
                    }};
        }
        if (name == "maximum characters") {
            auto *sheet = select<SheetFormV2_LineEditMainWidget>(lineUid);
            if (!sheet)
                return {};
            SpinBox *spin = sheet->maxCharsSpin();
            return {spin, spin->findChild<QLineEdit *>(), [this] {
                        return QVector<double>{
                            double(component<DataItemFormV2_LineEdit>(lineUid)->maxChars())};
                    }};
        }
        if (name == "geometry width") {
            auto *sheet = select<SheetGeometryWidget>(lineUid);
            auto *spin = sheet ? sheet->findChild<QSpinBox *>(QStringLiteral("edit_width")) : nullptr;
            if (!spin)
                return {};
            return {spin, spin->findChild<QLineEdit *>(), [this] {
                        return QVector<double>{
                            double(qRound(fixture.itemOf(component<DataItemBase>(lineUid))->rect().width()))};
                    }};
        }
        if (name == "form font size") {
            auto *sheet = select<SheetFormCommonLineEditAspectWidget>(lineUid);
            if (!sheet)
                return {};
            QComboBox *combo = sheet->fontControl()->responsiveSizeWidget()->comboBox();
            return {combo, combo->lineEdit(), [this] {
                        return QVector<double>{double(
                            component<DataItemForm>(formUid)
                                ->inputStyles()
                                .lineEditStyle()
                                .fontSize()
                                .computedValue(SCREEN, CommonForm_LineEdit_StyleDatas::DEFAULT_FONT_SIZE))};
                    }};
        }
        if (name == "menu font size") {
            auto *sheet = select<SheetMenuMainWidget>(menuUid);
            if (!sheet)
                return {};
            QComboBox *combo = sheet->fontWidget()->fontSizeCombo();
            return {combo, combo->lineEdit(), [this] {
                        return QVector<double>{
                            double(component<DataItemMenu>(menuUid)
                                       ->responsiveMenu(ScreenKey(ScreenResponsive(SCREEN), false))
                                       ->fontSize())};
                    }};
        }
        return {};
    }

    SceneFixture fixture;
    InspectorEditor inspector;
    QString formUid;
    QString uploadUid;
    QString lineUid;
    QString menuUid;
};

// Gives the field the focus as a click into it does (its window made the
// active one first: a widget of an inactive window gets no focus event),
// then selects its text, to type over it. A popup is shown active already.
bool focusField(const Field &field)
{
    QWidget *window = field.keys->window();
    if (window->windowType() != Qt::Popup) {
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window, TEST_WAIT_MS))
            return false;
    }
    field.keys->setFocus(Qt::MouseFocusReason);
    if (!QTest::qWaitFor([&field] { return field.keys->hasFocus(); }, TEST_WAIT_MS))
        return false;
    field.text->selectAll();
    return true;
}

// Types the text key by key, as a user does: each key is read before the
// next one comes (the inspector's narrow number field reads its text a
// moment after the key).
bool typeKeys(const Field &field, const QString &typed)
{
    auto *readLater = qobject_cast<NumberLineEditInternal *>(field.text);
    for (const QChar key : typed) {
        const QString before = field.text->text();
        std::unique_ptr<QSignalSpy> read;
        if (readLater)
            read = std::make_unique<QSignalSpy>(readLater, &NumberLineEditInternal::textEdit);
        // A character beyond ASCII (a group separator) has no key of QTest's
        // own: a key press bringing the character.
        if (key.unicode() < 0x80)
            QTest::keyClicks(field.keys, QString(key));
        else
            QTest::sendKeyEvent(QTest::Click, field.keys, Qt::Key(key.unicode()), QString(key),
                                Qt::NoModifier);
        if (read && field.text->text() != before && read->isEmpty() && !read->wait(TEST_WAIT_MS))
            return false;
    }
    return true;
}

// Ends the edit as the user does: Tab moves the focus on, or Enter.
bool endEdit(const Field &field, int key)
{
    QTest::keyClick(field.keys, Qt::Key(key));
    return key != Qt::Key_Tab || QTest::qWaitFor([&field] { return !field.keys->hasFocus(); }, TEST_WAIT_MS);
}

// What a row sees of its field, in the field's window: before the typing,
// once the text is typed, and once the edit has ended.
struct Seen
{
    bool done = false;
    QVector<double> before;
    QString shownBefore;
    QColor base;
    QString shownTyping;
    QColor baseTyping;
    QVector<double> storedTyping;
    QString shownAfter;
    QColor baseAfter;
    // Of a dialog: whether it was accepted.
    bool accepted = false;
};

// Types the text into the field and ends the edit by the key; false when a
// step did not come within its deadline.
bool typeAndLeave(const Field &field, const QString &typed, int end, bool refusedShown, Seen *seen)
{
    seen->before = field.stored();
    seen->shownBefore = field.text->text();
    seen->base = field.text->palette().color(QPalette::Base);
    if (!focusField(field) || !typeKeys(field, typed))
        return false;
    seen->shownTyping = field.text->text();
    // The colour the field takes is checked by the row.
    const QColor expected = refusedShown ? REFUSED : seen->base;
    (void)QTest::qWaitFor(
        [&field, &expected] { return field.text->palette().color(QPalette::Base) == expected; },
        TEST_WAIT_MS);
    seen->baseTyping = field.text->palette().color(QPalette::Base);
    seen->storedTyping = field.stored();
    if (!endEdit(field, end))
        return false;
    seen->shownAfter = field.text->text();
    seen->baseAfter = field.text->palette().color(QPalette::Base);
    if (auto *dialog = qobject_cast<QDialog *>(field.keys->window()))
        seen->accepted = dialog->result() == QDialog::Accepted;
    seen->done = true;
    return true;
}

} // namespace

// Every number field, whatever its widget, as a user types into it in the
// interface's locale: a text the field refuses (not a number of its
// documented range, a decimal in a field of whole numbers, letters, an
// exponent, a unit it does not show, a group separator) stays in sight,
// shown refused, and leaves what the field edits as it was before the
// typing began (all four values of a four-value field); once the edit
// ends (Tab or Enter) the field shows what is stored. A number of the
// range is taken, typed alone or with the unit the field shows after it.
class TestNumberFields : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void typedNumber_data();
    void typedNumber();
};

void TestNumberFields::typedNumber_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("end");
    // What the field shows once the text is typed.
    QTest::addColumn<QString>("shownTyping");
    QTest::addColumn<bool>("taken");
    // When taken: the number stored and what the field shows after the edit.
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shownAfter");

    const QLocale french(QLocale::French, QLocale::France);
    // Each field with its documented range, the characters it takes, a
    // number of its range and how it shows that number after the edit, and
    // the unit it shows after its number.
    struct Kind
    {
        QString name;
        int maxLength;
        bool decimal;
        QString number;
        QString shownAfter;
        QString unit;
        // A number typed with the unit shows as typed until the edit ends;
        // else the field shows at once what it stores.
        bool keepsTypedUnit;
        // What a spin box shows after any text typed: its suffix.
        QString suffix;
    };
    const QList<Kind> kinds{
        // per-screen line edit, 25 to 500
        {"upload button width", 0, false, "60", "60", "px", true, ""},
        // per-screen editable combo of sizes, 6 to 200
        {"form font size", 0, false, "60", "60px", "px", true, ""},
        // editable combo of sizes, 6 to 200
        {"menu font size", 0, false, "60", "60px", "px", true, ""},
        // line edit, 0 to 200
        {"upload button margin", 3, false, "60", "60", "px", false, ""},
        // decimal line edit, 0.5 to 500, two decimals
        {"upload size limit", 4, true, "60", "60", "Mo", false, ""},
        // spin box, 1 to 7000
        {"maximum characters", 0, false, "60", "60", "", false, ""},
        // spin box taking its number at the end, 1 to 9999
        {"geometry width", 0, false, "60", "60", "", false, ""},
        // four-value field showing one value, 0 to 99
        {"button corner", 0, false, "60", "60", "", false, ""},
        // a field of the four-value popup, 0 to 99
        {"button corner popup", 0, false, "60", "60", "", false, ""},
        // four-value field showing four values, 0 to 99
        {"four corners (12,30,12,12)", 0, false, "60", "60", "", false, ""},
        // a dialog's spin box, 1 to 65535
        {"FTP port", 0, false, "60", "60", "", false, ""},
        // the page settings' spin box, 100 to 30000
        {"page height", 0, false, "1500", "1500px", "px", false, "px"},
    };
    const QStringList refused{"2,5", "2.5", "12abc", "-3", "1e3", "99999999", "60.5", "21,5", "9.5"};
    // What the decimal field takes of these: a point or a comma is its
    // decimal separator. "1,000" is cut to "1,00" by the four characters
    // the field takes.
    const QMap<QString, double> decimals{{"2,5", 2.5},   {"2.5", 2.5}, {"60.5", 60.5},
                                         {"21,5", 21.5}, {"9.5", 9.5}, {"1,000", 1}};
    const QMap<QString, QString> decimalShownAfter{{"1,000", "1"}};
    // Texts also ended by Enter.
    const QStringList enter{"2,5", "60.5", "21,5", "9.5", "1e3", "1,000"};
    const auto addRows = [](const QString &field, const QLocale &locale, const QString &typed,
                            const QList<int> &ends, const QString &shownTyping, bool taken, double stored,
                            const QString &shownAfter) {
        for (int end : ends) {
            const QString what =
                taken ? QStringLiteral("is taken") : QStringLiteral("is refused, the value kept");
            // The locale's group separator beyond ASCII may not print.
            const QChar separator = locale.groupSeparator();
            const QString shownTyped =
                separator.unicode() < 0x80
                    ? typed
                    : QString(typed).replace(separator, QStringLiteral("<group separator>"));
            QTest::newRow(qPrintable(
                QStringLiteral("%1 in %2: %3 %4 (%5)")
                    .arg(field, locale.name(), shownTyped, what, end == Qt::Key_Tab ? "Tab" : "Enter")))
                << field << locale << typed << end << shownTyping << taken << stored << shownAfter;
        }
    };
    for (const Kind &kind : kinds) {
        // A dialog's fields are kept by OK, which Enter gives.
        const bool inDialog = kind.name == "FTP port" || kind.name == "page height";
        const auto endsOf = [&](const QString &typed) {
            const bool alsoEnter =
                enter.contains(typed) || typed == kind.number || typed == kind.number + kind.unit;
            return inDialog    ? QList<int>{Qt::Key_Return}
                   : alsoEnter ? QList<int>{Qt::Key_Tab, Qt::Key_Return}
                               : QList<int>{Qt::Key_Tab};
        };
        for (const QLocale &locale : {QLocale::c(), french}) {
            const QChar point = locale.decimalPoint();
            // No group separator is read, whatever the locale writes.
            QStringList grouped{"1 000", "1,000"};
            const QString localeGrouped =
                QStringLiteral("1") + locale.groupSeparator() + QStringLiteral("000");
            if (!grouped.contains(localeGrouped))
                grouped.append(localeGrouped);
            for (const QString &typed : refused + grouped + QStringList{kind.number}) {
                QString shown = (kind.maxLength > 0 ? typed.left(kind.maxLength) : typed) + kind.suffix;
                bool taken = typed == kind.number;
                double stored = kind.number.toDouble();
                QString after = kind.shownAfter;
                if (kind.decimal && decimals.contains(typed)) {
                    // Shown with the locale's separator.
                    shown.replace(QLatin1Char('.'), point).replace(QLatin1Char(','), point);
                    taken = true;
                    stored = decimals.value(typed);
                    after = decimalShownAfter.value(typed, shown);
                }
                addRows(kind.name, locale, typed, endsOf(typed), shown, taken, stored, after);
            }
            // A number typed with the field's unit, with or without a space,
            // is taken; with another unit it is refused. A text longer than
            // the field takes is cut before it is read: left out here.
            QStringList withUnit;
            if (!kind.unit.isEmpty())
                withUnit << kind.number + kind.unit << kind.number + " " + kind.unit;
            QStringList otherUnit{kind.number + "%"};
            if (kind.unit != "px")
                otherUnit << kind.number + "px" << kind.number + " px";
            for (const QString &typed : withUnit + otherUnit) {
                if (kind.maxLength > 0 && typed.size() > kind.maxLength)
                    continue;
                const bool taken = withUnit.contains(typed);
                const QString shown = taken && !kind.keepsTypedUnit ? kind.shownAfter : typed + kind.suffix;
                addRows(kind.name, locale, typed, endsOf(typed), shown, taken, kind.number.toDouble(),
                        kind.shownAfter);
            }
        }
    }
    // The margin takes three characters: a shorter number with its unit.
    for (const QLocale &locale : {QLocale::c(), french})
        addRows("upload button margin", locale, "6px", {Qt::Key_Tab, Qt::Key_Return}, "6", true, 6, "6");
    // Another four values, all kept when the text is refused.
    for (const QLocale &locale : {QLocale::c(), french})
        addRows("four corners (9,4,9,9)", locale, "2,5", {Qt::Key_Tab, Qt::Key_Return}, "2,5", false, 0,
                QString());
}

void TestNumberFields::typedNumber()
{
    QFETCH(QString, field);
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(int, end);
    QFETCH(QString, shownTyping);
    QFETCH(bool, taken);
    QFETCH(double, stored);
    QFETCH(QString, shownAfter);
    QLocale::setDefault(locale);
    NumberFieldsPage page;
    Seen seen;
    bool inDialog = true;
    if (field == "FTP port") {
        ServerSettings server;
        server.setHost(QStringLiteral("ftp.example.org"));
        server.setPort(2121);
        ConnexionEditDialog dialog(nullptr, &server, ConnexionEditDialog::DisplayWorkingCopy,
                                   ServerTesterConfig());
        dialog.show();
        auto *spin = dialog.findChild<QSpinBox *>(QStringLiteral("spin_port"));
        QVERIFY(spin);
        const Field port{spin, spin->findChild<QLineEdit *>(), [&server] {
                             return QVector<double>{double(server.port())};
                         }};
        QVERIFY(typeAndLeave(port, typed, end, !taken, &seen));
        QCOMPARE(port.stored(), taken ? QVector<double>{stored} : seen.before);
    } else if (field == "page height") {
        // Opened as the Edit menu opens it; its fields are kept by OK.
        const auto height = [&page] {
            return QVector<double>{
                double(page.fixture.page->responsiveData(ScreenResponsive(SCREEN))->pageHeight())};
        };
        onNextModalDialog<QDialog>([&](QDialog *dialog) {
            auto *spin = dialog->findChild<QSpinBox *>(QStringLiteral("edit_height_page"));
            const Field heightField{spin, spin ? spin->findChild<QLineEdit *>() : nullptr, height};
            if (!heightField.text || !typeAndLeave(heightField, typed, end, !taken, &seen))
                dialog->reject();
        });
        ManagerCurrentPage::instance()->openPageSettings(GuiObjectHandler::instance()->view());
        QVERIFY(seen.done);
        QCOMPARE(seen.before, QVector<double>{double(PAGE_HEIGHT)});
        QCOMPARE(height(), taken ? QVector<double>{stored} : seen.before);
        QCOMPARE(page.fixture.scene->pageSize().height(), taken ? stored : PAGE_HEIGHT);
    } else {
        inDialog = false;
        const Field edited = page.field(field);
        QVERIFY(edited.keys && edited.text);
        QVERIFY(typeAndLeave(edited, typed, end, !taken, &seen));
        const QVector<double> after = edited.stored();
        QCOMPARE(after, taken ? QVector<double>(after.size(), stored) : seen.before);
    }
    QVERIFY(seen.done);
    QCOMPARE(seen.shownTyping, shownTyping);
    QCOMPARE(seen.baseTyping, taken ? seen.base : REFUSED);
    // What the field edits has not changed meanwhile.
    if (!taken)
        QCOMPARE(seen.storedTyping, seen.before);
    if (inDialog)
        QVERIFY(seen.accepted);
    QCOMPARE(seen.shownAfter, taken ? shownAfter : seen.shownBefore);
    QCOMPARE(seen.baseAfter, seen.base);
}

EDITOR_TEST_MAIN(TestNumberFields)
#include "tst_numberfields.moc"
