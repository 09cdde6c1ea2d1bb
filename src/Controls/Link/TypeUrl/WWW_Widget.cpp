/*
 * Moves an address and a new-window flag between two controls and a URL link, and keeps a status
 * label in step with the address. validEntryFormat() is the single place that judges the text; it
 * runs on construction, on edits, and after loadLink() and reset(). Its verdict goes to the label
 * only, and saveLink() does not consult it.
 */
#include "WWW_Widget.h"

#include "CheckBox.h"
#include "DrawUtils.h"
#include "GeneralGui/EditorUiStyle.h"
#include "LineEdit.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityUrl_www.h"
#include "LinkModel/LinkAddressPolicy.h"

#include <QCoreApplication>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

WWW_Widget::WWW_Widget(QWidget *parent)
    : BaseLinkWidget(parent)
    , mStatus(new QLabel(this))
    , mUrl(new LineEdit(this))
    , mNewWindow(new CheckBox(QCoreApplication::translate("BaseLinkWidget", "Open in a new window"), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mStatus->setWordWrap(true);
    mUrl->setPlaceholderText(QStringLiteral("https://www.example.com"));
    if (EditorUiStyle::isInsideInspector(this))
        DrawUtils::setWidgetColorText(mNewWindow, EditorUiStyle::color(21));
    layout->addWidget(mStatus);
    layout->addWidget(mUrl);
    layout->addWidget(mNewWindow);
    connect(mUrl, &LineEdit::modified, this, &WWW_Widget::modified);
    connect(mUrl, &LineEdit::modified, this, &WWW_Widget::validEntryFormat);
    connect(mNewWindow, &CheckBox::toggled, this, &WWW_Widget::modified);
    validEntryFormat();
}

void WWW_Widget::validEntryFormat()
{
    const QString text = mUrl->text().simplified();
    const QUrl url(text, QUrl::TolerantMode);
    // A scheme that could run a script is refused as the site's pages refuse it.
    const bool valid = url.isValid() && !url.scheme().isEmpty() && LinkAddressPolicy::isAllowed(text);
    showEntryStatus(mStatus, text.isEmpty(), tr("Type internet Url"), valid, tr("Valid Url !"),
                    tr("Url is not valid !"));
}

void WWW_Widget::focusEditor()
{
    mUrl->setFocus();
}

void WWW_Widget::loadLink(EntityLink *link)
{
    // With a null link or a target of another type both controls keep their contents; reset() is
    // what empties them.
    if (const auto *target = dynamic_cast<const EntityUrl_www *>(link ? link->linkTargetConst() : nullptr)) {
        mUrl->setTextMuted(target->url());
        mNewWindow->setCheckedMuted(target->openNewWindow());
    }
    validEntryFormat();
}

void WWW_Widget::saveLink(EntityLink *link)
{
    if (!link)
        return;
    auto *target = new EntityUrl_www();
    target->setUrl(mUrl->text());
    target->setOpenNewWindow(mNewWindow->isChecked());
    link->setTarget(target);
}

void WWW_Widget::reset()
{
    mUrl->setTextMuted(QString());
    mNewWindow->setCheckedMuted(false);
    // The status is refreshed explicitly here, as in loadLink(), rather than relying on the muted
    // setters to trigger it.
    validEntryFormat();
}
