#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QThread>
#include <atomic>

// Reads one picture file off the GUI thread, directly at a reduced size,
// turns it upright by its EXIF orientation, optionally crops it to the exact
// size asked for around its centre, and hands it back with imageLoaded. The
// signal carries an image: pixmaps are made by the receiver on the GUI thread.
//
// A new load stops the running one and waits for it, instead of queueing;
// so does destruction. The members are written only while no worker runs.
class ImageLoader : public QThread
{
    Q_OBJECT
public:
    explicit ImageLoader(QObject *parent = nullptr);
    ~ImageLoader() override;

    // Starts reading the picture at size: fitting inside it, or covering it
    // and then cut to it exactly when crop is set. An invalid size keeps the
    // natural size. False, and nothing read, for an empty path.
    bool load(const QString &path, const QSize &size, bool crop);

signals:
    // Emitted from the worker thread; a null image when the file cannot be read.
    void imageLoaded(QImage img);

protected:
    void run() override;

private:
    void stopRunning();

    QString mPath;
    QSize mSize;
    bool mCrop = false;
    std::atomic_bool mStopRequested{false};
};
