#pragma once

#include <QLineEdit>

class QTimer;

// The text field of a NumberLineEdit. The user's edits made within one pass
// of the event loop are announced once, by textEdit(), on the next pass; a
// field destroyed before that pass still announces them.
class NumberLineEditInternal : public QLineEdit
{
    Q_OBJECT
public:
    explicit NumberLineEditInternal(QWidget *parent = nullptr);
    ~NumberLineEditInternal() override;

    // Announces the edits not announced yet, now.
    void announcePendingEdit();

signals:
    void textEdit(const QString &text);

private slots:
    void onInputTimerTimeout();

private:
    QTimer *mInputTimer;
};
