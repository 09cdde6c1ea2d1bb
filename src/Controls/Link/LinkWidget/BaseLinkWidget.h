#pragma once

#include <QWidget>

class EntityLink;
class QLabel;
class EntityLinkBase;
class LinkWidget;

// The editor of one link kind inside the link chooser (LinkWidget). An
// editor shows the target of a link of its kind and, on saving, builds a new
// target from its controls and gives it to the link (EntityLink::setTarget),
// which drops the old one. The plain base edits nothing: it is the editor of
// "Do nothing". Editors emit modified() after each change of their controls.
class BaseLinkWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BaseLinkWidget(QWidget *parent = nullptr);

    // The chooser the editor belongs to (the parent of its parent); null
    // outside a chooser.
    LinkWidget *linkWidget() const { return mLinkWidget; }

    // Gives the keyboard focus to the editor's main control.
    virtual void focusEditor() {}
    // Shows the link's target when it is of the editor's class.
    virtual void loadLink(EntityLink *link);
    // Gives the link a new target built from the controls.
    virtual void saveLink(EntityLink *link);
    // Empties the controls.
    virtual void reset() {}
    // The per-language part of a target, shown and stored by the editors
    // whose target has one.
    virtual void loadMultilingualDatas(EntityLinkBase *target);
    virtual void saveMultilingualDatas(EntityLinkBase *target);

signals:
    void modified();
    void modifiedHightPriority();
    void modifiedLowPriority();
    void langDatasModified();

protected:
    // The status of a typed entry in the label: the prompt while the entry
    // is empty, else the verdict in the colour of a success or of an error.
    void showEntryStatus(QLabel *label, bool empty, const QString &prompt, bool valid,
                         const QString &validText, const QString &invalidText);

private:
    LinkWidget *mLinkWidget = nullptr;
};
