/*
 * Turns emissions of the watched signals into texts in one shared list, so their order can be
 * compared across senders.
 */
#pragma once

#include "Project/Screens/ScreenResponsive.h"

#include <QObject>
#include <QStringList>

// Records emitted signals, in order, as "name arg1 arg2" texts.
class SignalRecorder : public QObject
{
public:
    template<class Sender, class... Args>
    void watch(Sender *sender, void (Sender::*signal)(Args...), const QString &name)
    {
        // A signal named "shown" carrying the screen of key "960" adds "shown 960".
        connect(sender, signal, this, [this, name](Args... args) {
            QStringList parts{name};
            (parts.append(toText(args)), ...);
            events.append(parts.join(QLatin1Char(' ')));
        });
    }

    QStringList events;

private:
    static QString toText(const QString &text) { return text; }
    static QString toText(const ScreenResponsive &screen) { return screen.key(); }
};
