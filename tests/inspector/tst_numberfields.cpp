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
#include "SceneFixture.h"
#include "ServerSettings.h"
#include "SpinBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <functional>

namespace {

const QString SCREEN = QStringLiteral("1024");
// The base of a field that shows its text refused.
const QColor REFUSED(255, 0, 0, 51);
// A number field under test: the widget that takes the focus and the keys,
// the line edit that shows its text, and the number that what it edits
// holds for the current screen.
struct Field
{
    QWidget *keys = nullptr;
    QLineEdit *text = nullptr;
    std::function<double()> stored;
};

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

    // The field the row names, in its tab of the component it edits.
    Field field(const QString &name)
    {
        if (name == "upload button width") {
            auto *sheet = select<SheetFormV2_InputUploadMainWidget>(uploadUid);
            if (!sheet)
                return {};
            LineEdit *edit = sheet->buttonWidthControl()->lineEdit();
            return {edit, edit, [this] {
                        return upload()->buttonWidth().computedValue(
                            SCREEN, DataItemFormV2_InputUpload::DEFAULT_BUTTON_WIDTH);
                    }};
        }
        if (name == "upload size limit") {
            auto *sheet = select<SheetFormV2_InputUploadMainWidget>(uploadUid);
            if (!sheet)
                return {};
            return {sheet->maxUploadEdit(), sheet->maxUploadEdit(), [this] {
                        return upload()->maxUpload();
                    }};
        }
        if (name == "upload button margin") {
            auto *sheet = select<SheetButtonMainWidget>(uploadUid);
            if (!sheet)
                return {};
            return {sheet->marginEdit(), sheet->marginEdit(), [this] {
                        return upload()->core().marginH();
                    }};
        }
        if (name == "button corner" || name == "button corner popup") {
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
            return {number->lineEdit(), number->lineEdit(), [this] {
                        return upload()->core().radius().radii().first();
                    }};
        }
        if (name == "maximum characters") {
            auto *sheet = select<SheetFormV2_LineEditMainWidget>(lineUid);
            if (!sheet)
                return {};
            SpinBox *spin = sheet->maxCharsSpin();
            return {spin, spin->findChild<QLineEdit *>(), [this] {
                        return component<DataItemFormV2_LineEdit>(lineUid)->maxChars();
                    }};
        }
        if (name == "geometry width") {
            auto *sheet = select<SheetGeometryWidget>(lineUid);
            auto *spin = sheet ? sheet->findChild<QSpinBox *>(QStringLiteral("edit_width")) : nullptr;
            if (!spin)
                return {};
            return {spin, spin->findChild<QLineEdit *>(), [this] {
                        return qRound(fixture.itemOf(component<DataItemBase>(lineUid))->rect().width());
                    }};
        }
        if (name == "form font size") {
            auto *sheet = select<SheetFormCommonLineEditAspectWidget>(lineUid);
            if (!sheet)
                return {};
            QComboBox *combo = sheet->fontControl()->responsiveSizeWidget()->comboBox();
            return {combo, combo->lineEdit(), [this] {
                        return component<DataItemForm>(formUid)
                            ->inputStyles()
                            .lineEditStyle()
                            .fontSize()
                            .computedValue(SCREEN, CommonForm_LineEdit_StyleDatas::DEFAULT_FONT_SIZE);
                    }};
        }
        if (name == "menu font size") {
            auto *sheet = select<SheetMenuMainWidget>(menuUid);
            if (!sheet)
                return {};
            QComboBox *combo = sheet->fontWidget()->fontSizeCombo();
            return {combo, combo->lineEdit(), [this] {
                        return component<DataItemMenu>(menuUid)
                            ->responsiveMenu(ScreenKey(ScreenResponsive(SCREEN), false))
                            ->fontSize();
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

// Ends the edit as the user does: Tab moves the focus on, or Enter.
bool endEdit(const Field &field, int key)
{
    QTest::keyClick(field.keys, Qt::Key(key));
    return key != Qt::Key_Tab || QTest::qWaitFor([&field] { return !field.keys->hasFocus(); }, TEST_WAIT_MS);
}

} // namespace

// Every number field, whatever its widget, as a user types into it in the
// interface's locale: a text the field refuses (not a number of its
// documented range, a decimal in a field of whole numbers, letters, an
// exponent) stays in sight, shown refused, and leaves what the field edits
// as it was before the typing began; once the edit ends (Tab or Enter) the
// field shows what is stored. A number of the range is taken.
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
    // Each field with its documented range, the characters it takes, and
    // how it shows 60 after the edit.
    struct Kind
    {
        QString name;
        int maxLength;
        bool decimal;
        QString sixty;
    };
    const QList<Kind> kinds{
        {"upload button width", 0, false, "60"},  // per-screen line edit, 25 to 500
        {"form font size", 0, false, "60px"},     // per-screen editable combo of sizes, 6 to 200
        {"menu font size", 0, false, "60px"},     // editable combo of sizes, 6 to 200
        {"upload button margin", 3, false, "60"}, // line edit, 0 to 200
        {"upload size limit", 4, true, "60"},     // decimal line edit, 0.5 to 500, two decimals
        {"maximum characters", 0, false, "60"},   // spin box, 1 to 7000
        {"geometry width", 0, false, "60"},       // spin box taking its number at the end, 1 to 9999
        {"button corner", 0, false, "60"},        // four-value field, 0 to 99
        {"button corner popup", 0, false, "60"},  // a field of the four-value popup, 0 to 99
        {"FTP port", 0, false, "60"},             // a dialog's spin box, 1 to 65535
    };
    const QStringList refused{"2,5", "2.5", "12abc", "-3", "1e3", "99999999", "60.5", "21,5", "9.5"};
    // What the decimal field takes of these: a point or a comma is its
    // decimal separator.
    const QMap<QString, double> decimals{
        {"2,5", 2.5}, {"2.5", 2.5}, {"60.5", 60.5}, {"21,5", 21.5}, {"9.5", 9.5}};
    // Texts also ended by Enter.
    const QStringList enter{"2,5", "60.5", "21,5", "9.5", "1e3", "60"};
    for (const Kind &kind : kinds) {
        for (const QLocale &locale : {QLocale::c(), french}) {
            const QChar point = locale.decimalPoint();
            for (const QString &typed : refused + QStringList{"60"}) {
                QString shown = kind.maxLength > 0 ? typed.left(kind.maxLength) : typed;
                bool taken = typed == "60";
                double stored = 60;
                QString after = kind.sixty;
                if (kind.decimal && decimals.contains(typed)) {
                    // Shown with the locale's separator.
                    shown.replace(QLatin1Char('.'), point).replace(QLatin1Char(','), point);
                    taken = true;
                    stored = decimals.value(typed);
                    after = shown;
                }
                // A dialog's fields are kept by OK, which Enter gives.
                const QList<int> ends = kind.name == "FTP port" ? QList<int>{Qt::Key_Return}
                                        : enter.contains(typed) ? QList<int>{Qt::Key_Tab, Qt::Key_Return}
                                                                : QList<int>{Qt::Key_Tab};
                for (int end : ends) {
                    const QString what =
                        taken ? QStringLiteral("is taken") : QStringLiteral("is refused, the value kept");
                    QTest::newRow(qPrintable(QStringLiteral("%1 in %2: %3 %4 (%5)")
                                                 .arg(kind.name, locale.name(), typed, what,
                                                      end == Qt::Key_Tab ? "Tab" : "Enter")))
                        << kind.name << locale << typed << end << shown << taken << stored << after;
                }
            }
        }
    }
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
    ServerSettings server;
    server.setHost(QStringLiteral("ftp.example.org"));
    server.setPort(2121);
    std::unique_ptr<ConnexionEditDialog> dialog;
    Field edited;
    if (field == "FTP port") {
        dialog = std::make_unique<ConnexionEditDialog>(
            nullptr, &server, ConnexionEditDialog::DisplayWorkingCopy, ServerTesterConfig());
        dialog->show();
        auto *spin = dialog->findChild<QSpinBox *>(QStringLiteral("spin_port"));
        QVERIFY(spin);
        edited = {spin, spin->findChild<QLineEdit *>(), [&server] {
                      return server.port();
                  }};
    } else {
        edited = page.field(field);
    }
    QVERIFY(edited.keys && edited.text);
    const double before = edited.stored();
    const QString shownBefore = edited.text->text();
    const QColor base = edited.text->palette().color(QPalette::Base);
    QVERIFY(focusField(edited));

    QTest::keyClicks(edited.keys, typed);
    QCOMPARE(edited.text->text(), shownTyping);
    QTRY_COMPARE_WITH_TIMEOUT(edited.text->palette().color(QPalette::Base), taken ? base : REFUSED,
                              TEST_WAIT_MS);
    // What the field edits has not changed meanwhile (a dialog's fields
    // are kept by OK).
    if (!taken && !dialog)
        QCOMPARE(edited.stored(), before);

    QVERIFY(endEdit(edited, end));
    if (dialog)
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(edited.stored(), taken ? stored : before);
    QCOMPARE(edited.text->text(), taken ? shownAfter : shownBefore);
    QCOMPARE(edited.text->palette().color(QPalette::Base), base);
}

EDITOR_TEST_MAIN(TestNumberFields)
#include "tst_numberfields.moc"
