#pragma once

#include <QObject>
#include <QPointer>

class TextComponentEditor;

// Drives the in-place edition of classic text zones over the page view and
// owns the one in-place editor. Process-wide, child of the application
// object, created on first use. Until the in-place editor is built, there is
// no editor and no edition.
class TextEditorGuiManager : public QObject
{
    Q_OBJECT
public:
    static TextEditorGuiManager *instance();

    // The in-place editor; null while there is none.
    TextComponentEditor *editor() const;

private:
    explicit TextEditorGuiManager(QObject *parent);
};
