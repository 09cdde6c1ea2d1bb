#include "ComponentItems/Button/SheetButtonMainWidget.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_InputUpload.h"
#include "ComponentItems/Forms/DataItemFormV2_LineEdit.h"
#include "ComponentItems/Forms/ResponsiveTrVoIntWidget.h"
#include "ComponentItems/Forms/SheetFormV2_InputUploadMainWidget.h"
#include "ComponentItems/Forms/SheetFormV2_LineEditMainWidget.h"
#include "ConnexionEditDialog.h"
#include "EditorTestMain.h"
#include "Inspector/Geometry/SheetGeometryWidget.h"
#include "Inspector/InspectorEditor.h"
#include "LineEdit.h"
#include "SceneFixture.h"
#include "ServerSettings.h"
#include "SpinBox.h"

#include <QLineEdit>
#include <QSpinBox>

#include <functional>

namespace {

const QString SCREEN = QStringLiteral("1024");
// The base of a field that shows its text refused.
const QColor REFUSED(255, 0, 0, 51);

// A field under test: the widget the keys go to, the text it shows, and the
// value that what it edits holds.
struct Field
{
    QWidget *keys = nullptr;
    QLineEdit *text = nullptr;
    std::function<int()> stored;
};

// A form with an upload input and a one-line input on the open test
// project's home page, shown in the scene, and the inspector following the
// scene's selection.
struct FormPageFixture
{
    FormPageFixture()
    {
        DataItemForm *form = placeNew(fixture.page, DataItemForm(), QRect(300, 400, 165, 28));
        form->setUuidSendButton(QStringLiteral("f1"));
        DataItemFormV2_InputUpload upload;
        upload.setAssociatedFormUid(QStringLiteral("f1"));
        uploadUid = placeNew(fixture.page, upload, QRect(300, 200, 220, 30))->getUID();
        DataItemFormV2_LineEdit line;
        line.setAssociatedFormUid(QStringLiteral("f1"));
        lineUid = placeNew(fixture.page, line, QRect(300, 100, 220, 30))->getUID();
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

    Field buttonWidth()
    {
        auto *sheet = select<SheetFormV2_InputUploadMainWidget>(uploadUid);
        if (!sheet)
            return {};
        LineEdit *edit = sheet->buttonWidthControl()->lineEdit();
        return {edit, edit, [this] {
                    return component<DataItemFormV2_InputUpload>(uploadUid)->buttonWidth().computedValue(
                        SCREEN, DataItemFormV2_InputUpload::DEFAULT_BUTTON_WIDTH);
                }};
    }
    Field buttonMargin()
    {
        auto *sheet = select<SheetButtonMainWidget>(uploadUid);
        if (!sheet)
            return {};
        return {sheet->marginEdit(), sheet->marginEdit(), [this] {
                    return component<DataItemFormV2_InputUpload>(uploadUid)->core().marginH();
                }};
    }
    Field maxChars()
    {
        auto *sheet = select<SheetFormV2_LineEditMainWidget>(lineUid);
        if (!sheet)
            return {};
        SpinBox *spin = sheet->maxCharsSpin();
        return {spin, spin->findChild<QLineEdit *>(), [this] {
                    return component<DataItemFormV2_LineEdit>(lineUid)->maxChars();
                }};
    }
    Field width()
    {
        auto *sheet = select<SheetGeometryWidget>(lineUid);
        auto *spin = sheet ? sheet->findChild<QSpinBox *>(QStringLiteral("edit_width")) : nullptr;
        if (!spin)
            return {};
        return {spin, spin->findChild<QLineEdit *>(), [this] {
                    return qRound(fixture.itemOf(component<DataItemBase>(lineUid))->rect().width());
                }};
    }

    SceneFixture fixture;
    InspectorEditor inspector;
    QString uploadUid;
    QString lineUid;
};

// Replaces the field's text as a user does, key by key.
void typeInto(const Field &field, const QString &typed)
{
    field.text->selectAll();
    QTest::keyClicks(field.keys, typed);
}

} // namespace

// Fields of whole numbers as a user types into them, in the interface's
// locale: a number typed with a decimal separator is refused, stays in
// sight and changes nothing of what the field edits, whatever its digits
// before the separator; a whole number is taken.
class TestWholeNumberFields : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void typedNumber_data();
    void typedNumber();
};

void TestWholeNumberFields::typedNumber_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    const QLocale french(QLocale::French, QLocale::France);
    const QStringList refused{"2,5", "60.5", "21,5"};
    // The width field of the geometry tab takes a number when its edit
    // ends; the others as it is typed. The margin takes three characters.
    const QList<QPair<QString, QStringList>> fields{{"upload button width", refused},
                                                    {"upload button margin", {"2,5", "9.5"}},
                                                    {"maximum characters", refused},
                                                    {"FTP port", refused},
                                                    {"geometry width", refused}};
    for (const auto &field : fields) {
        for (const QLocale &locale : {QLocale::c(), french}) {
            for (const QString &typed : field.second)
                QTest::newRow(qPrintable(QStringLiteral("%1 in %2: %3 is refused, the value kept")
                                             .arg(field.first, locale.name(), typed)))
                    << field.first << locale << typed << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 in %2: 60 is taken").arg(field.first, locale.name())))
                << field.first << locale << "60" << true;
        }
    }
}

void TestWholeNumberFields::typedNumber()
{
    QFETCH(QString, field);
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QLocale::setDefault(locale);
    FormPageFixture page;
    ServerSettings server;
    server.setHost(QStringLiteral("ftp.example.org"));
    server.setPort(2121);
    std::unique_ptr<ConnexionEditDialog> dialog;
    Field edited;
    if (field == "upload button width") {
        edited = page.buttonWidth();
    } else if (field == "upload button margin") {
        edited = page.buttonMargin();
    } else if (field == "maximum characters") {
        edited = page.maxChars();
    } else if (field == "geometry width") {
        edited = page.width();
    } else {
        dialog = std::make_unique<ConnexionEditDialog>(
            nullptr, &server, ConnexionEditDialog::DisplayWorkingCopy, ServerTesterConfig());
        dialog->show();
        auto *spin = dialog->findChild<QSpinBox *>(QStringLiteral("spin_port"));
        QVERIFY(spin);
        edited = {spin, spin->findChild<QLineEdit *>(), [&server] {
                      return server.port();
                  }};
    }
    QVERIFY(edited.keys && edited.text);
    const int before = edited.stored();
    const QString shownBefore = edited.text->text();
    QVERIFY(shownBefore.startsWith(QString::number(before)));
    const QColor base = edited.text->palette().color(QPalette::Base);

    typeInto(edited, typed);
    QCOMPARE(edited.text->text(), typed);
    QCOMPARE(edited.text->palette().color(QPalette::Base), taken ? base : REFUSED);
    // What the field edits has not changed meanwhile (a dialog's fields
    // are kept by OK).
    if (!taken && !dialog)
        QCOMPARE(edited.stored(), before);

    // Enter ends the edit (and accepts the dialog): the field shows what it
    // edits.
    QTest::keyClick(edited.keys, Qt::Key_Return);
    if (dialog)
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(edited.stored(), taken ? 60 : before);
    QCOMPARE(edited.text->text(), taken ? QStringLiteral("60") : shownBefore);
    QCOMPARE(edited.text->palette().color(QPalette::Base), base);
}

EDITOR_TEST_MAIN(TestWholeNumberFields)
#include "tst_wholenumberfields.moc"
