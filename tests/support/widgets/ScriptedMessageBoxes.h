#pragma once

#include "MessageBoxKalve.h"

#include <QList>

#include <functional>

// Answers the program's message boxes while it lives, so that a test never
// waits on a modal box: each box takes the next scripted answer (or the
// default answer when none is left) and is recorded.
class ScriptedMessageBoxes
{
public:
    explicit ScriptedMessageBoxes(QMessageBox::StandardButton defaultAnswer = QMessageBox::Ok)
        : mDefaultAnswer(defaultAnswer)
        , mPreviousHook(MessageBoxKalve::answerHook())
    {
        MessageBoxKalve::setAnswerHook([this](const MessageBoxKalve::Request &request) {
            requests.append(request);
            if (whenShown)
                whenShown(request);
            return answers.isEmpty() ? mDefaultAnswer : answers.takeFirst();
        });
    }
    ~ScriptedMessageBoxes() { MessageBoxKalve::setAnswerHook(mPreviousHook); }
    ScriptedMessageBoxes(const ScriptedMessageBoxes &) = delete;
    ScriptedMessageBoxes &operator=(const ScriptedMessageBoxes &) = delete;

    QList<QMessageBox::StandardButton> answers;
    QList<MessageBoxKalve::Request> requests;
    // Called with each box while it is "shown", before it is answered.
    std::function<void(const MessageBoxKalve::Request &)> whenShown;

private:
    QMessageBox::StandardButton mDefaultAnswer;
    MessageBoxKalve::AnswerHook mPreviousHook;
};
