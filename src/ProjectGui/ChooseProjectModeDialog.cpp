/*
 * Builds a fixed-size dialog of three radio buttons, each with a description below it, and reports
 * the number that belongs to the checked one. The constructor lays everything out in code and
 * stores each mode's number on its button as a dynamic property, and selectedTypeLayout() reads it
 * back from whichever button the group has checked. The number travels with the button, so the
 * order of the rows on screen, 0, 2, 1, has no bearing on the result.
 */
#include "ChooseProjectModeDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Key of the dynamic property shared by the constructor, which writes it, and
// selectedTypeLayout(), which reads it; both must use the same string, or the reading falls back
// to 0.
const char *const TYPE_LAYOUT_PROPERTY = "type_layout";

QLabel *wrappedLabel(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    return label;
}

// The fixed vertical policy keeps the gap at exactly this height when the layout has room to
// spare. The layout that receives the item takes ownership of it.
QSpacerItem *fixedSpacer(int height)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

} // namespace

ChooseProjectModeDialog::ChooseProjectModeDialog(QWidget *parent)
    : DialogBase(parent), mModes(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("ChooseProjectModeDialog"));
    setWindowTitle(tr("Choose project page layout"));
    setFixedSize(500, 500);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);

    QLabel *description = wrappedLabel(tr("Description trevandi modes"), QStringLiteral("label"), this);
    description->setMargin(10);
    layout->addWidget(description);
    layout->addItem(fixedSpacer(15));
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addItem(fixedSpacer(15));

    auto *modes = new QVBoxLayout();
    modes->setObjectName(QStringLiteral("verticalLayout_2"));
    modes->setSpacing(6);
    modes->setContentsMargins(20, 0, 20, 0);
    struct Mode
    {
        QString button, buttonName, text, textName;
        int typeLayout;
    };
    // The loop below relies on this array having three entries with the last one at index 2;
    // adding a mode means adjusting that check too.
    const Mode list[] = {
        {tr("TRVO classic mode"), QStringLiteral("radioButton_classic"), tr("Description Classic mode mode"),
         QStringLiteral("label_4"), 0},
        {tr("Grid mode"), QStringLiteral("radioButton_grid"), tr("Description Grid mode"),
         QStringLiteral("label_3"), 2},
        {tr("Pixel mode"), QStringLiteral("radioButton_pixel"), tr("Description Pixel mode"),
         QStringLiteral("label_2"), 1},
    };
    for (const Mode &mode : list) {
        auto *button = new QRadioButton(mode.button, this);
        button->setObjectName(mode.buttonName);
        button->setProperty(TYPE_LAYOUT_PROPERTY, mode.typeLayout);
        mModes->addButton(button);
        modes->addWidget(button);
        modes->addWidget(wrappedLabel(mode.text, mode.textName, this));
        // Compares addresses, which works because the loop variable is a reference into the array.
        // A copy would never match, and the last mode would get a gap after it as well.
        if (&mode != &list[2])
            modes->addItem(fixedSpacer(20));
        // Grid is preselected by its number, not by its position in the list.
        if (mode.typeLayout == 2)
            button->setChecked(true);
    }
    layout->addLayout(modes);
    // Takes up the height left over in the fixed window, which keeps the modes together at the top
    // and the buttons at the bottom edge.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connectDialogBox_OkCancel(buttons);
}

// Without a checked button the result is 0, the same value as the classic mode.
int ChooseProjectModeDialog::selectedTypeLayout() const
{
    QAbstractButton *checked = mModes->checkedButton();
    return checked ? checked->property(TYPE_LAYOUT_PROPERTY).toInt() : 0;
}
