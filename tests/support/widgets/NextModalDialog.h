#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

// What a wait does with a modal dialog of another class found first.
enum class OtherModalDialogs { Reject, WaitPast };

namespace NextModalDialogDetail {

// Whether the test function that armed the wait is still the one running: a
// wait never outlives its test function and acts on a later test's dialog.
inline bool sameTestFunction(const QByteArray &armedIn)
{
    if (armedIn.isEmpty())
        return true;
    const char *current = QTest::currentTestFunction();
    return current && armedIn == current;
}

template<class T>
void poll(std::function<void(T *)> action, QDeadlineTimer deadline, QByteArray armedIn,
          OtherModalDialogs others, int delayMs)
{
    QTimer::singleShot(delayMs, [action, deadline, armedIn, others] {
        if (!sameTestFunction(armedIn))
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<T *>(modal)) {
            action(dialog);
            return;
        }
        auto *other = qobject_cast<QDialog *>(modal);
        if (other && others == OtherModalDialogs::Reject) {
            qWarning("unexpected modal dialog %s", other->metaObject()->className());
            other->reject();
            return;
        }
        if (deadline.hasExpired()) {
            qWarning("no modal %s was shown", T::staticMetaObject.className());
            return;
        }
        // A loaded machine may take a while between arming and exec(): poll
        // without spinning the processor until the deadline.
        poll<T>(action, deadline, armedIn, others, 5);
    });
}

} // namespace NextModalDialogDetail

// Runs action on the next modal dialog of class T once its exec() shows it,
// from that dialog's own event loop. Any other modal dialog found instead is
// rejected, so that a test never waits on it, unless others says to wait past
// it (a dialog armed from within another one's action). The wait ends after
// two minutes (a loaded machine may take long to reach exec()) or with the
// test function that armed it.
template<class T>
void onNextModalDialog(std::function<void(T *)> action, OtherModalDialogs others = OtherModalDialogs::Reject)
{
    const char *current = QTest::currentTestFunction();
    NextModalDialogDetail::poll<T>(action, QDeadlineTimer(120000), QByteArray(current ? current : ""), others,
                                   0);
}
