/*
 * Ties the names of old component kinds to factories for their readers. Nothing is registered
 * until registerZq4ComponentReaders() is called, so that call has to come before a reader is
 * looked up by name.
 */
#include "Zq4ComponentReaders.h"

#include "VrelkDataButton.h"
#include "VrelkDataColorZone.h"
#include "VrelkDataContactForm.h"
#include "VrelkDataDynMenu.h"
#include "VrelkDataHtml.h"
#include "VrelkDataImage.h"
#include "VrelkDataPhotoAlbum.h"
#include "VrelkDataRichText.h"
#include "VrelkDataSound.h"
#include "VrelkDataVideo.h"

namespace {

// The factory makes a new reader for each call, as readers keep the state of one component, such
// as its items and entry numbers.
template<class Reader> void registerKind(const char *kind)
{
    Zq4ComponentReader::registerReader(QLatin1String(kind), [] { return std::make_unique<Reader>(); });
}

} // namespace

void registerZq4ComponentReaders()
{
    registerKind<VrelkDataImage>("VrelkDataImage");
    registerKind<VrelkDataRichText>("VrelkDataRichText");
    registerKind<VrelkDataHtml>("VrelkDataHtml");
    registerKind<VrelkDataColorZone>("VrelkDataColorZone");
    // Both button names lead to the same reader.
    registerKind<VrelkDataButton>("VrelkDataButtonV4");
    registerKind<VrelkDataButton>("VrelkDataButton");
    registerKind<VrelkDataDynMenu>("VrelkDataDynMenu");
    registerKind<VrelkDataPhotoAlbum>("VrelkDataPhotoAlbum");
    registerKind<VrelkDataSound>("VrelkDataSound");
    registerKind<VrelkDataVideo>("VrelkDataVideoV4");
    registerKind<VrelkDataContactForm>("VrelkDataContactForm");
}
