/*
 * Builds a two-column grid with titles in row 0 and fixed-size colour pickers in row 1. Both
 * pickers report through the grid's single modified() signal, so a listener is not told which
 * colour changed. The grid is made without a parent, which is why the owner is passed to each
 * widget.
 */
#include "MenuColorGrid.h"

#include "Controls/Color/ColorPicker.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const int BACKGROUND_PICKER_SIDE = 45;
const int TEXT_PICKER_SIDE = 25;

QLabel *columnTitle(const QString &text, QWidget *owner)
{
    auto *title = new QLabel(text, owner);
    title->setAlignment(Qt::AlignHCenter);
    // Keeps the title from growing past its hinted height when the grid is stretched.
    title->setSizePolicy(title->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    return title;
}

} // namespace

MenuColorGrid::MenuColorGrid(QWidget *owner)
    : mBackgroundLabel(columnTitle(tr("Background"), owner))
    , mBackground(new ColorPicker(owner, ColorPickerOptions(0)))
    , mText(new ColorPicker(owner, ColorPickerOptions(0)))
{
    setContentsMargins(0, 0, 0, 0);
    addWidget(mBackgroundLabel, 0, 0);
    addWidget(columnTitle(tr("Text properties"), owner), 0, 1);
    addPicker(0, mBackground, BACKGROUND_PICKER_SIDE);
    addPicker(1, mText, TEXT_PICKER_SIDE);
}

void MenuColorGrid::addPicker(int column, ColorPicker *picker, int side)
{
    picker->setFixedSize(side, side);
    auto *row = new QHBoxLayout;
    row->addWidget(picker);
    // Takes the cell's spare width, so the picker stays at the left.
    row->addStretch();
    addLayout(row, 1, column);
    connect(picker, &ColorPicker::modified, this, &MenuColorGrid::modified);
}

void MenuColorGrid::bind(WColorRGBA *background, WColorRGBA *text)
{
    mBackground->bindWColor(background);
    mText->bindWColor(text);
}
