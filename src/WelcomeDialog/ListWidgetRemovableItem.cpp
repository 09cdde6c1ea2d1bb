/*
 * Handles the open button, rename and removal for one list item, whose path role is the source of
 * the project path. A click on the button or a confirmed removal leaves as a signal carrying that
 * path, which the owning list passes on. A rename works on the disk first, then on the item and
 * the recent projects, and closes and reopens the project around this when it is the open one.
 */
#include "ListWidgetRemovableItem.h"

#include "Button.h"
#include "FileUtils.h"
#include "MessageBoxKalve.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectFileLocker.h"
#include "UserApplicationSettings.h"
#include "WelcomeDialog/EditProjectNameDialog.h"
#include "WelcomeDialog/ListWithRemovableItemWidget.h"
#include "WelcomeDialog/ProjectManagerDialog.h"
#include "WidgetUtils.h"

#include <QDir>
#include <QListWidget>

ListWidgetRemovableItem::ListWidgetRemovableItem(QListWidgetItem *item) : mItem(item)
{
    setAttribute(Qt::WA_Hover);
    mOpenButton = new Button(this);
    mOpenButton->setCursor(Qt::PointingHandCursor);
    ButtonStyle style(Qt::transparent, Qt::transparent, Qt::transparent, Qt::white);
    style.setIconPath(QStringLiteral(":/welcome_dialog/open_button.png"));
    mOpenButton->applyStyle(style);
    mOpenButton->setIconSize(QSize(25, 25));
    mOpenButton->hide();
    connect(mOpenButton, &QPushButton::clicked, this, &ListWidgetRemovableItem::onClickOnItem);
    // The button starts hidden, then takes the state of an item that may already be current.
    updateOpenButton();
}

QString ListWidgetRemovableItem::path() const
{
    return mItem ? mItem->data(ListWithRemovableItemWidget::ROLE_PATH).toString() : QString();
}

void ListWidgetRemovableItem::updateOpenButton()
{
    if (!mOpenButton || !mItem)
        return;
    const QListWidget *list = mItem->listWidget();
    // The current item counts even when it is not selected, as the two can differ in a Qt list.
    mOpenButton->setVisible(mItem->isSelected() || (list && list->currentItem() == mItem));
}

void ListWidgetRemovableItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (mOpenButton)
        mOpenButton->setGeometry(0, 0, 40, height());
}

void ListWidgetRemovableItem::onClickOnItem()
{
    if (mItem)
        emit itemButtonClicked(path());
}

void ListWidgetRemovableItem::onRemoveItem()
{
    QString name;
    QString parent;
    ProjectManagerDialog::splitProjectPath(path(), name, parent);
    if (MessageBoxKalve::question(this, QString(), tr("Confirm remove recent projet %1 entry ?").arg(name)) ==
        QMessageBox::No)
        return;
    // Sent while the item still exists, since path() reads from it and listeners may look the row
    // up.
    emit itemRemoved(path());
    // The view disposes of this widget with deleteLater, so its members can still be used below.
    // Deleting the item then takes it out of the list.
    if (QListWidget *list = mItem->listWidget())
        list->removeItemWidget(mItem);
    delete mItem;
    mItem = nullptr;
}

void ListWidgetRemovableItem::onEditNameItem()
{
    QString name;
    QString parent;
    if (!ProjectManagerDialog::splitProjectPath(path(), name, parent))
        return;
    EditProjectNameDialog dialog(this, name);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    if (!renameItem(dialog.projectName(), &error))
        MessageBoxKalve::warning(this, QString(), error);
}

bool ListWidgetRemovableItem::renameItem(const QString &newName, QString *error)
{
    const QString oldPath = path();
    const QString cleanName = newName.trimmed();
    QString name;
    QString parent;
    QString reason;
    if (!ProjectManagerDialog::splitProjectPath(oldPath, name, parent))
        reason = tr("Can't rename project to %1").arg(cleanName);
    else
        FileUtils::checkFileName(cleanName, &reason);
    // Both kinds of refusal end here, before the disk or the open project is touched.
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return false;
    }
    // An unchanged name, also one that differs just by outer spaces, succeeds without closing the
    // project.
    if (cleanName == name)
        return true;

    // The open project holds its folder (locked, files open): it is closed
    // through the proxy, so that nothing keeps the closed object, and opened
    // again once its folder has its new name.
    ProjectProxyGlobal *proxy = ProjectProxyGlobal::instance();
    const Project *open = ProjectProxyGlobal::currentProject();
    // absolutePath drops a trailing slash, so "/docs/Shop" and "/docs/Shop/" count as the same
    // folder.
    const bool reopen = open && QDir(open->folderPath()).absolutePath() == QDir(oldPath).absolutePath();
    if (reopen && !proxy->closeProject(error))
        return false;

    // The parent must end in "/": "/docs/" and "Store" give "/docs/Store/".
    const QString newPath = parent + cleanName + QLatin1Char('/');
    QStringList problems;
    // Another instance that has the project open would lose its folder:
    // refused as the opening of that folder is.
    const bool renamed = ProjectFileLocker::renameFreeFolder(oldPath, cleanName, name, &reason);
    if (renamed) {
        mItem->setData(ListWithRemovableItemWidget::ROLE_PATH, newPath);
        mItem->setToolTip(WidgetUtils::plainToolTip(newPath));
        if (UserApplicationSettings *settings = UserApplicationSettings::settings()) {
            settings->renameProject(oldPath, newPath);
            // The folder changed on disk: its entry must not point at the old place.
            settings->saveSettings();
        }
    } else {
        // Copied into the list now, because openProject below may overwrite the reason; when both
        // steps fail, the caller gets both messages, one per line.
        problems << (reason.isEmpty() ? tr("Can't rename project to %1").arg(cleanName) : reason);
    }
    // Runs after a failed rename as well, so that the user gets the project back from its old
    // folder.
    if (reopen &&
        !proxy->openProject(window(), InfoProcessingProjectInit(), renamed ? newPath : oldPath, &reason))
        problems << reason;
    if (error)
        *error = problems.join(QLatin1Char('\n'));
    return problems.isEmpty();
}
