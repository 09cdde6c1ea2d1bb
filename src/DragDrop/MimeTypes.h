#pragma once

#include <QString>

// The mime formats under which the editor's own payloads travel.
namespace MimeTypes {

// Components (a DragContainerObject of components).
QString items();
// The pages clipboard (a DragContainerObject of page documents).
QString pages();
// Items of a draggable item view: empty for a move inside the view, the XML
// of a new item (UTF-8) from a drag button.
QString draggableItems();

} // namespace MimeTypes
