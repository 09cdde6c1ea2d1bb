/*
 * Shows the name of the file a bound reference points to and offers two buttons to change it.
 * Either button starts a picker with the reference's current uid; the picker's uid signal leads to
 * setUuidFile(), which writes the reference, refreshes the label and emits modified(). Binding a
 * reference only refreshes the label, so loading is not reported as a change.
 */
#include "FileSelectorWidget.h"

#include "Button.h"
#include "FileGetter.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "WebSynchronization/GenerationImages/WebFileSource.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const int FILE_SELECTOR_LABEL_MARGIN = 10;
const int FILE_SELECTOR_BUTTONS_SPACING = 10;
// The editor style's colour of texts inside the inspector.
const int FILE_SELECTOR_INSPECTOR_TEXT_ROLE = 2;

QHBoxLayout *fileSelectorButtonRow(Button *button)
{
    // Drawn as a push button: alone on its row, it must look clickable.
    button->setFlat(false);
    EditorUiStyle::setSmallWidgetSize(button);
    // Made without a parent: addLayout() in the constructor takes it over. The stretch keeps the
    // button at the start of the row instead of letting it fill the width.
    auto *row = new QHBoxLayout;
    row->addWidget(button);
    row->addStretch();
    return row;
}

} // namespace

FileSelectorWidget::FileSelectorWidget(QWidget *parent)
    : QWidget(parent), mLabel(new QLabel(this)), mGetter(new FileGetter(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A file name may hold characters such as < or &, which automatic format detection could read
    // as markup.
    mLabel->setTextFormat(Qt::PlainText);
    mLabel->setAlignment(Qt::AlignCenter);
    mLabel->setMargin(FILE_SELECTOR_LABEL_MARGIN);
    // Decided once, at construction: moving the widget later does not change the colour.
    if (EditorUiStyle::isInsideInspector(this)) {
        QPalette palette = mLabel->palette();
        palette.setColor(QPalette::WindowText, EditorUiStyle::color(FILE_SELECTOR_INSPECTOR_TEXT_ROLE));
        mLabel->setPalette(palette);
    }
    layout->addWidget(mLabel);
    auto *addButton = new Button(tr("Add new file"), this);
    auto *selectButton = new Button(tr("Select existing file"), this);
    layout->addLayout(fileSelectorButtonRow(addButton));
    layout->addSpacing(FILE_SELECTOR_BUTTONS_SPACING);
    layout->addLayout(fileSelectorButtonRow(selectButton));

    connect(addButton, &Button::clicked, this, &FileSelectorWidget::getNewFile);
    connect(selectButton, &Button::clicked, this, &FileSelectorWidget::selectFileInProject);
    // uuidSelected has two overloads, so the one that carries the uid has to be named.
    connect(mGetter, qOverload<const QString &>(&FileGetter::uuidSelected), this,
            &FileSelectorWidget::setUuidFile);
    updateLabelFile();
}

void FileSelectorWidget::setFileSource(WebFileSource *source)
{
    mSource = source;
    updateLabelFile();
}

void FileSelectorWidget::updateLabelFile()
{
    Project *project = ProjectProxyGlobal::currentProject();
    // No project, no bound reference and a uid the project does not know all give a null entry,
    // shown as "No selected file".
    const RefResourceFileEntry *entry =
        project && mSource ? project->resourcesHandler()->findFile(mSource->uuidRes()) : nullptr;
    mLabel->setText(entry ? QFileInfo(entry->lastLocalFilePath()).fileName() : tr("No selected file"));
}

void FileSelectorWidget::setUuidFile(const QString &uid)
{
    if (!mSource)
        return;
    mSource->setUuidRes(uid);
    updateLabelFile();
    // Sent after the reference holds the new uid, so receivers can save at once.
    emit modified();
}

void FileSelectorWidget::getNewFile()
{
    mGetter->getNewFile(currentUid());
}

void FileSelectorWidget::selectFileInProject()
{
    mGetter->selectFileInProject(currentUid());
    // Needed even after a cancel: the dialog can remove or replace project files while it is open,
    // and the label would go on naming a file that is gone.
    updateLabelFile();
}

QString FileSelectorWidget::currentUid() const
{
    return mSource ? mSource->uuidRes() : QString();
}
