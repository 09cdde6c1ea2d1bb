/*
 * Ties the thread's finished signal to its own deferred deletion.
 */
#include "Thread.h"

Thread::Thread(QObject *parent) : QThread(parent)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}
