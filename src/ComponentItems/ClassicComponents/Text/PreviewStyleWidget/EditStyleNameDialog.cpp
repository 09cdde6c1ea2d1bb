/*
 * Shows one text style in a form and writes it back when the user accepts. The constructor fills
 * the controls from a private copy; accept checks the name, moves the controls' values into that
 * copy and assigns it to the caller's style in one step, so a cancelled dialog or a refused name
 * changes nothing. The font values belong to the screen that was current at opening, whereas the
 * alignment and the link look are stored without a screen.
 */
#include "EditStyleNameDialog.h"

#include "Button.h"
#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "Controls/Color/ColorPicker.h"
#include "GeneralGui/EditorUiStyle.h"
#include "InputValidatorUtils.h"
#include "Project/Screens/ScreenRespManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString TEXT_ALIGN = QStringLiteral("text-align");

// Inverse of blockAlignment for 1 to 3; any other number gives an empty value.
QString alignmentCss(int alignment)
{
    switch (alignment) {
    case 1:
        return QStringLiteral("left");
    case 2:
        return QStringLiteral("center");
    case 3:
        return QStringLiteral("right");
    default:
        return QString();
    }
}

Button *linkButton(const QString &data, bool checked, QWidget *parent)
{
    auto *button = new Button(parent);
    button->setData(data);
    EditorUiStyle::styleTextToolbarButton(button);
    // Has to come before setChecked, which Qt ignores on a button that is not checkable.
    button->setCheckable(true);
    button->setChecked(checked);
    return button;
}

} // namespace

// The style must not be null, since it is copied here, and must outlive the dialog, since accept
// writes through the pointer.
EditStyleNameDialog::EditStyleNameDialog(QWidget *parent, FormatBlocStyle *style)
    : Dialog(parent), mStyle(style), mCopy(*style), mNameEdit(new QLineEdit(this))
{
    setWindowTitle(tr("Style edition"));
    // Read once, so accept writes to the same screen entry that filled the controls. Without a
    // manager both use a default screen.
    if (ScreenRespManager *screens = ScreenRespManager::instance())
        mScreen = screens->current();
    enableAutoSaveGeometry();

    auto *layout = new QVBoxLayout(this);
    // The same upper limit as the length check in accept.
    mNameEdit->setMaxLength(64);
    mNameEdit->setText(mCopy.label());
    layout->addWidget(mNameEdit);

    mFontWidget = new TextFontPropertyWidget(this);
    mFontWidget->setDisplayOptions(TextFontPropertyWidget::ShowAlignment | TextFontPropertyWidget::ShowColor);
    mFontWidget->setFormatProperties(mCopy.textFormat().value(mScreen), blockAlignment(mCopy.blockFormat()));
    layout->addWidget(mFontWidget);

    layout->addWidget(new QLabel(tr("Link style"), this));
    mLinkColor = new ColorPicker(this, ColorPickerOptions(0));
    const FormatTextProperties &link = mCopy.linkFormat();
    mLinkColor->setWColorMuted(WColorRGBA(link.value(FormatTextProperties::FONT_COLOR).value<QColor>()));
    layout->addWidget(mLinkColor);
    auto *linkRow = new QHBoxLayout();
    linkRow->setSpacing(2);
    // The stored weight is converted to a number first, and only 700 shows as bold, the value
    // accept writes for a pressed button.
    mLinkBold = linkButton(QStringLiteral("bold"),
                           FormatTextProperties::stringToFontWeight(
                               link.value(FormatTextProperties::FONT_WEIGHT).toString()) == 700,
                           this);
    mLinkItalic =
        linkButton(QStringLiteral("italic"),
                   link.value(FormatTextProperties::FONT_STYLE).toString() == QLatin1String("italic"), this);
    mLinkUnderline = linkButton(
        QStringLiteral("underline"),
        link.value(FormatTextProperties::TEXT_DECORATION).toString() == QLatin1String("underline"), this);
    linkRow->addWidget(mLinkBold);
    linkRow->addWidget(mLinkItalic);
    linkRow->addWidget(mLinkUnderline);
    linkRow->addStretch();
    layout->addLayout(linkRow);
    layout->addStretch();
    addDialogBox_OkCancel(layout);
    setFixedWidth(250);
}

int EditStyleNameDialog::blockAlignment(const FormatBlocProperties &block)
{
    // Case and outer spaces do not count: " Center " becomes "center" and gives 2, while "justify"
    // matches none of the three and gives 0.
    const QString value = block.property(TEXT_ALIGN).trimmed().toLower();
    for (int alignment = 1; alignment <= 3; ++alignment) {
        if (value == alignmentCss(alignment))
            return alignment;
    }
    return 0;
}

void EditStyleNameDialog::accept()
{
    // A refused name returns before anything is copied and leaves the dialog open. The length
    // check, 4 to 64 characters, runs only once the name is known not to be empty.
    if (!InputValidatorUtils::validateNoEmpty(mNameEdit, QString()) ||
        !InputValidatorUtils::validateRangeLength(mNameEdit, 4, 64))
        return;
    // Trims the ends and reduces inner runs of white space to one space: "  My   title " is stored
    // as "My title".
    mCopy.setLabel(mNameEdit->text().simplified());

    // Only the current screen's entry: the other screens keep their values.
    FormatTextProperties &properties = mCopy.textFormat().properties(mScreen);
    // Four values are replaced; whatever else the screen's entry holds stays as it was.
    properties.setValue(FormatTextProperties::FONT_COLOR, mFontWidget->color().color());
    properties.setValue(FormatTextProperties::FONT_SIZE, mFontWidget->fontSize());
    properties.setValue(FormatTextProperties::FONT_FAMILY, mFontWidget->fontFamily());
    properties.setValue(FormatTextProperties::FONT_WEIGHT, mFontWidget->fontWeight());

    mCopy.blockFormat().setProperty(TEXT_ALIGN, alignmentCss(mFontWidget->alignment()));

    FormatTextProperties &link = mCopy.linkFormat();
    link.setValue(FormatTextProperties::FONT_COLOR, mLinkColor->wcolor().color());
    // The released state is written out as well (none, 400, normal), so that it replaces an
    // earlier underline, bold or italic.
    link.setValue(FormatTextProperties::TEXT_DECORATION,
                  mLinkUnderline->isChecked() ? QStringLiteral("underline") : QStringLiteral("none"));
    link.setValue(FormatTextProperties::FONT_WEIGHT, mLinkBold->isChecked() ? 700 : 400);
    link.setValue(FormatTextProperties::FONT_STYLE,
                  mLinkItalic->isChecked() ? QStringLiteral("italic") : QStringLiteral("normal"));

    *mStyle = mCopy;
    // Comes after the assignment, so whoever reacts to the dialog's acceptance already finds the
    // new values in the style.
    Dialog::accept();
}
