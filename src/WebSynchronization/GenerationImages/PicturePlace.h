#pragma once

#include <QString>

class BasePage;
class Serializable;

// Where the site shows a picture, in words for a message about it.
namespace PicturePlace {

// The component of the page that holds the usage ("the component "Image" of
// the page "About us""), the page itself when none of its components does,
// or the site's settings without a page.
QString described(BasePage *page, const Serializable *usage);

} // namespace PicturePlace
