/*
 * Edits the script and the no-follow flag of a link through two members. The constructor fills
 * them from the link and binds the controls to them, and accept() writes them back. The link is
 * read and written without a null test, so the caller must pass one.
 */
#include "AdvancedLinkDialog.h"

#include "ControlBinder.h"
#include "LinkModel/EntityLink.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

AdvancedLinkDialog::AdvancedLinkDialog(QWidget *parent, EntityLink *link)
    : Dialog(parent)
    , mLink(link)
    , mScript(link->actionJs().script())
    , mNoFollow(link->noFollow())
    , mScriptEdit(new QLineEdit(this))
    , mNoFollowBox(new QCheckBox(this))
{
    setObjectName(QStringLiteral("AdvancedLinkDialog"));
    resize(319, 201);
    setWindowTitle(QString());
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    auto *scriptGroup = new QGroupBox(tr("Custom Javascript"), this);
    scriptGroup->setObjectName(QStringLiteral("groupBox"));
    auto *scriptLayout = new QVBoxLayout(scriptGroup);
    scriptLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    // The validator refuses a quote as it is typed; an empty field is merely unfinished to it, so
    // the script can still be cleared. QLineEdit does not own its validator, hence the parent
    // given to it.
    mScriptEdit->setObjectName(QStringLiteral("edit_script"));
    // The script becomes an onclick attribute: a double quote would end it.
    mScriptEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]+")), mScriptEdit));
    scriptLayout->addWidget(mScriptEdit);
    auto *note = new QLabel(tr("For advanced users only.\nYou can execute javascript when this link is "
                               "clicked.\n(Character \" is forbidden !)"),
                            scriptGroup);
    note->setObjectName(QStringLiteral("label"));
    note->setWordWrap(true);
    scriptLayout->addWidget(note);
    layout->addWidget(scriptGroup);

    auto *seoGroup = new QGroupBox(tr("Search engine optimization"), this);
    seoGroup->setObjectName(QStringLiteral("groupBox_2"));
    auto *seoLayout = new QVBoxLayout(seoGroup);
    seoLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    mNoFollowBox->setObjectName(QStringLiteral("cbNoFollow"));
    mNoFollowBox->setText(tr("Do not follow this link (rel=nofollow)"));
    seoLayout->addWidget(mNoFollowBox);
    layout->addWidget(seoGroup);

    QDialogButtonBox *buttons = addDialogBox_OkCancel(layout);
    buttons->setObjectName(QStringLiteral("buttonBox"));

    // Bound by address: the controls work on the two copies, so leaving the dialog without
    // accept() keeps the link as it was.
    ControlBinder::bind(mScriptEdit, &mScript);
    ControlBinder::bind(mNoFollowBox, &mNoFollow);
}

void AdvancedLinkDialog::accept()
{
    // Spaces alone become an empty script, which LinkWidget does not mark as JS on its button.
    mLink->actionJs().setScript(mScript.trimmed());
    mLink->setNoFollow(mNoFollow);
    Dialog::accept();
}
