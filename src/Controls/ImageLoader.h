#pragma once

#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QThread>
#include <atomic>

// Reads one picture off the GUI thread and hands it back as a QImage
// (pixmaps may only be made on the GUI thread). A new load stops and waits
// for the running one; so does destruction.
class ImageLoader : public QThread
{
    Q_OBJECT
public:
    explicit ImageLoader(QObject *parent = nullptr);
    ~ImageLoader() override;

    // False for an empty path. The picture is scaled into size keeping its
    // aspect ratio (covering it when mode is not 0); an invalid size keeps
    // the natural size.
    bool load(const QString &path, const QSize &size, int mode);

signals:
    void imageLoaded(QImage img);

protected:
    void run() override;

private:
    void stopRunning();

    QImageReader mReader;
    std::atomic_bool mStopRequested{false};
};
