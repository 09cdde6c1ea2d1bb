#pragma once

#include <QString>

class QComboBox;
class SmtContext;

// The font choices of the rich-text tool bars, shared by every font control:
// the family combo (the project's web fonts, then the common families) and
// the weight combo of a family.
class SmtStyleParagraphToolbar
{
public:
    // Family items, from the context's web-font container (common families
    // only without one): the family name under Qt::UserRole and its font key
    // under Qt::UserRole + 1 (WebFont_GFont_Datas::PREFIX_GFONT + name for a
    // web font, the name for a common family). The current family is kept
    // when it is still offered.
    static void fillComboFamily(QComboBox *families, const SmtContext &context);
    // Weight items of the family chosen in the family combo, the weight
    // (100 to 900) under Qt::UserRole: the weights of a web font's variants,
    // 400 and 700 for a common family. The current weight is kept when offered.
    static void fillBasicComboSubWeight(QComboBox *weights, const SmtContext &context, QComboBox *families);
    // The texts of a per-screen switch: on, and off.
    static QString label_dependOfScreen();
    static QString label_sameOnAllcreens();
    // The name of a weight ("Regular", "Bold"...).
    static QString weightName(int weight);
};
