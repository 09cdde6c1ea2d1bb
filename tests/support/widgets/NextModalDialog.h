#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Runs action on the next modal dialog of class T once its exec() shows it,
// from that dialog's own event loop. Any other modal dialog found instead is
// rejected, so that a test never waits on it.
template<class T> void onNextModalDialog(std::function<void(T *)> action, int attemptsLeft = 50)
{
    QTimer::singleShot(0, [action, attemptsLeft] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<T *>(modal)) {
            action(dialog);
            return;
        }
        if (auto *other = qobject_cast<QDialog *>(modal)) {
            qWarning("unexpected modal dialog %s", other->metaObject()->className());
            other->reject();
            return;
        }
        if (attemptsLeft > 0)
            onNextModalDialog<T>(action, attemptsLeft - 1);
        else
            qWarning("no modal %s was shown", T::staticMetaObject.className());
    });
}
