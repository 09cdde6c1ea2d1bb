#pragma once

#include <QString>

// The mime formats under which the editor's own payloads travel.
namespace MimeTypes {

// Components (a DragContainerObject of components).
QString items();
// The pages clipboard (a DragContainerObject of page documents).
QString pages();

} // namespace MimeTypes
