/*
 * Turns the paths kept in the user settings into list rows and removes a path from those settings
 * when its row is removed. Filling reads each project document once and stores the outcome in item
 * roles, which ListProjectDelegate later paints from. A row therefore shows the state found at
 * filling time.
 */
#include "ListProjectWidget.h"

#include "GeneralGui/EditorUiStyle.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "UserApplicationSettings.h"
#include "WelcomeDialog/ListProjectDelegate.h"
#include "WidgetUtils.h"

#include <QFileInfo>

ListProjectWidget::ListProjectWidget(QWidget *parent) : ListWithRemovableItemWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new ListProjectDelegate(this));
    setTextElideMode(Qt::ElideLeft);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    QPalette palette = this->palette();
    // The same colour as an idle row's background, so the area below the rows matches them.
    palette.setColor(QPalette::All, QPalette::Base, EditorUiStyle::color(14));
    setPalette(palette);
    connect(this, &ListWithRemovableItemWidget::itemRemoved, this, &ListProjectWidget::onProjectRemoved);
}

void ListProjectWidget::fillFromRecentProjects()
{
    const UserApplicationSettings *settings = UserApplicationSettings::settings();
    if (!settings)
        return;
    const QStringList paths = settings->listOpenedProjects();
    for (const QString &path : paths) {
        auto *item = new QListWidgetItem;
        item->setData(ROLE_PATH, path);
        const QString document = path + Project::projectFileName();
        ProjectData data;
        // Kept apart from ROLE_EXISTS: a damaged document can exist and still be unreadable, and
        // it is the failed read that brings the marker.
        const bool readable = data.read(document);
        item->setData(ROLE_READABLE, readable);
        if (readable)
            item->setData(ROLE_TYPE_LAYOUT, data.projectTypeLayout());
        item->setData(ROLE_EXISTS, QFileInfo(document).isFile());
        item->setToolTip(WidgetUtils::plainToolTip(path));
        addItemWithWidget(item);
    }
}

void ListProjectWidget::onProjectRemoved(const QString &path)
{
    if (UserApplicationSettings *settings = UserApplicationSettings::settings())
        settings->removeFromOpenedProjects(path);
}
