#include "LinkDialog.h"

#include "LinkModel/EntityRefPage.h"
#include "Project/Page.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

LinkDialog::LinkDialog(QWidget *parent, EntityLink *link, int allowedKinds)
    : Dialog(parent), mLink(link), mCopy(link ? *link : EntityLink())
{
    setWindowTitle(tr("Title link dialog"));
    auto *layout = new QVBoxLayout(this);
    mKinds = new QComboBox(this);
    mKinds->setObjectName(QStringLiteral("combo_kind"));
    mKinds->addItem(QCoreApplication::translate("LinkWidget", "Do nothing"), int(LINK_NONE));
    if (allowedKinds & LINK_PAGE)
        mKinds->addItem(QCoreApplication::translate("LinkWidget", "Go to a page of the website"),
                        int(LINK_PAGE));
    layout->addWidget(mKinds);

    mPages = new QComboBox(this);
    mPages->setObjectName(QStringLiteral("combo_page"));
    if (Project *project = ProjectProxyGlobal::currentProject()) {
        for (Page *page : project->pages())
            mPages->addItem(page->displayName(), page->uid());
    }
    layout->addWidget(mPages);
    layout->addStretch();
    addDialogBox_OkCancel(layout);

    const int kindIndex = mKinds->findData(mCopy.type());
    mKinds->setCurrentIndex(qMax(0, kindIndex));
    if (const auto *target = dynamic_cast<const EntityRefPage *>(mCopy.linkTargetConst()))
        mPages->setCurrentIndex(qMax(0, mPages->findData(target->pageUid())));
    connect(mKinds, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LinkDialog::onKindChosen);
    onKindChosen();
    setMinimumSize(300, 400);
    setFixedWidth(300);
    enableAutoSaveGeometry();
}

void LinkDialog::onKindChosen()
{
    mPages->setVisible(mKinds->currentData().toInt() == LINK_PAGE);
}

void LinkDialog::accept()
{
    const int kind = mKinds->currentData().toInt();
    if (kind == LINK_PAGE && mPages->currentIndex() >= 0) {
        auto *target = new EntityRefPage();
        target->setPageUid(mPages->currentData().toString());
        mCopy.setTarget(target);
        mCopy.setType(LINK_PAGE);
    } else {
        EntityLink none;
        none.setNoFollow(mCopy.noFollow());
        none.actionJs() = mCopy.actionJs();
        mCopy = none;
    }
    if (mLink)
        *mLink = mCopy;
    Dialog::accept();
}
