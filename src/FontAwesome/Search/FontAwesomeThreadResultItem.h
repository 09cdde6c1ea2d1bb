#pragma once

#include "FontAwesome/FontAwesomeIconEntry.h"

#include <QImage>
#include <QMetaType>

// One icon an icon search found, with its preview drawn on the search thread
// (an image: pixmaps are made on the GUI thread only). Travels through
// queued connections under the type name "FontAwesomeThreadResultItem".
class FontAwesomeThreadResultItem
{
public:
    FontAwesomeThreadResultItem() = default;
    FontAwesomeThreadResultItem(const FontAwesomeIconEntry &entry, const QImage &preview)
        : mEntry(entry), mPreview(preview)
    {}

    FontAwesomeIconEntry entry() const { return mEntry; }
    QImage preview() const { return mPreview; }

private:
    FontAwesomeIconEntry mEntry;
    QImage mPreview;
};

Q_DECLARE_METATYPE(FontAwesomeThreadResultItem)
