/*
 * Supplies a component that holds one image collection key, its class registration, and small
 * helpers for picture bytes and folder listings. Tests have to call registerDragDropTestComponents
 * before they rely on TestGallery's class id.
 */
#pragma once

#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "TestComponent.h"

#include <QBuffer>
#include <QImage>

// A component that shows one image collection, as galleries do.
class TestGallery : public TestComponent
{
    S_OBJECT(TestGallery)
public:
    void collectResources(ResourceUsageCollector *collector) override
    {
        // The collector receives the current key and a function that writes a new one back. That
        // function captures this, so it must not be called once the gallery is gone.
        collector->addImageCollection(ImageCollectionReference{mCollection, [this](const QString &key) {
                                                                   mCollection = key;
                                                               }});
    }
    void sync() override
    {
        TestComponent::sync();
        context().sync(QStringLiteral("coll"), mCollection);
    }

    QString mCollection;
};

inline void registerDragDropTestComponents()
{
    // The shared test components are registered too, so one call is enough.
    registerTestComponents();
    Serializable::initClassIdOf<TestGallery>(QStringLiteral("TestGallery"));
}

// The bytes of a small PNG picture.
inline QByteArray pngBytes(int side = 8)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The entries of a folder, without "." and "..".
inline QStringList folderEntries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}
