/*
 * Checks the message boxes in two ways: answered by a hook without being shown, and really shown
 * and operated. While a ScriptedMessageBoxes lives, it answers in place of the user and keeps the
 * requests, which the tests then inspect; the confirmation and the field validators are tested
 * that way. The scrolling test instead takes the hook away, works the real box from a callback,
 * and puts the hook back. The test main has a hook of its own underneath, so a question that no
 * test scripted gets an answer instead of waiting for a user.
 */
#include "InputValidatorUtils.h"
#include "MessageBoxKalve.h"
#include "NextModalDialog.h"
#include "ScriptedMessageBoxes.h"
#include "ScrollingMessageBox.h"
#include "WidgetTestMain.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QValidator>

using Check = std::function<bool(QLineEdit *)>;
// Lets a table column carry a Check, so a row can name the validator it runs.
Q_DECLARE_METATYPE(Check)

class TestMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void hookAnswersAndRecords();
    void aLongListScrollsInABoxThatFitsTheScreen_data();
    void aLongListScrollsInABoxThatFitsTheScreen();
    void confirmDeleteElement_data();
    void confirmDeleteElement();
    void validators_data();
    void validators();
    void passwordValidator_data();
    void passwordValidator();
};

void TestMessageBoxes::hookAnswersAndRecords()
{
    QVERIFY(MessageBoxKalve::hasAnswerHook()); // the test main's safety net
    {
        // The inner block ends the life of boxes before the last check, which needs the former
        // hook back in place.
        ScriptedMessageBoxes boxes;
        // The one answer goes to the question; the warning after it finds none left and gets Ok.
        boxes.answers = {QMessageBox::Yes};
        QCOMPARE(MessageBoxKalve::question(nullptr, QString(),
                                           QStringLiteral("Confirm remove recent projet a entry ?")),
                 QMessageBox::Yes);
        QCOMPARE(MessageBoxKalve::warning(nullptr, QStringLiteral("T"),
                                          QStringLiteral("Error with local publication")),
                 QMessageBox::Ok);
        QCOMPARE(boxes.requests.size(), 2);
        const MessageBoxKalve::Request &question = boxes.requests.at(0);
        QCOMPARE(question.kind, MessageBoxKalve::Question);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        // With No as the default, pressing Enter without reading removes nothing.
        QCOMPARE(question.defaultButton, QMessageBox::No);
        const MessageBoxKalve::Request &warning = boxes.requests.at(1);
        QCOMPARE(warning.kind, MessageBoxKalve::Warning);
        QCOMPARE(warning.title, QStringLiteral("T"));
        QCOMPARE(warning.text, QStringLiteral("Error with local publication"));
        // The single button is wrapped in the flags type because QCOMPARE wants the same type on
        // both sides.
        QCOMPARE(warning.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Texts quote names from files: never rendered as markup.
        QCOMPARE(question.textFormat, Qt::PlainText);
        QCOMPARE(warning.textFormat, Qt::PlainText);
    }
    // The safety net is back: an unscripted question gets No.
    QCOMPARE(MessageBoxKalve::question(nullptr, QString(), QStringLiteral("unscripted")), QMessageBox::No);
}

void TestMessageBoxes::aLongListScrollsInABoxThatFitsTheScreen_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("answeredBy");
    QTest::addColumn<int>("answer");
    QTest::newRow("a warning listing three thousand files, OK clicked")
        << false << 3000 << "OK" << int(QMessageBox::Ok);
    QTest::newRow("a question listing three thousand files, Yes clicked")
        << true << 3000 << "Yes" << int(QMessageBox::Yes);
    // Escape has to count as No, the answer that changes nothing.
    QTest::newRow("a question listing three thousand files, Escape pressed")
        << true << 3000 << "Escape" << int(QMessageBox::No);
    // The counterpart of the long lists: this one has to stay an ordinary QMessageBox.
    QTest::newRow("a warning of three lines, OK clicked") << false << 3 << "OK" << int(QMessageBox::Ok);
}

// A message is shown, not answered by a hook: a text taller than the screen
// can show scrolls inside a box that fits the screen's available geometry,
// whose buttons lie on the screen and answer a click; a short text keeps the
// message box.
void TestMessageBoxes::aLongListScrollsInABoxThatFitsTheScreen()
{
    QFETCH(bool, question);
    QFETCH(int, lines);
    QFETCH(QString, answeredBy);
    QFETCH(int, answer);
    QStringList list;
    for (int line = 1; line <= lines; ++line)
        list << QStringLiteral("/home/user/Sites/Harbour/www/fr/page-%1.html: No space left on device")
                    .arg(line);
    const QString text = QStringLiteral("These files could not be written:\n") + list.join(QLatin1Char('\n'));
    // 100 only separates the table's 3 lines from its 3000; it is not the length at which a box
    // starts to scroll.
    const bool scrolls = lines > 100;

    // The test main's hook would answer before any box appeared, so it is set aside here and kept
    // to be put back.
    const MessageBoxKalve::AnswerHook formerHook = MessageBoxKalve::answerHook();
    MessageBoxKalve::setAnswerHook(nullptr);
    // The callback only collects values, and they are checked once the box is closed. A failing
    // QVERIFY inside it would leave the callback alone, with the box still open and the test
    // waiting.
    QRect shown;
    QRect available;
    bool buttonReachable = false;
    bool scrolledToTheEnd = false;
    QString shownClass;
    // Has to be set up before the question is asked: the call below does not return until its box
    // is closed, so the box can be reached only from this callback.
    onNextModalDialog<QDialog>([&](QDialog *box) {
        shownClass = QString::fromLatin1(box->metaObject()->className());
        // A box that does not appear is closed at once. The rectangles then stay empty, and the
        // check of the geometry below fails.
        if (!QTest::qWaitForWindowExposed(box, TEST_WAIT_MS)) {
            box->done(QDialog::Rejected);
            return;
        }
        // The frame counts too: a title bar pushed off the screen would also make the box hard to
        // use.
        shown = box->frameGeometry();
        available = box->screen()->availableGeometry();
        auto *buttons = box->findChild<QDialogButtonBox *>();
        QAbstractButton *target = nullptr;
        for (QAbstractButton *button : buttons->buttons()) {
            // Button texts can hold the "&" of a keyboard shortcut, as in "&Yes". It is removed
            // from a copy, so the button keeps its own.
            if (button->text().remove(QLatin1Char('&')) == answeredBy)
                target = button;
        }
        // For a plain QMessageBox the cast gives null and scrolledToTheEnd stays false, which is
        // what the short row expects.
        if (auto *scrolling = qobject_cast<ScrollingMessageBox *>(box)) {
            QScrollBar *bar = scrolling->scrollArea()->verticalScrollBar();
            bar->setValue(bar->maximum());
            const QWidget *text = scrolling->scrollArea()->widget();
            // The bottom corner of the text is translated into the viewport's coordinates. With
            // the bar at its maximum it must lie inside the visible part, or the last lines could
            // not be read.
            const QPoint lastLine =
                text->mapTo(scrolling->scrollArea()->viewport(), text->rect().bottomLeft());
            scrolledToTheEnd = scrolling->scrollArea()->viewport()->rect().contains(lastLine);
        }
        // This branch leaves buttonReachable false, which is why the check of the button below
        // leaves the Escape row out.
        if (answeredBy == QLatin1String("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (target) {
            // The button is on the screen, and a click there reaches it.
            const QPoint centre = target->mapToGlobal(target->rect().center());
            // childAt expects a point of the box, hence the way back from screen coordinates.
            // Finding the target itself there shows that no other widget covers it.
            buttonReachable =
                available.contains(centre) && box->childAt(box->mapFromGlobal(centre)) == target;
            QTest::mouseClick(target, Qt::LeftButton);
        }
        // A box the answer did not close fails the test, never holds it.
        if (box->isVisible())
            box->done(QDialog::Rejected);
    });
    // Both calls run the box and come back with its answer, after the callback above has done its
    // work.
    const QMessageBox::StandardButton answered = question
                                                     ? MessageBoxKalve::question(nullptr, QString(), text)
                                                     : MessageBoxKalve::warning(nullptr, QString(), text);
    // Put back before the first check: a failing check returns from the function at once, and the
    // tests that follow would run without the hook.
    MessageBoxKalve::setAnswerHook(formerHook);

    QVERIFY2(available.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                       .arg(shown.x())
                                                       .arg(shown.y())
                                                       .arg(shown.width())
                                                       .arg(shown.height())
                                                       .arg(available.width())
                                                       .arg(available.height())));
    QCOMPARE(shownClass, QString(scrolls ? "ScrollingMessageBox" : "QMessageBox"));
    QCOMPARE(scrolledToTheEnd, scrolls);
    if (answeredBy != QLatin1String("Escape"))
        QVERIFY(buttonReachable);
    // The table holds the answer as an int, so the button is converted for the comparison.
    QCOMPARE(int(answered), answer);
    // No modal box may be left over to block the tests that come next.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMessageBoxes::confirmDeleteElement_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("details");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("shown");
    const QString page = QStringLiteral("Are you sure you remove this page ? Can will can't to retrieve it");
    QTest::newRow("yes confirms") << page << QString() << int(QMessageBox::Yes) << true << page;
    QTest::newRow("no refuses") << page << QString() << int(QMessageBox::No) << false << page;
    // A box closed without a choice must count as a refusal, just like a plain No.
    QTest::newRow("closing the box refuses")
        << page << QString() << int(QMessageBox::Escape) << false << page;
    // An empty question is replaced by a general one, so the user is not shown a blank box.
    QTest::newRow("empty texts ask the usual question")
        << QString() << QString() << int(QMessageBox::Yes) << true
        << QStringLiteral("Are you sure you want to delete this element?");
    // A blank line separates the details from the question. The rows without details show that no
    // such line is added for nothing.
    QTest::newRow("details follow the question")
        << QStringLiteral("Remove ?") << QStringLiteral("3 items") << int(QMessageBox::Yes) << true
        << QStringLiteral("Remove ?\n\n3 items");
}

void TestMessageBoxes::confirmDeleteElement()
{
    QFETCH(QString, question);
    QFETCH(QString, details);
    QFETCH(int, answer);
    QFETCH(bool, confirmed);
    QFETCH(QString, shown);
    ScriptedMessageBoxes boxes;
    boxes.answers = {QMessageBox::StandardButton(answer)};
    QCOMPARE(InputValidatorUtils::confirmDeleteElement(nullptr, question, details), confirmed);
    // Exactly one box: the user must not be asked twice for one removal.
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().text, shown);
    QCOMPARE(boxes.requests.first().defaultButton, QMessageBox::No);
}

void TestMessageBoxes::validators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Check>("check");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("message");
    // These lambdas fix the arguments of the validators and leave the field as the only parameter,
    // so one test body can run them all.
    const Check notEmpty = [](QLineEdit *e) {
        return InputValidatorUtils::validateNoEmpty(e);
    };
    const Check login = [](QLineEdit *e) {
        return InputValidatorUtils::validateRangeLength(e, 3, 10);
    };
    const Check named = [](QLineEdit *e) {
        return InputValidatorUtils::validateNoEmpty(e, QStringLiteral("Login required"));
    };
    const Check unique = [](QLineEdit *e) {
        return InputValidatorUtils::validateNoExists(e, {QStringLiteral("Alice"), QStringLiteral("bob")},
                                                     Qt::CaseInsensitive);
    };
    const Check uniqueCase = [](QLineEdit *e) {
        return InputValidatorUtils::validateNoExists(e, {QStringLiteral("Alice")}, Qt::CaseSensitive);
    };
    QTest::newRow("text is not empty") << "a" << notEmpty << true << QString();
    QTest::newRow("empty is refused") << "" << notEmpty << false << "This field cannot be empty.";
    QTest::newRow("blanks only are empty") << "   " << notEmpty << false << "This field cannot be empty.";
    QTest::newRow("the caller's message is shown") << "" << named << false << "Login required";
    // Both ends of the range from 3 to 10 belong to it, as this row and the next show.
    QTest::newRow("length at the minimum") << "abc" << login << true << QString();
    QTest::newRow("length at the maximum") << "abcdefghij" << login << true << QString();
    QTest::newRow("one below the minimum")
        << "ab" << login << false << "This field must hold between 3 and 10 characters.";
    QTest::newRow("one above the maximum")
        << "abcdefghijk" << login << false << "This field must hold between 3 and 10 characters.";
    // Six characters are typed, but without the blanks around them 2 remain, fewer than the 3
    // required.
    QTest::newRow("surrounding blanks do not count")
        << "  ab  " << login << false << "This field must hold between 3 and 10 characters.";
    QTest::newRow("new name") << "carol" << unique << true << QString();
    // The message quotes the name as typed, "ALICE", not the "Alice" it collides with.
    QTest::newRow("existing name, case ignored") << "ALICE" << unique << false << "\"ALICE\" already exists.";
    // Here the blanks are left out both of the comparison and of the name quoted in the message.
    QTest::newRow("existing name with blanks") << " bob " << unique << false << "\"bob\" already exists.";
    QTest::newRow("case counts when asked") << "alice" << uniqueCase << true << QString();
}

void TestMessageBoxes::validators()
{
    QFETCH(QString, text);
    QFETCH(Check, check);
    QFETCH(bool, valid);
    QFETCH(QString, message);
    ScriptedMessageBoxes boxes;
    QLineEdit edit;
    edit.setText(text);
    QCOMPARE(check(&edit), valid);
    if (valid) {
        // Valid text must pass in silence, without a box to close.
        QVERIFY(boxes.requests.isEmpty());
        return;
    }
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
    QCOMPARE(boxes.requests.first().text, message);
    // After a refusal the whole text is selected, surrounding blanks included, so that the next
    // key typed replaces it.
    QCOMPARE(edit.selectedText(), text);
}

void TestMessageBoxes::passwordValidator_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("letters, digits and signs") << "Ab3$%:x" << true;
    QTest::newRow("accented letters") << QStringLiteral("été2021") << true;
    // Blanks are refused inside a password too, not only around it; the tab and the control
    // character below follow the same rule.
    QTest::newRow("blank inside") << "ab cd" << false;
    QTest::newRow("tab") << "ab\tcd" << false;
    QTest::newRow("control character") << QStringLiteral("ab") + QChar(1) << false;
}

void TestMessageBoxes::passwordValidator()
{
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    // The validator gets this object as its parent and is deleted with it, so the test has nothing
    // to delete.
    QObject owner;
    QValidator *validator = InputValidatorUtils::classicPasswordValidator(&owner);
    QCOMPARE(validator->parent(), &owner);
    // validate takes the text and the position by reference and may change them, so both have to
    // be variables.
    int position = 0;
    // Anything short of Acceptable counts as refused, an Intermediate state included.
    QCOMPARE(validator->validate(password, position) == QValidator::Acceptable, accepted);
}

WIDGET_TEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
