/*
 * Shows one video file as a row with its name and a remove button. Pressing the button marks the
 * row as removed, announces the change and then deletes the widget.
 */
#include "ItemVideoFileWidget.h"

#include "Button.h"
#include "ComponentItems/Video/VideoEmbedCode.h"
#include "GeneralGui/EditorUiStyle.h"
#include "ImageUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The editor style's colours of a playable and of a dimmed file name.
const int VIDEO_FILE_PLAYABLE_ROLE = 5;
const int VIDEO_FILE_DIMMED_ROLE = 2;
const int VIDEO_FILE_REMOVE_ICON_ROLE = 22;

} // namespace

ItemVideoFileWidget::ItemVideoFileWidget(QWidget *parent, const WebFileSource &file, const QString &fileName)
    : QWidget(parent), mFile(file), mLabel(new QLabel(fileName, this)), mRemoveButton(new Button(this))
{
    // A file name that looks like markup is shown as typed.
    mLabel->setTextFormat(Qt::PlainText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(mLabel);
    mRemoveButton->setFixedSize(20, 20);
    ButtonStyle style;
    style.backgroundColor = QColor(Qt::transparent);
    style.backgroundHoverColor = QColor(Qt::transparent);
    style.setPixmap(ImageUtils::colorize(QPixmap(QStringLiteral(":/BasicControls/action_remove2.png")),
                                         EditorUiStyle::color(VIDEO_FILE_REMOVE_ICON_ROLE)));
    mRemoveButton->applyStyle(style);
    row->addWidget(mRemoveButton);
    layout->addLayout(row);
    // The check is made once, on the parent given here; a name without a known video type is
    // dimmed.
    if (EditorUiStyle::isInsideInspector(parent)) {
        QPalette palette = mLabel->palette();
        const bool playable = !videoMimeType(fileName).isEmpty();
        palette.setColor(QPalette::WindowText,
                         EditorUiStyle::color(playable ? VIDEO_FILE_PLAYABLE_ROLE : VIDEO_FILE_DIMMED_ROLE));
        mLabel->setPalette(palette);
    }
    connect(mRemoveButton, &QPushButton::clicked, this, &ItemVideoFileWidget::onRemoveFilter);
}

void ItemVideoFileWidget::onRemoveFilter()
{
    // The flag is set before the signal so that directly connected slots already find it.
    mRemoved = true;
    emit modified();
    // Deletion waits for the event loop, because the button, a child of this widget, is still in
    // the middle of its click signal.
    deleteLater();
}

void ItemVideoFileWidget::onPropertyChange()
{
    emit modified();
}
