#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class GenericAutoSuggestThread;
class QLineEdit;
class QTimer;

// Search as the user types in a line edit: 300 ms after the last keystroke
// a new search thread starts with the text; a search still running is
// interrupted first, and its signals no longer reach the bridge. A subclass
// makes and prepares its threads and shows their matches.
//
// The bridge is a child of its line edit. It owns no thread: threads delete
// themselves when their run ends.
class GenericAutoSuggestBridge : public QObject
{
    Q_OBJECT
public:
    explicit GenericAutoSuggestBridge(QLineEdit *lineEdit);
    // Interrupts the search still running.
    ~GenericAutoSuggestBridge() override;

public slots:
    void onTextEdited(const QString &text);
    void onTimeout();
    // Starts a search with the text at once.
    void launchSearch();
    virtual void onSearchStarted() {}
    virtual void onSearchFinished() {}
    virtual void onSuggestionFound(const QString &suggest) { Q_UNUSED(suggest) }

protected:
    // Hands the thread what it searches and connects its own signals.
    virtual void prepareThread(GenericAutoSuggestThread *thread) { Q_UNUSED(thread) }
    virtual GenericAutoSuggestThread *createThread();

private:
    QTimer *mTimer;
    QString mText;
    QLineEdit *mLineEdit;
    QPointer<GenericAutoSuggestThread> mThread;
};
