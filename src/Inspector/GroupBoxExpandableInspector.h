#pragma once

#include "GroupBoxExpandable.h"

// The inspector's collapsible option box: its header check box turns the
// option on and shows its content, and every change of the content is
// announced as the box's own modified() unless the box is muted.
class GroupBoxExpandableInspector : public GroupBoxExpandable
{
    Q_OBJECT
public:
    explicit GroupBoxExpandableInspector(const QString &title, QWidget *parent = nullptr);

    // The content, owned by the box; its modified() becomes the box's.
    template<class Content> void setContentWidget(Content *content)
    {
        setContent(content);
        connect(content, &Content::modified, this, &GroupBoxExpandableInspector::onGroupBoxModify);
    }
    // The header's state and the content's visibility, without toggled().
    void setCheckedMuted(bool checked);
    bool isChecked() const;
    void setMuted(bool muted) { mMuted = muted; }

signals:
    void modified();
    void toggled(bool checked);

public slots:
    void onGroupBoxModify();

private:
    bool mMuted = false;
};
