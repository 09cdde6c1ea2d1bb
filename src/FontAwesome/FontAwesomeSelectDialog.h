#pragma once

#include <QDialog>

class FontAwesomeIconData;
class FontAwesomeIconListModel;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QListView;

// Lets the user choose an icon of the catalogue and its style: a search over
// the icons' names and terms, a grid of the icons and the styles of the one
// selected. Pre-selects the icon of the record it is given and, when
// accepted, writes the choice into it. The record belongs to the caller.
class FontAwesomeSelectDialog : public QDialog
{
    Q_OBJECT
public:
    FontAwesomeSelectDialog(QWidget *parent, FontAwesomeIconData *icon);

    // Selects the icon (clearing the search when it hides it) and the style,
    // when the icon has it, else the icon's first style.
    void selectIcon(const QString &key, const QString &style);
    // The icon selected; empty when none.
    QString selectedKey() const;
    QString selectedStyle() const;

    QLineEdit *searchEdit() const { return mSearch; }
    QListView *iconView() const { return mView; }
    QComboBox *styleBox() const { return mStyles; }

public slots:
    void accept() override;

private:
    void onSearch(const QString &text);
    void onSelectionChanged();

    FontAwesomeIconData *mIcon;
    FontAwesomeIconListModel *mModel;
    QLineEdit *mSearch;
    QListView *mView;
    QComboBox *mStyles;
    QDialogButtonBox *mButtons;
};
