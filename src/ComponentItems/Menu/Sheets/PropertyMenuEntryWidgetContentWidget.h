#pragma once

#include "ComponentItems/Menu/MixPropertyMenu.h"
#include "LinkModel/EntityLinkType.h"

#include <QWidget>

class LinkWidget;
class QLineEdit;

// The menu manager's form of the current row: its label in the editor's
// language and its link. Hidden without a current row and for the languages
// entry, which has neither; the link of an entry that had sub-entries when
// the manager opened is shown but not editable.
class PropertyMenuEntryWidgetContentWidget : public QWidget
{
    Q_OBJECT
public:
    // The link kinds a menu entry offers: none, page, address, mail, file
    // and change of language.
    static constexpr int MENU_LINK_TYPES =
        LINK_NONE | LINK_PAGE | LINK_URL | LINK_MAIL | LINK_FILE | LINK_SWITCH_LANG;

    explicit PropertyMenuEntryWidgetContentWidget(QWidget *parent = nullptr);

    QLineEdit *labelEdit() const { return mLabel; }
    LinkWidget *linkWidget() const { return mLink; }

signals:
    void itemPropertiesChanged(const QString &id, const QString &xml);

public slots:
    // Writes the form into the row and hands the row back.
    void emitCurrentproperties();
    void onCurrentItemDatasChange(const QString &id, const QString &xml);

private:
    QLineEdit *mLabel;
    LinkWidget *mLink;
    MixPropertyMenu mRow;
    QString mId;
    // The language whose label the form shows, taken when the row is shown.
    QString mLangCode;
};
