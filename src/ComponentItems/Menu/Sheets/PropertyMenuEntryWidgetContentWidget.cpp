/*
 * Shows and edits one row of the menu tree at a time. A row arrives as an id and a text, is parsed
 * into a private copy, and fills the label and link fields. Each user edit writes both fields into
 * that copy and sends the whole row out under the same id. Loading must not look like an edit, or
 * showing a row would send it straight back.
 */
#include "PropertyMenuEntryWidgetContentWidget.h"

#include "Controls/Link/LinkWidget/LinkWidget.h"
#include "DatasMultiPart/LangKey.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const QSize FORM_SIZE(565, 263);
const int FORM_SPACING = 6;
const int FORM_MARGIN = 11;
const int LINK_MIN_HEIGHT = 50;

QLabel *namedLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

PropertyMenuEntryWidgetContentWidget::PropertyMenuEntryWidgetContentWidget(QWidget *parent)
    : QWidget(parent), mLabel(new QLineEdit(this)), mLink(new LinkWidget(this, MENU_LINK_TYPES, 0))
{
    resize(FORM_SIZE);
    setWindowTitle(QString());
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(FORM_SPACING);
    layout->setContentsMargins(FORM_MARGIN, FORM_MARGIN, FORM_MARGIN, FORM_MARGIN);
    layout->addWidget(namedLabel(tr("Menu label"), QStringLiteral("label"), this));
    mLabel->setObjectName(QStringLiteral("edit_label"));
    auto *labelRow = new QHBoxLayout;
    labelRow->addWidget(mLabel);
    labelRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(labelRow);
    layout->addWidget(namedLabel(tr("By clicking on menu"), QStringLiteral("label_2"), this));
    mLink->setObjectName(QStringLiteral("widget_link"));
    mLink->setMinimumHeight(LINK_MIN_HEIGHT);
    layout->addWidget(mLink);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // textEdited comes only from the user's typing, not from setText(), so loading a label needs
    // no signal blocker.
    connect(mLabel, &QLineEdit::textEdited, this,
            &PropertyMenuEntryWidgetContentWidget::emitCurrentproperties);
    connect(mLink, &LinkWidget::modified, this, &PropertyMenuEntryWidgetContentWidget::emitCurrentproperties);
    hide();
}

void PropertyMenuEntryWidgetContentWidget::onCurrentItemDatasChange(const QString &id, const QString &xml)
{
    // Starting from a blank row keeps values of the previous one from showing through where the
    // new text lacks them.
    mRow = MixPropertyMenu();
    mId = id;
    if (id.isEmpty()) {
        hide();
        return;
    }
    mRow.fromString(xml);
    LangKey lang;
    lang.setCurrentLanguage();
    mLangCode = lang.code();
    mLabel->setText(mRow.entry().label().toPlainText(mLangCode));
    {
        // Holds back the link widget's modified() while it loads; otherwise the row would be sent
        // out half shown.
        const QSignalBlocker blocker(mLink);
        mLink->loadLink(&mRow.entry().link(), false);
    }
    mLink->setEnabled(!mRow.hasChildren());
    setVisible(mRow.entry().entryType() != DataItemMenuEntry::ENTRY_LANGUAGES);
}

void PropertyMenuEntryWidgetContentWidget::emitCurrentproperties()
{
    // An empty id means no row is current, so there is nothing to send the edit to.
    if (mId.isEmpty())
        return;
    // Simplifying trims the ends and joins runs of spaces: "  Our   team " is stored as "Our
    // team". The field itself keeps what was typed.
    mRow.entry().label().setPlainText(mLangCode, mLabel->text().simplified());
    mLink->storeLink(&mRow.entry().link());
    emit itemPropertiesChanged(mId, mRow.toString(QString()));
}
