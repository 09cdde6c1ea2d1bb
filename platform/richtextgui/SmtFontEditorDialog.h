#pragma once

#include "Dialog.h"

class QLineEdit;
class QListWidget;
class SmtWebfontContainer;

// The project's web fonts: lists them, adds a family by name and removes
// the chosen one. Works on the given container at once; hasChanged() tells
// the caller whether to save and reload the styles.
class SmtFontEditorDialog : public Dialog
{
    Q_OBJECT
public:
    // Opens on the fonts, the family of the key chosen when it is one of them.
    SmtFontEditorDialog(QWidget *parent, SmtWebfontContainer *webFonts, const QString &familyKey);

    bool hasChanged() const { return mChanged; }
    // The web-font family names the list shows, in order.
    QStringList familyNames() const;

    // Adds a web font of the name with its regular variant; false with a
    // reason when the name is not a family name or is already there.
    bool addFamily(const QString &name, QString *error = nullptr);
    // Removes the family; false when it is not a web font of the project.
    bool removeFamily(const QString &name);

    // Whether a text may be a family name: letters, digits, spaces and
    // hyphens, at least one letter or digit.
    static bool isValidFamilyName(const QString &name);
    // Lets the user choose the variants of the web font of the key; true
    // when they changed. A key that names no web font of the project
    // changes nothing.
    static bool editFontFamily(QWidget *parent, const QString &familyKey, SmtWebfontContainer *webFonts);

private slots:
    void onAdd();
    void onRemove();

private:
    void refreshList(const QString &current);

    SmtWebfontContainer *mWebFonts;
    QListWidget *mList;
    QLineEdit *mNameEdit;
    bool mChanged = false;
};
