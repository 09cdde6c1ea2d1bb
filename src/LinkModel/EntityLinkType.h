#pragma once

// The kinds of a link. Each is a single bit, so that a set of kinds is a mask.
enum EntityLinkType : int {
    LINK_NONE = 1,
    LINK_PAGE = 2,
    LINK_SEND_FORM = 4,
    LINK_URL = 8,
    LINK_MAIL = 16,
    LINK_LIGHTBOX = 32,
    LINK_FILE = 64,
    LINK_SWITCH_LANG = 128,
    LINK_ANCHOR = 256,
    LINK_LIGHTBOX_IMAGE = 512
};
