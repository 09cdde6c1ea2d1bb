/*
 * Edits the web fonts of a project in a dialog that works directly on the container it is given.
 * Adding and removing both end by setting mChanged and refilling the list from the container, so
 * the list is a view and the container holds the truth. The buttons go through addFamily() and
 * removeFamily(), which can also be called without user input. A separate static dialog chooses
 * the variants of one font and reports a change by its return value instead of mChanged.
 */
#include "SmtFontEditorDialog.h"

#include "LogRecord.h"
#include "MessageBoxKalve.h"
#include "SmtStyleParagraphToolbar.h"
#include "SmtWebfontContainer.h"
#include "WebFont_GFont_Datas.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// Compares names exactly, including case, and passes over fonts of other types even when their
// name matches. Returns the container's own object, so a change to it is a change to the project.
WebFont_GFont_Datas *findWebFont(SmtWebfontContainer *webFonts, const QString &name)
{
    for (SmtBaseWebFontDatas *font : webFonts->fonts()) {
        auto *webFont = dynamic_cast<WebFont_GFont_Datas *>(font);
        if (webFont && webFont->name() == name)
            return webFont;
    }
    return nullptr;
}

// The variant keys offered, in weight order: "100", "100italic"... with
// "regular" and "italic" for 400.
QStringList allVariants()
{
    QStringList variants;
    for (int weight = 100; weight <= 900; weight += 100) {
        // Weight 400 has no numeric key: it gives "regular" and "italic", where 700 gives "700"
        // and "700italic". The nine weights make 18 keys.
        if (weight == 400) {
            variants << WebFont_GFont_Datas::regularVariantKey << QStringLiteral("italic");
        } else {
            variants << QString::number(weight) << QString::number(weight) + QStringLiteral("italic");
        }
    }
    return variants;
}

} // namespace

SmtFontEditorDialog::SmtFontEditorDialog(QWidget *parent, SmtWebfontContainer *webFonts,
                                         const QString &familyKey)
    : Dialog(parent), mWebFonts(webFonts), mList(new QListWidget(this)), mNameEdit(new QLineEdit(this))
{
    setWindowTitle(tr("Web fonts"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Web fonts of the project"), this));
    layout->addWidget(mList);
    auto *removeButton = new QPushButton(tr("Remove"), this);
    layout->addWidget(removeButton);
    auto *addRow = new QHBoxLayout();
    mNameEdit->setMaxLength(64);
    mNameEdit->setPlaceholderText(tr("Family name"));
    auto *addButton = new QPushButton(tr("Add"), this);
    addRow->addWidget(mNameEdit, 1);
    addRow->addWidget(addButton);
    layout->addLayout(addRow);
    addDialogBox_Close(layout);
    connect(addButton, &QPushButton::clicked, this, &SmtFontEditorDialog::onAdd);
    connect(removeButton, &QPushButton::clicked, this, &SmtFontEditorDialog::onRemove);
    connect(mNameEdit, &QLineEdit::returnPressed, this, &SmtFontEditorDialog::onAdd);
    // Font keys carry the prefix, list rows only the name, so it is cut off before a row is looked
    // up. A key without it belongs to no web font and passes no name.
    const QString prefix = WebFont_GFont_Datas::PREFIX_GFONT;
    refreshList(familyKey.startsWith(prefix) ? familyKey.mid(prefix.size()) : QString());
}

QStringList SmtFontEditorDialog::familyNames() const
{
    QStringList names;
    for (int row = 0; row < mList->count(); ++row)
        names << mList->item(row)->text();
    return names;
}

bool SmtFontEditorDialog::isValidFamilyName(const QString &name)
{
    // The class in the middle demands one letter or digit, with anything allowed on either side of
    // it. "Open Sans 3" passes, "- -" fails, and letters of any script count.
    static const QRegularExpression pattern(
        QStringLiteral("^[\\p{L}\\p{N} -]*[\\p{L}\\p{N}][\\p{L}\\p{N} -]*$"));
    return pattern.match(name).hasMatch();
}

bool SmtFontEditorDialog::addFamily(const QString &name, QString *error)
{
    // Trims the ends and joins runs of white space, so "  Open   Sans " is checked, compared and
    // stored as "Open Sans".
    const QString family = name.simplified();
    if (!isValidFamilyName(family)) {
        if (error)
            *error = tr("A font family name holds letters, digits, spaces and hyphens only.");
        return false;
    }
    if (findWebFont(mWebFonts, family)) {
        if (error)
            *error = tr("The project already has this font.");
        return false;
    }
    // A new font starts with the regular variant alone; further ones are chosen through
    // editFontFamily().
    mWebFonts->insert(new WebFont_GFont_Datas(family, {WebFont_GFont_Datas::regularVariantKey}));
    mChanged = true;
    refreshList(family);
    return true;
}

bool SmtFontEditorDialog::removeFamily(const QString &name)
{
    // Checked first so that an unknown name neither rebuilds the container nor sets mChanged.
    if (!findWebFont(mWebFonts, name))
        return false;
    // The container offers no removal: it is rebuilt from copies of the other fonts.
    SmtWebfontContainer kept;
    for (const SmtBaseWebFontDatas *font : mWebFonts->fonts()) {
        const auto *webFont = dynamic_cast<const WebFont_GFont_Datas *>(font);
        // Leaves out every web font of this name, while fonts of other types are kept even if they
        // share it.
        if (webFont && webFont->name() == name)
            continue;
        // The copy is created by class name so that it has the same concrete type as the font.
        // copy() then fills in the values.
        Serializable *created = Serializable::newInstance(font->classNameForInstMap());
        auto *copy = dynamic_cast<SmtBaseWebFontDatas *>(created);
        if (!copy) {
            delete created;
            LOG_RECORD(LogRecord::Invariant) << "Web font not copied: " << font->className();
            // Stopping here leaves the project's fonts as they were, since the copies so far are
            // only in the local container. The real one is replaced in one step after the loop.
            return false;
        }
        copy->copy(*font);
        kept.insert(copy);
    }
    *mWebFonts = kept;
    mChanged = true;
    refreshList(QString());
    return true;
}

void SmtFontEditorDialog::onAdd()
{
    QString error;
    if (addFamily(mNameEdit->text(), &error))
        mNameEdit->clear();
    else
        MessageBoxKalve::warning(this, windowTitle(), error);
}

void SmtFontEditorDialog::onRemove()
{
    // text() returns the name by value, so it stays valid when refreshList() clears the list and
    // deletes this item.
    if (const QListWidgetItem *item = mList->currentItem())
        removeFamily(item->text());
}

void SmtFontEditorDialog::refreshList(const QString &current)
{
    mList->clear();
    for (const SmtBaseWebFontDatas *font : mWebFonts->fonts()) {
        // Fonts of other types are not listed, so they cannot be chosen for removal here.
        if (!dynamic_cast<const WebFont_GFont_Datas *>(font))
            continue;
        mList->addItem(font->name());
        // The matching row is the one just appended, hence count() - 1. A name that is not found
        // leaves no row chosen by this method.
        if (font->name() == current)
            mList->setCurrentRow(mList->count() - 1);
    }
}

bool SmtFontEditorDialog::editFontFamily(QWidget *parent, const QString &familyKey,
                                         SmtWebfontContainer *webFonts)
{
    const QString prefix = WebFont_GFont_Datas::PREFIX_GFONT;
    if (!familyKey.startsWith(prefix))
        return false;
    WebFont_GFont_Datas *font = findWebFont(webFonts, familyKey.mid(prefix.size()));
    if (!font)
        return false;
    Dialog dialog(parent);
    dialog.setWindowTitle(tr("Font variants"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *name = new QLabel(font->name(), &dialog);
    // Keeps a name that looks like markup from being shown as rich text.
    name->setTextFormat(Qt::PlainText);
    layout->addWidget(name);
    auto *list = new QListWidget(&dialog);
    const QStringList before = font->variantFonts();
    for (const QString &variant : allVariants()) {
        auto *item = new QListWidgetItem(variant, list);
        item->setData(Qt::UserRole, variant);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(before.contains(variant) ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(list);
    dialog.addDialogBox_OkCancel(layout);
    // The dialog runs its own event loop here, and the font is used again afterwards, so it has to
    // stay in the container meanwhile.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QStringList after;
    // Collects the checked keys in the order of allVariants(), whatever order they were stored in.
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->checkState() == Qt::Checked)
            after << list->item(row)->data(Qt::UserRole).toString();
    }
    // A font keeps at least its regular variant.
    if (after.isEmpty())
        after << WebFont_GFont_Datas::regularVariantKey;
    if (after == before)
        return false;
    font->setVariantFonts(after);
    return true;
}
