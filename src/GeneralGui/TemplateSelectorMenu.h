#pragma once

#include <QMenu>

// The menu offering the project's layers of a kind (0 top, 1 bottom) for the
// current page, the masters left out: the page's layer is checked, and an
// entry removes it. Choosing an entry gives the page that layer (choosing
// the checked one applies it again) and writes the page.
class TemplateSelectorMenu : public QMenu
{
    Q_OBJECT
public:
    TemplateSelectorMenu(QWidget *parent, int kind);

    int kind() const { return mKind; }

signals:
    void selectionDone();

public slots:
    void onToggled(bool checked);
    // An empty uid, or one of no template, removes the page's layer of the kind.
    void onSelectTemplate(const QString &uid);

private:
    QAction *addChoice(const QString &text, const QString &uid, bool checked);

    int mKind;
};
