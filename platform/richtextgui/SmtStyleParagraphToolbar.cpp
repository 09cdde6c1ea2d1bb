/*
 * Fills the family and weight combos from the context's fonts and supplies the texts shown beside
 * them. The family combo has to be filled first, because the weights offered depend on its current
 * key. Both fills remember the current choice, rebuild the items with signals blocked and restore
 * the choice if it is still there. Callers therefore get no change signal and must read the combo
 * themselves afterwards.
 */
#include "SmtStyleParagraphToolbar.h"

#include "SmtCommonFontFamilies.h"
#include "SmtContext.h"
#include "SmtWebfontContainer.h"
#include "WebFont_GFont_Datas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

#include <set>

namespace {

// The static empty list gives the returned reference something lasting to refer to when the
// context has no container.
const QList<SmtBaseWebFontDatas *> &webFontsOf(const SmtContext &context)
{
    static const QList<SmtBaseWebFontDatas *> none;
    return context.webfontContainer ? context.webfontContainer->fonts() : none;
}

const WebFont_GFont_Datas *findWebFont(const SmtContext &context, const QString &name)
{
    for (const SmtBaseWebFontDatas *font : webFontsOf(context)) {
        const auto *webFont = dynamic_cast<const WebFont_GFont_Datas *>(font);
        if (webFont && webFont->name() == name)
            return webFont;
    }
    return nullptr;
}

// "regular" and "italic" are the normal weight; "700" and "700italic" weigh 700.
int variantWeight(const QString &variant)
{
    if (variant == WebFont_GFont_Datas::regularVariantKey || variant == QLatin1String("italic"))
        return 400;
    QString digits = variant;
    // "700italic" becomes "700". What is left must be a number from 100 to 900; anything else
    // gives 0, which the caller takes as no weight.
    digits.remove(QStringLiteral("italic"));
    bool isNumber = false;
    const int weight = digits.toInt(&isNumber);
    return isNumber && weight >= 100 && weight <= 900 ? weight : 0;
}

} // namespace

void SmtStyleParagraphToolbar::fillComboFamily(QComboBox *families, const SmtContext &context)
{
    // Without this, clearing and refilling would reach the combo's slots as if the user had chosen
    // another family.
    const QSignalBlocker blocker(families);
    // Must be read before clear(), which drops the item data.
    const QString current = families->currentData(Qt::UserRole + 1).toString();
    families->clear();
    for (const SmtBaseWebFontDatas *font : webFontsOf(context)) {
        if (!dynamic_cast<const WebFont_GFont_Datas *>(font))
            continue;
        families->addItem(font->name());
        const int row = families->count() - 1;
        families->setItemData(row, font->name(), Qt::UserRole);
        // The prefix keeps a web font and a common family of the same name apart, so the search
        // below restores the right one.
        families->setItemData(row, WebFont_GFont_Datas::PREFIX_GFONT + font->name(), Qt::UserRole + 1);
    }
    for (const QString &family : SmtCommonFontFamilies::families()) {
        families->addItem(family);
        const int row = families->count() - 1;
        families->setItemData(row, family, Qt::UserRole);
        families->setItemData(row, family, Qt::UserRole + 1);
    }
    // The search gives -1 when the family is gone or nothing was chosen before; the first item is
    // taken then.
    const int kept = families->findData(current, Qt::UserRole + 1);
    families->setCurrentIndex(kept >= 0 ? kept : 0);
}

void SmtStyleParagraphToolbar::fillBasicComboSubWeight(QComboBox *weights, const SmtContext &context,
                                                       QComboBox *families)
{
    const QSignalBlocker blocker(weights);
    const int current = weights->currentData(Qt::UserRole).toInt();
    weights->clear();
    // The set sorts the weights and drops doubles: "700italic", "regular" and "italic" give 400
    // and 700.
    std::set<int> offered;
    const QString key = families->currentData(Qt::UserRole + 1).toString();
    if (key.startsWith(WebFont_GFont_Datas::PREFIX_GFONT)) {
        if (const WebFont_GFont_Datas *font =
                findWebFont(context, key.mid(WebFont_GFont_Datas::PREFIX_GFONT.size()))) {
            for (const QString &variant : font->variantFonts()) {
                if (const int weight = variantWeight(variant))
                    offered.insert(weight);
            }
        }
        // A web font that is not found in the context, or has no readable variant, still offers
        // the normal weight, so the combo is not left empty.
        if (offered.empty())
            offered.insert(400);
    } else {
        offered = {400, 700};
    }
    for (int weight : offered)
        weights->addItem(weightName(weight), weight);
    // Falls back from the current weight to 400, then to the first item. With 700 chosen before, a
    // font of 300 and 400 gives 400, and one of 300 and 500 gives 300.
    int kept = weights->findData(current, Qt::UserRole);
    if (kept < 0)
        kept = weights->findData(400, Qt::UserRole);
    weights->setCurrentIndex(qMax(kept, 0));
}

QString SmtStyleParagraphToolbar::label_dependOfScreen()
{
    // The class is not a QObject and has no tr() of its own, so the translation context is given
    // by hand. It has to match the one in the translation files.
    return QCoreApplication::translate("SmtStyleParagraphToolbar", "Depends on the screen");
}

QString SmtStyleParagraphToolbar::label_sameOnAllcreens()
{
    return QCoreApplication::translate("SmtStyleParagraphToolbar", "Same on all screens");
}

QString SmtStyleParagraphToolbar::weightName(int weight)
{
    switch (weight) {
    case 100:
        return QCoreApplication::translate("SmtStyleParagraphToolbar", "Thin");
    case 200:
        return QCoreApplication::translate("SmtStyleParagraphToolbar", "Extra light");
    case 300:
        return QCoreApplication::translate("SmtStyleParagraphToolbar", "Light");
    case 400:
        return QCoreApplication::translate("SmtStyleParagraphToolbar", "Regular");
    case 500:
        return QCoreApplication::translate("SmtStyleParagraphToolbar", "Medium");
    case 600:
        return QCoreApplication::translate("SmtStyleParagraphToolbar", "Semi bold");
    case 700:
        return QCoreApplication::translate("SmtStyleParagraphToolbar", "Bold");
    case 800:
        return QCoreApplication::translate("SmtStyleParagraphToolbar", "Extra bold");
    case 900:
        return QCoreApplication::translate("SmtStyleParagraphToolbar", "Black");
    // Other values are shown as plain digits, 450 as "450".
    default:
        return QString::number(weight);
    }
}
