#pragma once

#include <QMap>
#include <QObject>
#include <QVariant>

// How the organizer turns an item's serialized entry into what its cell
// shows; key 0 (Qt::DisplayRole) is the label.
class DelegateImageOrganize : public QObject
{
    Q_OBJECT
public:
    explicit DelegateImageOrganize(QObject *parent = nullptr) : QObject(parent) {}

    virtual void loadItemProperties(const QString xml, QMap<int, QVariant> *properties) = 0;
};
