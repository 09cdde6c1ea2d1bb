/*
 * Wraps a line edit as a search field and passes on its text changes. The constructor sets up the
 * inner edit and connects its textChanged to searchTextChanged, so typing, clearing and setText()
 * all announce a new text. An event filter on the edit swallows Return and Enter.
 */
#include "SearchLineEdit.h"

#include "WidgetsResources.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>

SearchLineEdit::SearchLineEdit(QWidget *parent) : QWidget(parent), mLineEdit(new QLineEdit(this))
{
    ensureWidgetsResources();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mLineEdit);
    // Focus given to the wrapper lands in the edit, so callers need not reach inside.
    setFocusProxy(mLineEdit);
    mLineEdit->setClearButtonEnabled(true);
    mLineEdit->addAction(QIcon(QStringLiteral(":/platform_widgets/icons/search.svg")),
                         QLineEdit::LeadingPosition);
    mLineEdit->setPlaceholderText(QCoreApplication::translate("SearchLineEdit", "Search"));
    mLineEdit->installEventFilter(this);
    connect(mLineEdit, &QLineEdit::textChanged, this, &SearchLineEdit::searchTextChanged);
}

QString SearchLineEdit::text() const
{
    return mLineEdit->text();
}

void SearchLineEdit::setText(const QString &text)
{
    mLineEdit->setText(text);
}

void SearchLineEdit::setPlaceholderText(const QString &text)
{
    mLineEdit->setPlaceholderText(text);
}

bool SearchLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    // A line edit lets Return go on to its dialog, which would accept or close it.
    if (watched == mLineEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return is the main key, Enter the keypad's.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
