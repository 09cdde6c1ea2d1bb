#pragma once

#include <QObject>
#include <QString>

// Loads the pictures that scene renderers show and asks for a repaint of the
// item (by uid) once a picture is available.
class ImageLoaderDelegate : public QObject
{
    Q_OBJECT
public:
    explicit ImageLoaderDelegate(QObject *parent = nullptr);

signals:
    void requestRepaintItem(QString uid);
};
