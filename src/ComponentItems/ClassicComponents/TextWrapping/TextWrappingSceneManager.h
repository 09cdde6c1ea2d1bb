#pragma once

#include "Singleton.h"

#include <QObject>

// Stand-in until the text components land: the text-wrapping shapes of the page's items.
class TextWrappingSceneManager : public QObject, public Singleton<TextWrappingSceneManager>
{
    Q_OBJECT
public slots:
    void refreshAll() {}
};
