/*
 * Asks for a name, a location and a template, and creates the project folder on disk before the
 * dialog closes with success. The location is joined directly with the name, so mLocation has to
 * end in "/". Edits of the name or location pass through slots that keep the name free and the
 * shown path current. On OK, accept validates the input, has createProjectFolder make or copy the
 * folder, and then sets the resulting name and path; a failure reports its reason and keeps the
 * dialog open.
 */
#include "NewProjectDialog.h"

#include "ApplicationUtils.h"
#include "FilePickerDialog.h"
#include "FileUtils.h"
#include "GeneralGui/GlobalMessageWarningDialog.h"
#include "InputValidatorUtils.h"
#include "MessageBoxKalve.h"
#include "Project/AppSettings.h"
#include "StringUtils.h"
#include "WidgetUtils.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString newProjectFolderWithSlash(const QString &folder)
{
    // "/docs" becomes "/docs/", and "/docs/" stays as it is. An empty string would become "/", the
    // root, which the constructor and openLocation rule out before calling.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

NewProjectDialog::NewProjectDialog(QWidget *parent) : Dialog(parent)
{
    // Creates the widgets that the rest of the constructor configures and connects, so it has to
    // come first.
    buildForm();
    setWindowTitle(tr("New project creation"));
    enableAutoSaveGeometry();
    setMinimumSize(550, 500);

    mListWidget->setViewMode(QListView::IconMode);
    mListWidget->setResizeMode(QListView::Adjust);
    mListWidget->setUniformItemSizes(true);
    mListWidget->setMovement(QListView::Static);
    mListWidget->setSpacing(10);
    mListWidget->setIconSize(QSize(250, 250));
    mListWidget->setMouseTracking(true);
    mListWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Double-clicking a template acts like selecting it and pressing OK, with the same checks.
    connect(mListWidget, &QListWidget::itemDoubleClicked, this, &NewProjectDialog::accept);
    fillTemplates();

    connect(mOpenLocation, &QToolButton::clicked, this, &NewProjectDialog::openLocation);
    // Connected before the first setText below, so that mProjectName receives the initial name as
    // well.
    connect(mEditProjectName, &QLineEdit::textChanged, this, &NewProjectDialog::onProjectNameChange);
    connectDialogBox_OkCancel(mButtonBox);

    const AppSettings *settings = AppSettings::instance();
    const QString stored = settings ? settings->newProjectFolder() : QString();
    // The stored folder may have been deleted or be on an absent drive since it was chosen; the
    // default folder then takes its place.
    mLocation = !stored.isEmpty() && QFileInfo(stored).isDir() ? newProjectFolderWithSlash(stored)
                                                               : AppSettings::defaultProjectsFolder();
    // Comes after mLocation is set, because the text change already runs onProjectNameChange,
    // which displays the location.
    mEditProjectName->setText(tr("Untitled project"));
    makeProjectNameUnique();
    updateEditLocation();
    // Again once laid out, when the label has its real width.
    QTimer::singleShot(0, this, &NewProjectDialog::updateEditLocation);
}

void NewProjectDialog::buildForm()
{
    resize(583, 490);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *nameLabel = new QLabel(tr("Project name"), this);
    nameLabel->setObjectName(QStringLiteral("label_2"));
    layout->addWidget(nameLabel);
    auto *nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    mEditProjectName = new QLineEdit(this);
    mEditProjectName->setObjectName(QStringLiteral("edit_project_name"));
    nameRow->addWidget(mEditProjectName);
    nameRow->addStretch();
    layout->addLayout(nameRow);

    auto *locationLabel = new QLabel(tr("Location"), this);
    locationLabel->setObjectName(QStringLiteral("label_3"));
    layout->addWidget(locationLabel);
    auto *locationRow = new QHBoxLayout;
    locationRow->setObjectName(QStringLiteral("horizontalLayout"));
    mOpenLocation = new QToolButton(this);
    mOpenLocation->setObjectName(QStringLiteral("bt_open_location"));
    mOpenLocation->setText(QStringLiteral("..."));
    locationRow->addWidget(mOpenLocation);
    mEditLocation = new QLabel(QStringLiteral("#PATH"), this);
    mEditLocation->setObjectName(QStringLiteral("edit_location"));
    // Keeps a folder name that contains markup such as "<b>" from being shown as rich text.
    mEditLocation->setTextFormat(Qt::PlainText);
    // Ignored keeps a long path from widening the dialog: the label takes the width it is given,
    // and updateEditLocation shortens the text to fit.
    mEditLocation->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    locationRow->addWidget(mEditLocation, 1);
    locationRow->addStretch();
    layout->addLayout(locationRow);

    auto *templateLabel = new QLabel(tr("Choose a website template to start"), this);
    templateLabel->setObjectName(QStringLiteral("label"));
    layout->addWidget(templateLabel);
    mListWidget = new QListWidget(this);
    mListWidget->setObjectName(QStringLiteral("listWidget"));
    layout->addWidget(mListWidget, 1);
    mButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    mButtonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(mButtonBox);
}

QString NewProjectDialog::demoProjectsFolder()
{
    return ApplicationUtils::pathDatas() + QStringLiteral("demo_projects/");
}

void NewProjectDialog::fillTemplates()
{
    mListWidget->clear();
    auto *blank = new QListWidgetItem(QIcon(demoProjectThumbnail(QString())), tr("Empty website title"));
    // An empty template path marks the blank project; accept passes it on and createProjectFolder
    // tests for it.
    blank->setData(Qt::UserRole + 1, QString());
    mListWidget->addItem(blank);
    const QFileInfoList demos =
        QDir(demoProjectsFolder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &demo : demos) {
        auto *item =
            new QListWidgetItem(QIcon(demoProjectThumbnail(demo.absoluteFilePath())), demo.fileName());
        item->setData(Qt::UserRole + 1, demo.absoluteFilePath());
        mListWidget->addItem(item);
    }
    // Preselects the blank project, so OK works without a choice of template.
    mListWidget->setCurrentRow(0);
}

void NewProjectDialog::setLocation(const QString &folder)
{
    mLocation = newProjectFolderWithSlash(folder);
    makeProjectNameUnique();
    updateEditLocation();
}

void NewProjectDialog::makeProjectNameUnique()
{
    // Files and hidden entries are listed too, since a file with the same name also stands in the
    // way of a new folder.
    const QStringList entries =
        QDir(mLocation).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const QString name = mEditProjectName->text().trimmed();
    // The text changes just on a clash, so a free name typed by the user survives a change of
    // location. This comparison is case-sensitive; accept asks the file system itself later.
    if (entries.contains(name))
        mEditProjectName->setText(StringUtils::findNoExistantName(entries, name, QStringLiteral(" (%1)")));
}

void NewProjectDialog::updateEditLocation()
{
    const QString shown = QDir::toNativeSeparators(mLocation);
    // Elided on the left, because the last folders of the path tell the most; the tooltip has the
    // full path. The result depends on the label's width at the time of the call.
    mEditLocation->setText(
        mEditLocation->fontMetrics().elidedText(shown, Qt::ElideLeft, mEditLocation->width()));
    mEditLocation->setToolTip(WidgetUtils::plainToolTip(shown));
}

void NewProjectDialog::onProjectNameChange(const QString &text)
{
    // The raw text while typing; accept replaces it with the trimmed name once the folder exists.
    mProjectName = text;
    updateEditLocation();
}

void NewProjectDialog::openLocation()
{
    const QString folder = FilePickerDialog::getExistingDirectory(this, mLocation);
    if (folder.isEmpty())
        return;
    // Remembered as soon as it is picked, so the next dialog starts there even if this one is
    // cancelled.
    if (AppSettings *settings = AppSettings::instance())
        settings->setNewProjectFolder(newProjectFolderWithSlash(folder));
    // Also checks the current name against the new folder and renames it when taken.
    setLocation(folder);
}

void NewProjectDialog::accept()
{
    if (!mListWidget->currentItem())
        mListWidget->setCurrentRow(0);
    // An empty string, from the blank entry or from a missing item, means no template.
    const QString templateFolder = mListWidget->currentItem()
                                       ? mListWidget->currentItem()->data(Qt::UserRole + 1).toString()
                                       : QString();
    // The name becomes a folder of the location: one plain folder name only.
    if (!InputValidatorUtils::validateFileName(mEditProjectName))
        return;
    const QString name = mEditProjectName->text().trimmed();
    // True for a file as well as a folder. This test is needed for the blank project, because
    // mkpath also succeeds on a folder that already exists.
    if (QFileInfo::exists(mLocation + name)) {
        MessageBoxKalve::warning(this, QString(), tr("The folder %1 already exists !").arg(name));
        return;
    }
    QString error;
    // Tested before anything is created, so that a rights problem gets its own message, with the
    // documentation link, rather than a general creation error.
    if (!FileUtils::checkWritingRightInFolder(mLocation, name, &error)) {
        showAccessError(error);
        return;
    }
    if (!createProjectFolder(name, templateFolder, &error)) {
        MessageBoxKalve::warning(this, QString(), error);
        return;
    }
    // Set after creation has succeeded. With the location "/docs/" and the name "Shop", the path
    // is "/docs/Shop/".
    mProjectName = name;
    mProjectPath = mLocation + name + QLatin1Char('/');
    Dialog::accept();
}

bool NewProjectDialog::createProjectFolder(const QString &name, const QString &templateFolder,
                                           QString *error) const
{
    const QString path = mLocation + name;
    const QString cannotCreate = tr("Cannot create the folder %1.").arg(QDir::toNativeSeparators(path));
    if (templateFolder.isEmpty()) {
        if (QDir().mkpath(path))
            return true;
        *error = cannotCreate;
        return false;
    }
    // The template is copied under a temporary name and renamed at the end, so an interrupted copy
    // does not appear under the project's name. Staying in the same location lets the last step be
    // a plain rename within one file system; the UUID keeps attempts apart.
    const QString partial = mLocation + QStringLiteral(".new_project-") + StringUtils::generateUUID();
    QString reason;
    if (!QDir().mkpath(partial) || !FileUtils::copyDir(templateFolder, partial, true, &reason)) {
        // Clears whatever part of the copy was made. The reason is still empty when mkpath was the
        // step that failed, and the general message then stands in for it.
        QDir(partial).removeRecursively();
        *error = tr("The demo project %1 could not be copied:\n%2")
                     .arg(QFileInfo(templateFolder).fileName(), reason.isEmpty() ? cannotCreate : reason);
        return false;
    }
    if (!QDir().rename(partial, path)) {
        // The copy is complete here but could not take its final name, so it is removed rather
        // than left behind under the temporary one.
        QDir(partial).removeRecursively();
        *error = cannotCreate;
        return false;
    }
    return true;
}

void NewProjectDialog::showAccessError(const QString &error)
{
    // The message is plain text shown as rich text, so it is escaped before any tag is added;
    // escaping later would turn the link and line breaks into visible text.
    QString text = error.toHtmlEscaped();
    // Without a documentation site there is no page to point to.
    const QString documentation = documentationSetupUrl();
    if (!documentation.isEmpty())
        text += QStringLiteral("<br><a href='%2'>%1</a>")
                    .arg(tr("Documentation page"), documentation.toHtmlEscaped());
    // Rich text treats a newline as a space, so line breaks have to become tags.
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    MessageBoxKalve::warningRichText(this, tr("Acces system error"), text);
}

QPixmap NewProjectDialog::demoProjectThumbnail(const QString &folder)
{
    // Builds a 300 by 300 picture: the site's screenshot in the middle and, when there is one, a
    // phone view in the bottom right corner.
    QPixmap thumbnail(300, 300);
    thumbnail.fill(Qt::white);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // An empty folder stands for the blank project, whose picture comes from the resources and
    // which has no phone view.
    const bool blank = folder.isEmpty();
    const QPixmap screen(blank ? QStringLiteral(":/welcome_dialog/empty_project.jpg")
                               : folder + QStringLiteral("/screen.jpg"));
    if (!screen.isNull()) {
        // Fits the screenshot into 250 by 300 with its proportions kept: 1000 by 800 becomes 250
        // by 200, drawn at (25, 50).
        const QPixmap scaled = screen.scaled(250, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap((300 - scaled.width()) / 2, (300 - scaled.height()) / 2, scaled);
    }
    const QPixmap phone = blank ? QPixmap() : QPixmap(folder + QStringLiteral("/screen_xs.jpg"));
    const QPixmap frame(QStringLiteral(":/welcome_dialog/mobile_xprs.png"));
    // Returns the plain screenshot when either picture is missing, which also keeps the division
    // by the frame's width below from meeting zero.
    if (phone.isNull() || frame.isNull())
        return thumbnail;
    // Converts the frame picture's pixels to the thumbnail's. A frame 360 wide gives 0.25, so the
    // screen's 288 by 508 becomes 72 by 127.
    const qreal factor = 90.0 / frame.width();
    const QPixmap scaledFrame = frame.scaledToWidth(90, Qt::SmoothTransformation);
    const QPoint frameTopLeft(300 - scaledFrame.width(), 300 - scaledFrame.height());
    painter.drawPixmap(frameTopLeft, scaledFrame);
    // The phone's screen inside the frame picture, in its own pixels.
    const QRectF screenArea(frameTopLeft.x() + 57 * factor, frameTopLeft.y() + 92 * factor, 288 * factor,
                            508 * factor);
    QPixmap shot = phone.scaledToWidth(80, Qt::SmoothTransformation);
    // Keeps the top of a long page: a 400 by 1600 shot is scaled to 80 by 320 and cut to 80 by
    // 200. A shorter one keeps its height, as copying past the edge would add undefined pixels.
    shot = shot.copy(0, 0, shot.width(), qMin(200, shot.height()));
    painter.drawPixmap(screenArea, shot, QRectF(shot.rect()));
    QColor outline(Qt::lightGray);
    outline.setAlphaF(0.5);
    painter.setPen(outline);
    // Drawn after the shot, so the thin half-transparent outline stays visible around a white
    // page.
    painter.drawRect(screenArea);
    return thumbnail;
}
