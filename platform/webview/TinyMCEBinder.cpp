/*
 * Turns the calls of the page script into Qt signals. Ready and change notices and format reports
 * are emitted during the script call itself, while link and paste requests wait for the event
 * loop. A link request then runs the edit-link function and emits its checked answer.
 */
#include "TinyMCEBinder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

TinyMCEBinder::TinyMCEBinder(QObject *parent) : QObject(parent)
{
    // Registered by type so that formatChanged can also carry the state through a queued
    // connection.
    qRegisterMetaType<StateFormatProperties>();
}

QByteArray TinyMCEBinder::editLink(const QByteArray &encoded) const
{
    // With no function set the answer is empty, the same as a refusal by the user.
    if (!mEditLink)
        return QByteArray();
    const QByteArray answer = mEditLink(encoded);
    return isBase64Text(answer) ? answer : QByteArray();
}

bool TinyMCEBinder::isBase64Text(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    // Only the alphabet is tested, not length or padding: "QQ==" passes, while a quote or a blank
    // fails.
    for (const char c : text) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '+' || c == '/' || c == '=';
        if (!allowed)
            return false;
    }
    return true;
}

StateFormatProperties TinyMCEBinder::parseFormatReport(const QString &json)
{
    StateFormatProperties state;
    // Text that is not a JSON object gives an empty report, and so a state with no properties, no
    // link and no classes.
    const QJsonObject report = QJsonDocument::fromJson(json.toUtf8()).object();
    const QJsonObject text = report.value(QStringLiteral("text")).toObject();
    for (auto it = text.constBegin(); it != text.constEnd(); ++it) {
        const int key = FormatTextProperties::stringToCssKey(it.key());
        if (key == 0)
            continue;
        QVariant value;
        // For example "font-weight" with "bold" is stored under FONT_WEIGHT as 700.
        const int storedKey =
            FormatTextProperties::determineProbableProperty(key, it.value().toString(), value);
        if (storedKey != 0)
            state.textProperties().setValue(storedKey, value);
    }
    const QJsonObject block = report.value(QStringLiteral("block")).toObject();
    for (auto it = block.constBegin(); it != block.constEnd(); ++it)
        state.blockProperties().setProperty(it.key(), it.value().toString());
    state.linkProperties().setHasLink(report.value(QStringLiteral("link")).toBool());
    QStringList classes;
    for (const QJsonValue &name : report.value(QStringLiteral("classes")).toArray())
        classes.append(name.toString());
    state.setStyleClasses(classes);
    return state;
}

void TinyMCEBinder::editorReady()
{
    emit tmceInit();
}

void TinyMCEBinder::contentChanged()
{
    emit contentWebEditorChanged();
}

void TinyMCEBinder::reportFormat(const QString &json)
{
    // Stored before the signal, so a slot that calls formatState() sees the same report.
    mFormatState = parseFormatReport(json);
    emit formatChanged(mFormatState);
}

void TinyMCEBinder::requestEditLink(const QString &encoded)
{
    // The dialog is modal: it must not run inside the page's script call.
    const QByteArray input = encoded.toLatin1();
    // With this as context, the call is dropped if the binder is destroyed first.
    QTimer::singleShot(0, this, [this, input]() { emit linkEditAnswered(editLink(input)); });
}

void TinyMCEBinder::requestPaste(const QString &html, const QString &text)
{
    // Pasting may ask the user: not inside the page's script call.
    QTimer::singleShot(0, this, [this, html, text]() { emit pasteRequested(html, text); });
}
