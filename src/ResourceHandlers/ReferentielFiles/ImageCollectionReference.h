#pragma once

#include <QString>

#include <functional>

// A component's reference to one of the project's image collections: the
// folder key under "photos/", and how to give the component another key
// (a paste into another project copies the folder under a new key).
struct ImageCollectionReference
{
    QString key;
    std::function<void(const QString &)> setKey;
};
