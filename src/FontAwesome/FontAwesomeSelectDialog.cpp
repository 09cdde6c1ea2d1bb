#include "FontAwesomeSelectDialog.h"

#include "FontAwesomeIconData.h"
#include "FontAwesomeIconListModel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QSize ICON_PICTURE_SIZE(32, 32);

} // namespace

FontAwesomeSelectDialog::FontAwesomeSelectDialog(QWidget *parent, FontAwesomeIconData *icon)
    : QDialog(parent)
    , mIcon(icon)
    , mModel(new FontAwesomeIconListModel(ICON_PICTURE_SIZE, this))
    , mSearch(new QLineEdit(this))
    , mView(new QListView(this))
    , mStyles(new QComboBox(this))
    , mButtons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Choose an icon"));
    mSearch->setPlaceholderText(tr("Search"));
    mSearch->setClearButtonEnabled(true);
    mView->setModel(mModel);
    mView->setViewMode(QListView::IconMode);
    mView->setResizeMode(QListView::Adjust);
    mView->setMovement(QListView::Static);
    mView->setUniformItemSizes(true);
    mView->setIconSize(ICON_PICTURE_SIZE);
    mView->setGridSize(QSize(128, 72));
    mView->setTextElideMode(Qt::ElideMiddle);
    mView->setSelectionMode(QAbstractItemView::SingleSelection);
    mView->setMinimumSize(800, 420);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mSearch);
    layout->addWidget(mView);
    auto *styleRow = new QHBoxLayout;
    styleRow->addWidget(new QLabel(tr("Style"), this));
    styleRow->addWidget(mStyles);
    styleRow->addStretch();
    layout->addLayout(styleRow);
    layout->addWidget(mButtons);

    connect(mSearch, &QLineEdit::textChanged, this, &FontAwesomeSelectDialog::onSearch);
    connect(mView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FontAwesomeSelectDialog::onSelectionChanged);
    connect(mView, &QListView::doubleClicked, this, &FontAwesomeSelectDialog::accept);
    connect(mButtons, &QDialogButtonBox::accepted, this, &FontAwesomeSelectDialog::accept);
    connect(mButtons, &QDialogButtonBox::rejected, this, &FontAwesomeSelectDialog::reject);
    onSelectionChanged();
    if (mIcon && !mIcon->key().isEmpty())
        selectIcon(mIcon->key(), mIcon->style());
}

void FontAwesomeSelectDialog::selectIcon(const QString &key, const QString &style)
{
    if (mModel->rowOf(key) < 0 && !mSearch->text().isEmpty())
        mSearch->clear();
    const int row = mModel->rowOf(key);
    if (row < 0)
        return;
    const QModelIndex index = mModel->index(row);
    mView->setCurrentIndex(index);
    mView->scrollTo(index, QAbstractItemView::PositionAtCenter);
    const int styleIndex = mStyles->findText(style.toLower());
    if (styleIndex >= 0)
        mStyles->setCurrentIndex(styleIndex);
}

QString FontAwesomeSelectDialog::selectedKey() const
{
    return mView->currentIndex().data(FontAwesomeIconListModel::NameRole).toString();
}

QString FontAwesomeSelectDialog::selectedStyle() const
{
    return mStyles->currentText();
}

void FontAwesomeSelectDialog::accept()
{
    if (selectedKey().isEmpty())
        return;
    if (mIcon) {
        mIcon->setKey(selectedKey());
        mIcon->setStyle(selectedStyle());
    }
    QDialog::accept();
}

void FontAwesomeSelectDialog::onSearch(const QString &text)
{
    const QString selected = selectedKey();
    const QString style = selectedStyle();
    mModel->setFilter(text);
    const int row = mModel->rowOf(selected);
    if (row >= 0) {
        mView->setCurrentIndex(mModel->index(row));
        const int styleIndex = mStyles->findText(style);
        if (styleIndex >= 0)
            mStyles->setCurrentIndex(styleIndex);
    }
    onSelectionChanged();
}

void FontAwesomeSelectDialog::onSelectionChanged()
{
    const QString previous = mStyles->currentText();
    mStyles->clear();
    const QModelIndex current = mView->currentIndex();
    if (current.isValid())
        mStyles->addItems(mModel->entry(current.row()).styles());
    const int kept = mStyles->findText(previous);
    if (kept >= 0)
        mStyles->setCurrentIndex(kept);
    mButtons->button(QDialogButtonBox::Ok)->setEnabled(current.isValid());
}
