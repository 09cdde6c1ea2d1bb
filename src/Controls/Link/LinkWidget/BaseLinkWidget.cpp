/*
 * Gives link editors a common base whose load and save steps do nothing, so a kind without
 * settings can use it directly and a derived editor overrides the parts it needs. It also finds
 * the chooser around the editor and colours the status text.
 */
#include "BaseLinkWidget.h"

#include "ColorUtils.h"
#include "Controls/Link/LinkWidget/LinkWidget.h"
#include "DrawUtils.h"
#include "GeneralGui/EditorUiStyle.h"

#include <QLabel>

BaseLinkWidget::BaseLinkWidget(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Looked up once: a later change of parents is not followed.
    mLinkWidget = parent ? qobject_cast<LinkWidget *>(parent->parentWidget()) : nullptr;
}

void BaseLinkWidget::loadLink(EntityLink *link)
{
    Q_UNUSED(link)
}

void BaseLinkWidget::saveLink(EntityLink *link)
{
    Q_UNUSED(link)
}

void BaseLinkWidget::loadMultilingualDatas(EntityLinkBase *target)
{
    Q_UNUSED(target)
}

void BaseLinkWidget::saveMultilingualDatas(EntityLinkBase *target)
{
    Q_UNUSED(target)
}

void BaseLinkWidget::showEntryStatus(QLabel *label, bool empty, const QString &prompt, bool valid,
                                     const QString &validText, const QString &invalidText)
{
    // An empty entry gets the prompt whatever valid says.
    if (empty) {
        label->setText(prompt);
        DrawUtils::setWidgetColorText(label, EditorUiStyle::isInsideInspector(this)
                                                 ? EditorUiStyle::color(21)
                                                 : palette().color(QPalette::WindowText));
        return;
    }
    label->setText(valid ? validText : invalidText);
    DrawUtils::setWidgetColorText(label, ColorUtils::bootstrapColorText(valid ? 1 : 3));
}
