/*
 * Opens the icon dialog on a caller's record and checks which icon and style are current, and what
 * OK, Cancel or a double click then leaves in that record. Each test builds a DialogFixture, whose
 * constructor waits until the style list has a current item, the sign that the first search has
 * delivered. The tests then act on the dialog's own widgets and compare the fixture's record, to
 * which the dialog was given a pointer. Expected names and counts come partly from the package
 * metadata, so those checks follow the icon set.
 */
#include "EditorTestMain.h"
#include "FontAwesome/FontAwesomePanelResultWidget.h"
#include "FontAwesome/FontAwesomePanelStylesResultWidget.h"
#include "FontAwesome/FontAwesomeSelectDialog.h"
#include "FontAwesome/Search/FontAwesomeResultBrige.h"
#include "FontAwesomePackage.h"
#include "SearchLineEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Gives an empty string when no item is current, so a comparison fails with a readable message
// instead of following a null pointer.
QString currentText(const QListWidget *list)
{
    return list->currentItem() ? list->currentItem()->text() : QString();
}

// The record the dialog is opened with, the dialog shown, its first search done.
struct DialogFixture
{
    DialogFixture(const QString &key, const QString &style)
        : icon(makeIcon(key, style)), dialog(nullptr, &icon)
    {
        dialog.show();
        // The list fills asynchronously, so this keeps running the event loop until a style is
        // current. Tests may read both lists without a wait of their own.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.stylesList()->currentItem(), TEST_WAIT_MS);
    }
    static FontAwesomeIconData makeIcon(const QString &key, const QString &style)
    {
        FontAwesomeIconData icon;
        icon.setKey(key);
        icon.setStyle(style);
        return icon;
    }
    QPushButton *button(QDialogButtonBox::StandardButton which)
    {
        // Null when the dialog has no button box, or the box has no such button.
        auto *box = dialog.findChild<QDialogButtonBox *>();
        return box ? box->button(which) : nullptr;
    }

    // Must stay declared before the dialog: members are built in this order, so the record exists
    // when its address is passed on, and it is destroyed after the dialog.
    FontAwesomeIconData icon;
    FontAwesomeSelectDialog dialog;
};

} // namespace

// The icon dialog: the icon it opens with, what OK, Cancel and a double
// click write into the caller's record.
class TestIconSelectDialog : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheCallersIconAndStyle();
    void anEmptyChoiceOpensOnTheFirstIconByName();
    void aQueryMatchingNothingKeepsTheFormerIconForOk();
    void doubleClickAcceptsTheIconInItsStyle();
    void cancelLeavesTheRecordUntouched();
    void okWithoutAStyleDoesNothing();
    void categoriesAndTexts();
};

void TestIconSelectDialog::opensOnTheCallersIconAndStyle()
{
    DialogFixture f(QStringLiteral("smile"), QStringLiteral("regular"));
    QCOMPARE(currentText(f.dialog.resultList()), QStringLiteral("smile"));
    QCOMPARE(currentText(f.dialog.stylesList()), QStringLiteral("regular"));
    QCOMPARE(f.dialog.stylesList()->count(), 2);
    QCOMPARE(f.dialog.stylesList()->item(0)->data(FontAwesomePanelResultWidget::NameRole).toString(),
             QStringLiteral("smile"));
    QCOMPARE(f.dialog.stylesList()->item(0)->data(FontAwesomePanelResultWidget::StylesRole).toString(),
             QStringLiteral("solid"));
}

void TestIconSelectDialog::anEmptyChoiceOpensOnTheFirstIconByName()
{
    // QJsonObject returns its keys sorted, so the first key is the first icon by name, and the
    // number of keys is the number of icons the list must show.
    QStringList names = FontAwesomePackage::metadata().value("styles").toObject().keys();
    QVERIFY(!names.isEmpty());
    // The braces matter: with parentheses this line would declare a function taking two unnamed
    // parameters.
    DialogFixture f{QString(), QString()};
    QCOMPARE(f.dialog.resultList()->count(), names.size());
    QCOMPARE(currentText(f.dialog.resultList()), names.first());
    QCOMPARE(f.dialog.stylesList()->currentRow(), 0);
}

void TestIconSelectDialog::aQueryMatchingNothingKeepsTheFormerIconForOk()
{
    DialogFixture f(QStringLiteral("smile"), QStringLiteral("regular"));
    QSignalSpy finished(f.dialog.bridge(), &FontAwesomeResultBrige::searchFinished);
    // Typing into the inner line edit goes the way of a user's input, so the search follows by
    // itself and the spy has to wait for it.
    QTest::keyClicks(f.dialog.searchEdit()->lineEdit(), QStringLiteral("nothing-is-named-so"));
    QVERIFY(finished.wait(TEST_WAIT_MS));
    QCOMPARE(f.dialog.resultList()->count(), 0);
    // The empty result leaves the style list as it was. OK can still take smile and regular from
    // it, although no icon is current.
    QCOMPARE(currentText(f.dialog.stylesList()), QStringLiteral("regular"));
    // Overwrites the key from outside, so that finding smile again below proves OK wrote it and
    // that it was not merely left over from opening.
    f.icon.setKey(QStringLiteral("untouched until OK"));
    f.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.icon.key(), QStringLiteral("smile"));
    QCOMPARE(f.icon.style(), QStringLiteral("regular"));
}

void TestIconSelectDialog::doubleClickAcceptsTheIconInItsStyle()
{
    DialogFixture f(QStringLiteral("smile"), QStringLiteral("regular"));
    FontAwesomePanelResultWidget *results = f.dialog.resultList();
    const QList<QListWidgetItem *> facebook =
        results->findItems(QStringLiteral("facebook"), Qt::MatchExactly);
    QCOMPARE(facebook.size(), 1);
    // An item outside the visible part has a rectangle outside the viewport, and the clicks would
    // miss it. Scroll first, then ask for the rectangle.
    results->scrollToItem(facebook.first());
    const QPoint centre = results->visualItemRect(facebook.first()).center();
    // The single click makes the icon current and brings up its styles. The former style, regular,
    // gives way to brands before anything is accepted.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(currentText(f.dialog.stylesList()), QStringLiteral("brands"));
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.icon.key(), QStringLiteral("facebook"));
    QCOMPARE(f.icon.style(), QStringLiteral("brands"));
}

void TestIconSelectDialog::cancelLeavesTheRecordUntouched()
{
    DialogFixture f(QStringLiteral("smile"), QStringLiteral("regular"));
    // Moves the choice away from smile, as the next check confirms. Otherwise an unchanged record
    // would not show that Cancel discards a choice.
    f.dialog.resultList()->setCurrentRow(0);
    QVERIFY(currentText(f.dialog.resultList()) != QStringLiteral("smile"));
    f.button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
    QCOMPARE(f.icon.key(), QStringLiteral("smile"));
    QCOMPARE(f.icon.style(), QStringLiteral("regular"));
}

void TestIconSelectDialog::okWithoutAStyleDoesNothing()
{
    DialogFixture f(QStringLiteral("smile"), QStringLiteral("regular"));
    // With no style item left there is nothing to take an icon from, so OK must neither close the
    // dialog nor write the record.
    f.dialog.stylesList()->clear();
    f.button(QDialogButtonBox::Ok)->click();
    QVERIFY(f.dialog.isVisible());
    QCOMPARE(f.icon.key(), QStringLiteral("smile"));
    // Closes the dialog that OK left open.
    f.dialog.reject();
}

void TestIconSelectDialog::categoriesAndTexts()
{
    const QJsonObject categories = FontAwesomePackage::metadata().value("categories").toObject();
    QVERIFY(!categories.isEmpty());
    DialogFixture f{QString(), QString()};
    QComboBox *combo = f.dialog.categoryCombo();
    // One row for each category, plus the row for all categories at index 0, whose data is an
    // empty string. The first category by key therefore sits at index 1.
    QCOMPARE(combo->count(), categories.size() + 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("All categories"));
    QCOMPARE(combo->itemData(0).toString(), QString());
    QCOMPARE(combo->itemData(1).toString(), categories.keys().first());
    QCOMPARE(f.dialog.searchEdit()->lineEdit()->placeholderText(), QStringLiteral("Search an icon"));
}

EDITOR_TEST_MAIN(TestIconSelectDialog)
#include "tst_iconselectdialog.moc"
