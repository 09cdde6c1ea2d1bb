/*
 * Builds the cookie banner sheet and moves its values to and from the project's working copy. The
 * on/off box, the colours and the link are bound to the banner settings, whereas position, layout
 * and the three texts are loaded at construction and stored by validAndSave(). The texts are read
 * and written in the one language noted at construction, so a change of the edited language in
 * between does not send them to another one.
 */
#include "ConfidentialityProjectSheet.h"

#include "ColorPickerButton.h"
#include "ControlBinder.h"
#include "Controls/Link/LinkWidget/LinkWidget.h"
#include "LinkModel/EntityLinkType.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/ProjectData.h"
#include "WebMessages/TrVoWebMessagesMgr.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// The banner's link may lead nowhere, to a page or to an address.
constexpr int LINK_KINDS = LINK_NONE | LINK_PAGE | LINK_URL;
constexpr int LINK_OPTIONS = 1;
constexpr int COLOR_BUTTON_SIDE = 25;

// Each position and layout's name, in the order of their stored values from 1.
const char *const POSITIONS[] = {QT_TRANSLATE_NOOP("ConfidentialityProjectSheet", "Bottom"),
                                 QT_TRANSLATE_NOOP("ConfidentialityProjectSheet", "Top"),
                                 QT_TRANSLATE_NOOP("ConfidentialityProjectSheet", "TopPushDown"),
                                 QT_TRANSLATE_NOOP("ConfidentialityProjectSheet", "FloatingLeft"),
                                 QT_TRANSLATE_NOOP("ConfidentialityProjectSheet", "FloatingRight")};
// The place of a name gives its stored value, so "Classic" is 2: a name inserted before it would
// change what values already saved stand for.
const char *const LAYOUTS[] = {QT_TRANSLATE_NOOP("ConfidentialityProjectSheet", "Block"),
                               QT_TRANSLATE_NOOP("ConfidentialityProjectSheet", "Classic"),
                               QT_TRANSLATE_NOOP("ConfidentialityProjectSheet", "EdgeLess")};

// The names as the interface shows them.
template<size_t Count> QStringList shownNames(const char *const (&names)[Count])
{
    QStringList shown;
    // QT_TRANSLATE_NOOP only marks the strings for extraction; the translation happens here, at
    // each call. The context must be the one given in the arrays, or the lookup finds nothing and
    // returns the source name.
    for (const char *name : names)
        shown << QCoreApplication::translate("ConfidentialityProjectSheet", name);
    return shown;
}

// The cast is unchecked: it holds because the constructor gives the box a QFormLayout, and a
// different layout there would have to be matched here.
QFormLayout *formOf(QGroupBox *box)
{
    return static_cast<QFormLayout *>(box->layout());
}

} // namespace

ConfidentialityProjectSheet::ConfidentialityProjectSheet(const QString &title, ProjectData *workingCopy,
                                                         QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent)
    , mLang(LanguageManager::instance()->currentLang())
    , mEnabled(new QGroupBox(tr("Display RGPD banner"), this))
{
    // This is a reference and not a copy: the bindings below take addresses inside it, so they
    // reach the working copy itself.
    CookieBannerSettings &banner = workingCopy->cookieBanner();
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("RGPD banner"), this);
    heading->setObjectName(QStringLiteral("label_title"));
    layout->addWidget(heading);
    auto *description = new QLabel(tr("RGPD banner description"), this);
    description->setWordWrap(true);
    layout->addWidget(description);

    mEnabled->setObjectName(QStringLiteral("gb_display_banner"));
    // A checkable group box disables its children while it is unchecked, so the rows below can be
    // edited only with the banner on. validAndSave() stores their values in either case.
    mEnabled->setCheckable(true);
    ControlBinder::bind(mEnabled, banner.enabledPointer());
    // Constructing the form on mEnabled installs it as the box's layout. This must come before the
    // first addChoices() or addColorRow(), which fetch it back through formOf().
    auto *form = new QFormLayout(mEnabled);
    layout->addWidget(mEnabled);
    layout->addStretch();

    mPosition = addChoices(tr("Position"), shownNames(POSITIONS), banner.position());
    mPosition->setObjectName(QStringLiteral("cb_position"));
    mLayout = addChoices(tr("Layout"), shownNames(LAYOUTS), banner.layout());
    mLayout->setObjectName(QStringLiteral("cb_layout"));
    addColorRow(tr("banner color"), &banner.colorBanner());
    addColorRow(tr("banner text color"), &banner.colorBannerText());
    addColorRow(tr("Button color"), &banner.colorButton());
    addColorRow(tr("Button text color"), &banner.colorButtonText());

    mLink = new LinkWidget(mEnabled, LINK_KINDS, LINK_OPTIONS);
    mLink->layout()->setContentsMargins(0, 0, 0, 0);
    mLink->setLink(&banner.link());
    form->addRow(tr("Learn more link"), mLink);
    auto *line = new QFrame(mEnabled);
    line->setFrameShape(QFrame::HLine);
    form->addRow(line);
    form->addRow(new QLabel(tr("Localized messages"), mEnabled));

    mMessage = new QPlainTextEdit(mEnabled);
    mMessage->setObjectName(QStringLiteral("edit_cookie_warning"));
    form->addRow(tr("Title Cookie warning"), mMessage);
    mButton = new QLineEdit(mEnabled);
    mButton->setObjectName(QStringLiteral("edit_button_label"));
    form->addRow(tr("Title button label"), mButton);
    mReadMore = new QLineEdit(mEnabled);
    mReadMore->setObjectName(QStringLiteral("edit_learn_more"));
    form->addRow(tr("Title learn more"), mReadMore);
    // This comes last because it writes into the three editors, whose pointers are null until they
    // are created above.
    loadTexts();
}

QComboBox *ConfidentialityProjectSheet::addChoices(const QString &label, const QStringList &names,
                                                   int current)
{
    auto *combo = new QComboBox(mEnabled);
    // The item data counts from 1 while the index counts from 0: of the five positions "Bottom"
    // carries 1 and "FloatingRight" 5. validAndSave() reads back the data, not the index.
    for (int i = 0; i < names.size(); ++i)
        combo->addItem(names.at(i), i + 1);
    const int index = combo->findData(current);
    // findData() gives -1 for a value outside the list, such as 6 for the position. The combo then
    // stays on its first item, whose data is 1.
    if (index >= 0)
        combo->setCurrentIndex(index);
    formOf(mEnabled)->addRow(label, combo);
    return combo;
}

void ConfidentialityProjectSheet::addColorRow(const QString &label, QColor *color)
{
    auto *button = new ColorPickerButton(QColor(), true, mEnabled);
    button->setFixedSize(COLOR_BUTTON_SIDE, COLOR_BUTTON_SIDE);
    // The button is created with an invalid colour and tied to the real one here, by an address
    // inside the banner settings; that object must therefore outlive the button's use.
    button->synchronizeProperty(color);
    formOf(mEnabled)->addRow(label, button);
}

// The site's own texts, in the language being edited, show what an empty
// field leaves on the pages.
void ConfidentialityProjectSheet::loadTexts()
{
    ProjectLocalizedMessages &texts = workingCopy()->localizedMessages();
    // A placeholder is not part of a field's content, so the default wording never comes back from
    // toPlainText() or text() and cannot be stored as the user's own.
    mMessage->setPlaceholderText(TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::COOKIE_WARNING, QString()));
    mButton->setPlaceholderText(TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::COOKIE_UNDERSTAND, QString()));
    mReadMore->setPlaceholderText(TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::COOKIE_LEARN_MORE, QString()));
    mMessage->setPlainText(texts.labelMainWarning().toPlainText(mLang));
    mButton->setText(texts.labelButton().toPlainText(mLang));
    mReadMore->setText(texts.labelReadMore().toPlainText(mLang));
}

bool ConfidentialityProjectSheet::validAndSave(SettingsSheetValidationStatus *)
{
    CookieBannerSettings &banner = workingCopy()->cookieBanner();
    banner.setPosition(mPosition->currentData().toInt());
    banner.setLayout(mLayout->currentData().toInt());
    ProjectLocalizedMessages &texts = workingCopy()->localizedMessages();
    // The three texts are read back exactly as loadTexts() filled them, so storeText() can tell an
    // edited field from an untouched one by comparing plain texts.
    storeText(texts.labelMainWarning(), mMessage->toPlainText());
    storeText(texts.labelButton(), mButton->text());
    storeText(texts.labelReadMore(), mReadMore->text());
    return true;
}

// An untouched text stays as stored: a language without a text of its own
// gets no empty one, so that OK alone changes nothing.
void ConfidentialityProjectSheet::storeText(SmtMultiLangTextItem &item, const QString &text) const
{
    // Clearing a field that held a text counts as a change too and is written, while an empty
    // field over an empty stored text is not.
    if (item.toPlainText(mLang) != text)
        item.setPlainText(mLang, text);
}
