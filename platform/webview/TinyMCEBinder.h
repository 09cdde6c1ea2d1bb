#pragma once

#include "StateFormatProperties.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>

// The object the in-place editor hands to its page (as "zqBinder"): the page
// script reports through it that the JavaScript editor is ready, that the
// content changed, the format at the caret, the link the user wants to
// edit and the data of a paste the page refused to insert itself; the
// program answers a link request with its edit-link function.
class TinyMCEBinder : public QObject
{
    Q_OBJECT
public:
    // Encoded link in (empty for a new link), encoded link out (empty when
    // the user refused).
    using EditLinkFunction = std::function<QByteArray(const QByteArray &)>;

    explicit TinyMCEBinder(QObject *parent = nullptr);

    void setEditLinkFunction(const EditLinkFunction &function) { mEditLink = function; }
    bool hasEditLinkFunction() const { return bool(mEditLink); }
    // Runs the edit-link function. Its answer goes into an href of the
    // page: anything but Base64 text is answered as empty.
    QByteArray editLink(const QByteArray &encoded) const;
    // The last format the page reported.
    const StateFormatProperties &formatState() const { return mFormatState; }

    // Base64 text: letters, digits, "+", "/" and "=" only, not empty.
    static bool isBase64Text(const QByteArray &text);
    // The format report of the page script (JSON: "text" and "block" CSS
    // declarations by property, "link", "classes").
    static StateFormatProperties parseFormatReport(const QString &json);

public slots:
    // Called by the page script.
    void editorReady();
    void contentChanged();
    void reportFormat(const QString &json);
    // Asks for the link dialog once the script call has returned; the
    // answer comes as linkEditAnswered.
    void requestEditLink(const QString &encoded);
    // The HTML and the plain text of a paste, handed on as pasteRequested
    // once the script call has returned.
    void requestPaste(const QString &html, const QString &text);

signals:
    void tmceInit();
    void contentWebEditorChanged();
    void formatChanged(const StateFormatProperties &state);
    void linkEditAnswered(const QByteArray &encoded);
    void pasteRequested(const QString &html, const QString &text);

private:
    EditLinkFunction mEditLink;
    StateFormatProperties mFormatState;
};

Q_DECLARE_METATYPE(StateFormatProperties)
