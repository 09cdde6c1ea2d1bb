#pragma once

#include <QList>
#include <QMap>
#include <QWidget>

class BaseLinkWidget;
class LinkWidget;
class StackedWidget;

// The editors of the link chooser, one page per kind of its mask, of which
// the current kind's is shown; and one more page that keeps the target of a
// stored kind the chooser does not offer. Relays the editors' change signals.
class SecondaryLinkWidget : public QWidget
{
    Q_OBJECT
public:
    // The owner gets the editors' langDatasModified.
    SecondaryLinkWidget(LinkWidget *owner, int allowedTypes);

    // The kind of the page shown; 0 when no kind is recorded for it.
    int currentType() const;
    // The page shown; null when there is none.
    BaseLinkWidget *currentEditor() const;
    // Shows the editor of the kind, or the first page when the mask has no such kind.
    void setCurrentType(int type);
    // Shows the page that keeps the target of a link of a kind the chooser
    // does not offer; currentType() then answers that kind.
    void showUnofferedType(int type);

signals:
    void modified();
    void modifiedHightPriority();
    void modifiedLowPriority();

private:
    // The editor of a kind, made for this stack.
    BaseLinkWidget *createEditor(int type);
    int addPage(BaseLinkWidget *editor);

    LinkWidget *mOwner;
    StackedWidget *mStack;
    // By page index.
    QList<BaseLinkWidget *> mEditors;
    QMap<int, int> mIndexOfType;
    QMap<int, int> mTypeOfIndex;
    int mUnofferedIndex = -1;
};
