#pragma once

#include <QWidget>

class BasePage;
class FlowLayout;
class QLabel;
class TranslationMessageToolContext;

// The chips of the pages a site-texts search matched, under the label
// "Pages matching query"; the chips the user picks narrow the next search.
class SearchCriteriaDisplayWidget : public QWidget
{
    Q_OBJECT

public:
    // The context belongs to the dialog and outlives the widget.
    SearchCriteriaDisplayWidget(TranslationMessageToolContext *context, QWidget *parent = nullptr);

    // The keys of the picked chips, in their order.
    QStringList selectedKeys() const;

public slots:
    // One chip per page (null: the project document), picked when the
    // context's picked pages hold its key; at most eleven page chips, then
    // a disabled "...".
    void refresh(const QList<BasePage *> &pages);

signals:
    void modified();

private:
    void removeChips();
    void addChip(const QString &text, const QString &key, bool selected);

    TranslationMessageToolContext *mContext;
    QLabel *mLabel;
    FlowLayout *mFlow;
};
