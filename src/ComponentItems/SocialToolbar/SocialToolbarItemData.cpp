/*
 * Describes one entry of a social toolbar: its network, name, link, picture and colours. A fixed
 * table supplies the defaults of each network; choosing a type copies the link and icon into the
 * item, where they can be changed, while the name is looked up each time it is shown unless a
 * custom one is set.
 */
#include "SocialToolbarItemData.h"

#include "SContext.h"
#include "StringUtils.h"

namespace {

struct Network
{
    // This number is what an item saves as its type, so renumbering a row would turn existing
    // items into another network.
    int type;
    const char *key;
    const char *name;
    const char *link;
    const char *icon;
    const char *style;
};

// Each network's public site, its sharing page where it has one.
const Network NETWORKS[] = {
    {1, "facebook", "Facebook", "https://www.facebook.com/sharer/sharer.php?title=Check this out", "facebook",
     "brands"},
    {2, "twitter", "Twitter", "https://twitter.com/home", "twitter", "brands"},
    {3, "instagram", "Instagram", "https://www.instagram.com/", "instagram", "brands"},
    {5, "youtube", "Youtube", "https://www.youtube.com/", "youtube", "brands"},
    {6, "pinterest", "Pinterest", "https://www.pinterest.com/pin/create/link/", "pinterest", "brands"},
    {7, "snapchat", "Snapchat", "https://www.snapchat.com/", "snapchat", "brands"},
    {8, "linkedin", "Linkedin", "https://www.linkedin.com/shareArticle?mini=true", "linkedin", "brands"},
    {9, "mail", "Email", "mailto:?subject=Check This out", "envelope", "solid"},
    {10, "flickr", "Flickr", "https://www.flickr.com/", "flickr", "brands"},
    {11, "wikipedia", "Wikipedia", "https://www.wikipedia.org/", "wikipedia-w", "brands"},
    {12, "viadeo", "Viadeo", "https://www.viadeo.com/", "viadeo", "brands"},
    {13, "vimeo", "Vimeo", "https://vimeo.com/", "vimeo", "brands"},
};

// Searches by number because the types are not row positions: 4 is not used, so Youtube, type 5,
// is the fourth row. Returns null for an unknown type.
const Network *networkOf(int type)
{
    for (const Network &network : NETWORKS) {
        if (network.type == type)
            return &network;
    }
    return nullptr;
}

// The size the publication makes of an item's resource picture.
const QSize PICTURE_SIZE(180, 180);

} // namespace

// Overwrites the link and switches to the network's icon; type 9, for example, gives the mailto
// link with the "envelope" icon in "solid" style. A custom name and a stored resource picture are
// kept. An unknown type leaves the link and icon key empty.
void SocialToolbarItemData::setType(int type)
{
    mType = type;
    mLink = defaultValue(type, FIELD_LINK);
    mImg.setTypePicto(PictureGenericData::PICTO_SVG);
    mImg.svgPicto().setType(1);
    mImg.svgPicto().setKey(defaultValue(type, FIELD_ICON));
    mImg.svgPicto().setSubKey(defaultValue(type, FIELD_ICON_STYLE));
}

QString SocialToolbarItemData::displayName() const
{
    return mCustomName.isEmpty() ? defaultValue(mType, FIELD_NAME) : mCustomName;
}

void SocialToolbarItemData::updateImageUsage(Project *project)
{
    // Whatever kind of picture is chosen, a resource picture still stored is
    // published, so that switching back to it needs no new generation.
    mImageUsage.prepareFixedSize(project, mImg.picto().uuidRes(), PICTURE_SIZE);
}

// Returns an empty text for an unknown field, and for the link or icon of an unknown type, so
// callers need no check of their own.
QString SocialToolbarItemData::defaultValue(int type, int field)
{
    const Network *network = networkOf(type);
    switch (field) {
    case FIELD_NAME: {
        const QString name = network ? QString::fromUtf8(network->name) : QString();
        return name.isEmpty() ? StringUtils::capitalize(defaultValue(type, FIELD_KEY)) : name;
    }
    case FIELD_KEY:
        return network ? QString::fromUtf8(network->key) : QString();
    case FIELD_LINK:
        return network ? QString::fromUtf8(network->link) : QString();
    case FIELD_ICON:
        return network ? QString::fromUtf8(network->icon) : QString();
    case FIELD_ICON_STYLE:
        return network ? QString::fromUtf8(network->style) : QString();
    default:
        return QString();
    }
}

void SocialToolbarItemData::sync()
{
    Serializable::sync();
    SContext &c = context();
    // The type is read straight into the member rather than through setType, which would replace a
    // link or icon the user has changed with the network's defaults.
    c.sync(QStringLiteral("type"), mType);
    c.syncName(QStringLiteral("custom_name"), mCustomName);
    c.sync(QStringLiteral("link"), mLink);
    c.sync(QStringLiteral("img"), mImg);
    c.sync(QStringLiteral("imageUsage"), mImageUsage);
    c.sync(QStringLiteral("ColorText"), mColorText);
    c.sync(QStringLiteral("ColorBg"), mColorBg);
}
