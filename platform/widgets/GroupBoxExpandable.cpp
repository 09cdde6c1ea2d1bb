/*
 * Puts a check box above a frame and ties the frame's visibility to it. The content lives inside
 * the frame, so it can be replaced without affecting the expanded state.
 */
#include "GroupBoxExpandable.h"

#include "CheckBox.h"

#include <QFrame>
#include <QVBoxLayout>

GroupBoxExpandable::GroupBoxExpandable(const QString &title, QWidget *parent)
    : QWidget(parent)
    , mCheckBox(new CheckBox(title, this))
    , mFrame(new QFrame(this))
    , mFrameLayout(new QVBoxLayout(mFrame))
{
    mFrameLayout->setContentsMargins(12, 4, 0, 4);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(mCheckBox);
    layout->addWidget(mFrame);
    connect(mCheckBox, &QCheckBox::toggled, this, &GroupBoxExpandable::onInternalToggled);
    // Connecting emits nothing, so the initial state is applied by hand.
    onInternalToggled(mCheckBox->isChecked());
}

void GroupBoxExpandable::setContent(QWidget *content)
{
    if (mContent == content)
        return;
    // The QPointer is null if the content was already destroyed elsewhere, so nothing is deleted
    // twice.
    delete mContent;
    mContent = content;
    if (content)
        mFrameLayout->addWidget(content);
}

void GroupBoxExpandable::setTitle(const QString &title)
{
    mCheckBox->setText(title);
}

QString GroupBoxExpandable::title() const
{
    return mCheckBox->text();
}

bool GroupBoxExpandable::isExpanded() const
{
    // isHidden() holds the frame's own state; isVisible() would be false while a parent is hidden.
    return !mFrame->isHidden();
}

void GroupBoxExpandable::onInternalToggled(bool checked)
{
    mFrame->setVisible(checked);
}
