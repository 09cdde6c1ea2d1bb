#pragma once

#include <QThread>

// A thread that deletes itself once its run has ended. Whoever keeps a
// pointer to it keeps a QPointer; waiting on it (wait()) is safe from the
// thread that owns it, since the deletion goes through that thread's loop.
class Thread : public QThread
{
    Q_OBJECT

public:
    explicit Thread(QObject *parent = nullptr);
};
