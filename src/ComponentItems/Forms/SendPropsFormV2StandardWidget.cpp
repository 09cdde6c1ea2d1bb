/*
 * Edits the mail fields of a send record through three line edits. Loading first renews the
 * placeholders from the open project, then sets the texts with signals blocked; typing emits
 * modified(), and the owner answers by calling storeProps(). The pane keeps no pointer to the
 * record, so load and store each work on the one they are given.
 */
#include "SendPropsFormV2StandardWidget.h"

#include "ComponentItems/Forms/SendFormV2Props.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int SPACING = 10;

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Sets the text with all the edit's signals blocked, so that a load is not taken for a change by
// any listener.
void setTextMuted(QLineEdit *edit, const QString &text)
{
    const QSignalBlocker blocker(edit);
    edit->setText(text);
}

// The project's default wins when it is not empty; otherwise the translated hint is shown. A
// default of "a@b" gives the placeholder "a@b".
void setPlaceholder(QLineEdit *edit, const QString &fallback, const QString &projectDefault)
{
    edit->setPlaceholderText(projectDefault.isEmpty() ? fallback : projectDefault);
}

} // namespace

SendPropsFormV2StandardWidget::SendPropsFormV2StandardWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(wrappedLabel(tr("Standard PHP code send mail description"), this));
    layout->addSpacing(SPACING);
    mTo = addField(layout, tr("Destination mail"));
    mSubject = addField(layout, tr("Mail subject"));
    layout->addSpacing(SPACING);
    QLabel *optional = wrappedLabel(tr("Optional"), this);
    optional->setAlignment(Qt::AlignCenter);
    layout->addWidget(optional);
    layout->addSpacing(SPACING);
    mFrom = addField(layout, tr("mail From"));
    layout->addSpacing(SPACING);
}

QLineEdit *SendPropsFormV2StandardWidget::addField(QVBoxLayout *layout, const QString &label)
{
    QLabel *caption = wrappedLabel(label, this);
    EditorUiStyle::styleCaption(this, caption);
    layout->addWidget(caption);
    auto *edit = new QLineEdit(this);
    // textEdited() reports typing only, not setText(), so the edit is stored on each keystroke but
    // not on a load.
    connect(edit, &QLineEdit::textEdited, this, &SendPropsFormV2StandardWidget::modified);
    layout->addWidget(edit);
    return edit;
}

void SendPropsFormV2StandardWidget::refreshPlaceholders()
{
    // There may be no open project; every default then counts as empty and the hints are used.
    Project *project = ProjectProxyGlobal::currentProject();
    const ProjectSendFormSettings *defaults = project ? &project->projectData().mailSettings() : nullptr;
    setPlaceholder(mFrom, tr("From placeholder"), defaults ? defaults->defaultFrom() : QString());
    setPlaceholder(mTo, tr("To placeholder"), defaults ? defaults->defaultTo() : QString());
    setPlaceholder(mSubject, tr("Mail subject placeholder"),
                   defaults ? defaults->defaultSubject() : QString());
}

void SendPropsFormV2StandardWidget::loadProps(SendFormV2Props *props)
{
    // Renewed at each load, because the project or its defaults may have changed since the pane
    // was built.
    refreshPlaceholders();
    setTextMuted(mFrom, props ? props->fieldFrom() : QString());
    setTextMuted(mTo, props ? props->fieldTo() : QString());
    setTextMuted(mSubject, props ? props->fieldMailObject() : QString());
}

void SendPropsFormV2StandardWidget::storeProps(SendFormV2Props &props) const
{
    // simplified() trims the ends and joins inner blanks: "  a   b " is stored as "a b". A field
    // holding only blanks is stored empty and so falls back to the project's default.
    props.fieldFrom() = mFrom->text().simplified();
    props.fieldTo() = mTo->text().simplified();
    props.fieldMailObject() = mSubject->text().simplified();
}
