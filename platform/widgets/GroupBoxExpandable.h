#pragma once

#include <QPointer>
#include <QWidget>

class CheckBox;
class QVBoxLayout;

// A box whose header check box shows (checked) or hides its content.
class GroupBoxExpandable : public QWidget
{
    Q_OBJECT

public:
    explicit GroupBoxExpandable(const QString &title, QWidget *parent = nullptr);

    // The content widget, owned by the box; a former content is deleted.
    void setContent(QWidget *content);
    QWidget *content() const { return mContent; }
    void setTitle(const QString &title);
    QString title() const;
    CheckBox *checkBox() const { return mCheckBox; }
    bool isExpanded() const;

public slots:
    // Shows or hides the content to match the header state.
    void onInternalToggled(bool checked);

private:
    CheckBox *mCheckBox;
    QWidget *mFrame;
    QVBoxLayout *mFrameLayout;
    QPointer<QWidget> mContent;
};
