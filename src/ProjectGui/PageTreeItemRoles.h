#pragma once

#include <Qt>

// The data roles of the page panel's tree items, in column 0. The trees
// fill them (PageTreeWidgetItem); the page actions read the id and the
// folder flag of the item they act on.
namespace PageTreeItemRoles {

// The page or template uid, or the folder id (QString).
constexpr int ID = Qt::UserRole + 1;
// The project's home page (bool).
constexpr int HOME_PAGE = Qt::UserRole + 2;
// A folder of the pages tree (bool).
constexpr int FOLDER = Qt::UserRole + 3;
// The document kind: 1 page, 2 template, 0 folder (int).
constexpr int DOCUMENT_KIND = Qt::UserRole + 4;
// The template's layer kind, 0 top, 1 bottom; 0 for a page (int).
constexpr int LAYER_KIND = Qt::UserRole + 5;
// A template (bool).
constexpr int TEMPLATE = Qt::UserRole + 7;
// The project's master template (bool).
constexpr int MASTER = Qt::UserRole + 8;
// The project's master bottom template (bool).
constexpr int MASTER_BOTTOM = Qt::UserRole + 9;
// The marker colour of a template, or of a page's own top layer (QColor).
constexpr int TOP_COLOR = Qt::UserRole + 10;
// The marker colour of a page's own bottom layer (QColor).
constexpr int BOTTOM_COLOR = Qt::UserRole + 11;

} // namespace PageTreeItemRoles
