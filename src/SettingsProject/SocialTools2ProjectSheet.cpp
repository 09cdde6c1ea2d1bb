/*
 * Edits the social bar of the working copy: an ordered list of networks, and for each work screen
 * whether the bar is on and where it sits. The list entries carry their items as text, which
 * itemOf turns back into objects when they are needed; the items reach the settings only in
 * validAndSave. The values per screen take another way: the two controls show the editor's current
 * screen, and are stored into the settings before the screen changes and again on OK. A snapshot
 * taken at opening lets an OK without edits leave the settings in their former form.
 */
#include "SocialTools2ProjectSheet.h"

#include "ComponentItems/SocialToolbar/SocialToolbarSettings.h"
#include "MoveableIconItem.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SettingsProject/EditGenericSocialDialog.h"
#include "SettingsProject/ListViewSocial.h"
#include "SettingsProject/ScreenSelectorForSocialWidget.h"
#include "ViewButtonBox.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// The menu walks this range with both ends included; a number without a key in it is skipped.
constexpr int FIRST_NETWORK = 1;
constexpr int LAST_NETWORK = 13;
// The networks a project without items starts with.
const QList<int> FIRST_ITEMS{1, 2, 9};
// This order is also the order of the choices in the disposition box.
const QList<int> DISPOSITIONS{SocialToolbarSettings::DISPOSITION_RIGHT,
                              SocialToolbarSettings::DISPOSITION_BOTTOM,
                              SocialToolbarSettings::DISPOSITION_LEFT};

// Parses an entry's text into a new item owned by the caller, or gives null when the text does not
// hold a social bar item.
std::unique_ptr<SocialToolbarItemData> itemOf(const MoveableIconItem *entry)
{
    std::unique_ptr<Serializable> parsed(Serializable::newInstanceFromString(entry->dataString()));
    // Both pointers hold the same object for a moment, so the first must let go when the cast
    // succeeds, or the object would be deleted twice. When the cast fails, the first pointer
    // deletes what was parsed.
    std::unique_ptr<SocialToolbarItemData> item(dynamic_cast<SocialToolbarItemData *>(parsed.get()));
    if (item)
        parsed.release();
    return item;
}

QLabel *addLabel(QLayout *layout, const QString &text, const char *name)
{
    // The parent comes from the layout, so the layout must already belong to a widget when this is
    // called.
    auto *label = new QLabel(text, layout->parentWidget());
    label->setObjectName(QString::fromLatin1(name));
    layout->addWidget(label);
    return label;
}

ScreenResponsive currentScreen()
{
    return ScreenRespManager::instance()->current();
}

int enabledOn(const SocialToolbarSettings &bar, const ScreenResponsive &screen)
{
    // A bar without any stored value counts as switched off.
    return bar.enabledByScreen().computedValue(screen.key(), 0);
}

// A setting stored as one value for every screen becomes per screen, the
// value that applied to each work screen (that value, or the readers'
// default when there is none) becoming its own: a value stored later for
// one screen leaves the others as they were, where the nearest screen's
// value would otherwise stand in.
void makePerScreen(SmtResponsiveValue_Int &setting,
                   const std::function<int(const ScreenResponsive &)> &valueOn)
{
    if (setting.isResponsive())
        return;
    const QList<ScreenResponsive> screens = ScreenRespManager::instance()->workScreens();
    // All values are read before the setting is changed, because valueOn reads that same setting
    // and could answer differently once it is per screen. A single value 1 with three work screens
    // ends as three stored values of 1.
    QList<int> values;
    for (const ScreenResponsive &screen : screens)
        values << valueOn(screen);
    setting.setResponsive(true);
    for (int i = 0; i < screens.size(); ++i)
        setting.setComputedValue(values.at(i), screens.at(i).key());
}

} // namespace

// The stored settings are copied before loadItems, which may add the starting networks to the
// working copy. The shown state is recorded last, once the list and the screen values are loaded.
SocialTools2ProjectSheet::SocialTools2ProjectSheet(const QString &title, ProjectData *workingCopy,
                                                   QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent), mStoredAtOpen(workingCopy->socialToolbarSettings())
{
    buildForm();
    connect(mList, &MoveableIconView::requestEditMoveableItem, this,
            qOverload<const QString &>(&SocialTools2ProjectSheet::editComponentgeneric));
    loadItems();
    mButtons->connectWidgetSelection(mList);
    mButtons->addButton(ViewButtonBox::Add);
    mButtons->addButton(ViewButtonBox::Edit);
    mButtons->addButton(ViewButtonBox::Remove);
    connect(mButtons, &ViewButtonBox::requestRemoveSelection, this,
            &SocialTools2ProjectSheet::removeComponentgeneric);
    connect(mButtons, &ViewButtonBox::requestEditSelection, this,
            qOverload<>(&SocialTools2ProjectSheet::editComponentgeneric));
    connect(mButtons, &ViewButtonBox::requestAddElement, this, &SocialTools2ProjectSheet::clickMenuSocial);
    // The two signals form a pair: the controls are stored while the old screen is still current,
    // and filled again once the new one is. Storing only after the change would put the old
    // screen's values under the new screen's key.
    connect(mScreens, &ScreenRespGenericWidget::aboutToChangeScreen, this,
            &SocialTools2ProjectSheet::onAboutToChangeScreen);
    connect(mScreens, &ScreenRespGenericWidget::screenChanged, this,
            &SocialTools2ProjectSheet::onChangeScreen);

    // Each choice carries its number as data, which loadScreenValues searches for; the box must
    // therefore be filled before the values are loaded.
    for (int disposition : DISPOSITIONS)
        mDisposition->addItem(SocialToolbarSettings::dispositionName(disposition), disposition);
    mScreensTitle->setVisible(ScreenRespManager::instance()->workScreens().size() > 1);
    loadScreenValues();
    mShownAtOpen = shownState();
}

SocialToolbarSettings &SocialTools2ProjectSheet::settings() const
{
    // Although the method is const, it gives access to the working copy's own record, so writing
    // through it changes what the dialog will save.
    return workingCopy()->socialToolbarSettings();
}

void SocialTools2ProjectSheet::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    addLabel(layout, tr("Choose items of social bar"), "label_title0");
    addLabel(layout, tr("Description social bar"), "label_description0")->setWordWrap(true);

    auto *listRow = new QHBoxLayout;
    layout->addLayout(listRow);
    mButtons = new ViewButtonBox(this);
    mButtons->setObjectName(QStringLiteral("view_button"));
    mButtons->setMinimumWidth(30);
    listRow->addWidget(mButtons, 0, Qt::AlignTop);
    mList = new ListViewSocial(this);
    mList->setObjectName(QStringLiteral("list_view"));
    mList->setMinimumHeight(300);
    mList->setMaximumHeight(400);
    listRow->addWidget(mList);

    mScreensTitle =
        addLabel(layout, tr("Settings according screens"), "label_title_settings_according_screens");
    auto *screensRow = new QWidget(this);
    screensRow->setObjectName(QStringLiteral("widget_6"));
    screensRow->setMinimumHeight(30);
    auto *screensLayout = new QHBoxLayout(screensRow);
    screensLayout->setContentsMargins(0, 0, 0, 0);
    mScreens = new ScreenSelectorForSocialWidget(screensRow);
    mScreens->setObjectName(QStringLiteral("widget_screen_selector"));
    mScreens->setMinimumSize(50, 20);
    screensLayout->addWidget(mScreens);
    screensLayout->addStretch();
    layout->addWidget(screensRow);

    mEnabled = new QGroupBox(tr("Activate social toolbar"), this);
    mEnabled->setObjectName(QStringLiteral("gb_enable_social_bar"));
    mEnabled->setCheckable(true);
    mEnabled->setMinimumHeight(100);
    auto *enabledLayout = new QHBoxLayout(mEnabled);
    addLabel(enabledLayout, tr("Disposition"), "label");
    mDisposition = new QComboBox(mEnabled);
    mDisposition->setObjectName(QStringLiteral("cb_disposition"));
    enabledLayout->addWidget(mDisposition);
    enabledLayout->addStretch();
    layout->addWidget(mEnabled);
    layout->addStretch();
}

void SocialTools2ProjectSheet::loadItems()
{
    SmartList<SocialToolbarItemData> &items = settings().items();
    // The starting networks go into the working copy itself. validAndSave takes them out again if
    // the user confirms without changing anything.
    if (items.isEmpty()) {
        for (int type : FIRST_ITEMS) {
            auto *item = new SocialToolbarItemData;
            item->setType(type);
            items.append(item);
        }
    }
    for (SocialToolbarItemData *item : items)
        addItemToView(*item, true);
}

void SocialTools2ProjectSheet::addItemToView(SocialToolbarItemData &item, bool loading)
{
    // Name and key follow from the network's type, while the item's full content travels as text.
    // The key is what editing and removal use to find the entry again.
    auto *entry = new MoveableIconItem(
        SocialToolbarItemData::defaultValue(item.type(), SocialToolbarItemData::FIELD_NAME),
        SocialToolbarItemData::defaultValue(item.type(), SocialToolbarItemData::FIELD_KEY), item.toString());
    updateItemIcon(entry);
    mList->addItem(entry, -1, loading);
}

void SocialTools2ProjectSheet::updateItemIcon(MoveableIconItem *entry)
{
    const std::unique_ptr<SocialToolbarItemData> item = itemOf(entry);
    // With unreadable text the entry keeps the picture it has.
    if (!item)
        return;
    // The old picture goes first, so a resource whose path cannot be found leaves the entry
    // without one instead of showing a picture that no longer applies.
    entry->clearImage();
    const PictureGenericData &picture = item->picture();
    if (picture.isEmpty()) {
        // An item without a picture of its own falls back on the built-in icon named after its
        // key.
        entry->setImageSource(QStringLiteral(":/SocialNetwork/Manager/%1.png").arg(entry->key()));
    } else if (picture.typePicto() == PictureGenericData::PICTO_RESOURCE) {
        Project *project = ProjectProxyGlobal::currentProject();
        const QString path =
            project ? project->resourcesHandler()->resourceRefOf(picture.picto()).localFilePath() : QString();
        if (!path.isEmpty())
            entry->setImageSource(path);
    } else {
        // The drawing is rendered at twice the list's grid size, so a grid of 40 gives a pixmap of
        // 80.
        entry->setImage(picture.svgPicto().toPixmap(mList->gridSize() * 2, Qt::black));
    }
}

void SocialTools2ProjectSheet::clickMenuSocial()
{
    QMenu menu(this);
    const QStringList listed = mList->keys();
    for (int type = FIRST_NETWORK; type <= LAST_NETWORK; ++type) {
        const QString key = SocialToolbarItemData::defaultValue(type, SocialToolbarItemData::FIELD_KEY);
        // Networks already in the list are not offered again, which keeps the keys in the list
        // unique.
        if (key.isEmpty() || listed.contains(key))
            continue;
        QAction *action =
            menu.addAction(SocialToolbarItemData::defaultValue(type, SocialToolbarItemData::FIELD_NAME));
        action->setData(type);
        connect(action, &QAction::triggered, this, &SocialTools2ProjectSheet::addSocial);
    }
    // Once every network is listed the menu would be empty, and it is not opened at all.
    if (!menu.actions().isEmpty())
        menu.exec(QCursor::pos());
}

void SocialTools2ProjectSheet::addSocial()
{
    // The network is read from the menu action that sent the signal, so this slot does nothing
    // when called directly. Zero can stand for "none" because the networks are numbered from 1.
    auto *action = qobject_cast<QAction *>(sender());
    const int type = action ? action->data().toInt() : 0;
    if (type == 0)
        return;
    // A local item is enough, since addItemToView keeps only its text.
    SocialToolbarItemData item;
    item.setType(type);
    addItemToView(item, false);
}

void SocialTools2ProjectSheet::editComponentgeneric(const QString &key)
{
    MoveableIconItem *entry = mList->findByKey(key);
    const std::unique_ptr<SocialToolbarItemData> item = entry ? itemOf(entry) : nullptr;
    if (!item)
        return;
    // The dialog works on an object parsed for this call, so Cancel simply drops it and the
    // entry's text stays as it was.
    EditGenericSocialDialog dialog(this, item.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The text must be replaced before the icon is refreshed, because updateItemIcon reads the
    // picture from that text.
    entry->setDataString(item->toString());
    updateItemIcon(entry);
    mList->updateItem(entry);
}

void SocialTools2ProjectSheet::editComponentgeneric()
{
    const QString key = mList->selectedKey();
    if (!key.isEmpty())
        editComponentgeneric(key);
}

void SocialTools2ProjectSheet::removeComponentgeneric()
{
    const QString key = mList->selectedKey();
    if (!key.isEmpty())
        mList->removeItem(key);
}

void SocialTools2ProjectSheet::onAboutToChangeScreen()
{
    storeScreenValues();
}

void SocialTools2ProjectSheet::onChangeScreen(ScreenResponsive)
{
    loadScreenValues();
}

void SocialTools2ProjectSheet::loadScreenValues()
{
    // Reads the values for the screen that is current now, so it must run after the change of
    // screen, not before.
    const ScreenResponsive screen = currentScreen();
    mEnabled->setChecked(enabledOn(settings(), screen) != 0);
    const int index = mDisposition->findData(settings().disposition(screen));
    // A disposition missing from the box leaves the selection as it is. The blocker keeps the box
    // from announcing a choice that the user did not make.
    if (index >= 0) {
        const QSignalBlocker blocker(mDisposition);
        mDisposition->setCurrentIndex(index);
    }
}

void SocialTools2ProjectSheet::storeScreenValues()
{
    SocialToolbarSettings &bar = settings();
    // Both settings are split per screen before the write below. With one disposition for screens
    // A and B, a new choice on B then leaves A with the former one.
    makePerScreen(bar.enabledByScreen(),
                  [&bar](const ScreenResponsive &screen) { return enabledOn(bar, screen); });
    makePerScreen(bar.dispositionByScreen(),
                  [&bar](const ScreenResponsive &screen) { return bar.disposition(screen); });
    const QString key = currentScreen().key();
    bar.enabledByScreen().setComputedValue(mEnabled->isChecked() ? 1 : 0, key);
    bar.dispositionByScreen().setComputedValue(mDisposition->currentData().toInt(), key);
}

// Puts the list entries in order and the values of every work screen into one text, so that two
// moments can be compared with a single test. It reads the screen values from the settings, not
// from the controls, and a reordered list gives a different text.
QString SocialTools2ProjectSheet::shownState() const
{
    QStringList parts;
    for (int row = 0; row < mList->count(); ++row)
        parts << mList->entry(row)->dataString();
    const SocialToolbarSettings &bar = settings();
    for (const ScreenResponsive &screen : ScreenRespManager::instance()->workScreens())
        parts << QStringLiteral("%1 %2 %3")
                     .arg(screen.key())
                     .arg(enabledOn(bar, screen))
                     .arg(bar.disposition(screen));
    return parts.join(QLatin1Char('\n'));
}

bool SocialTools2ProjectSheet::validAndSave(SettingsSheetValidationStatus *)
{
    // Has to come before the comparison, since shownState would otherwise miss what was last set
    // for the current screen.
    storeScreenValues();
    if (shownState() == mShownAtOpen) {
        // Nothing the user can see has changed, so the record from the opening is put back. This
        // undoes the starting networks and the split per screen, which would otherwise make the
        // document's text differ and count as changed settings.
        settings() = mStoredAtOpen;
    } else {
        SmartList<SocialToolbarItemData> &items = settings().items();
        // Elements of a kind this version cannot read stay in the list.
        while (!items.isEmpty())
            items.removeAt(items.size() - 1);
        // The rows are read from top to bottom, so the order in the list becomes the order of the
        // items. An entry whose text does not parse adds nothing.
        for (int row = 0; row < mList->count(); ++row) {
            if (std::unique_ptr<SocialToolbarItemData> item = itemOf(mList->entry(row)))
                items.append(item.release());
        }
    }
    // Runs in both cases, on whichever settings were kept.
    settings().updateImageUsages(ProjectProxyGlobal::currentProject());
    return true;
}
