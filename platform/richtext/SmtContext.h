#pragma once

#include "SmtEntryLang.h"
#include "SmtEntryResp.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QWidget;
class SmtDeportedBlockTextStyles;
class SmtParagraphStyleWrapper;
class SmtStyleContainer;
class SmtStyleMgr;
class SmtStyleWrapper;
class SmtTextContainerData;
class SmtWebfontContainer;

// What every use of the rich-text framework needs to know of the program
// around it: the containers it edits or writes, the languages and screens,
// and how links inside a text are edited and written. Its owner fills it;
// it owns none of the objects it points to.
class SmtContext
{
public:
    // Edits the link data over the parent; true with the edited data when
    // accepted, false with the data unchanged otherwise.
    using EditLinkCallback = std::function<bool(QWidget *parent, const QByteArray &in, QByteArray &out)>;
    // The attribute text of the a element of a link, for the opaque
    // generation context.
    using LinkHtmlCallback = std::function<QString(const QByteArray &link, void *generationContext)>;

    SmtStyleContainer *styleContainer = nullptr;
    SmtTextContainerData *textContainer = nullptr;
    SmtWebfontContainer *webfontContainer = nullptr;
    QString screenKey;
    QString langCode;
    EditLinkCallback editLinkCallback;
    QList<SmtEntryLang> langs;
    QList<SmtEntryResp> screens;
    LinkHtmlCallback linkHtmlCallback;
    // Set only while HTML is generated.
    void *generationContext = nullptr;
    // Widens the kinds of links the link editor offers (file downloads and
    // language changes).
    bool extendedLinkKinds = false;
    SmtStyleMgr *styleMgr = nullptr;
    // Styles shared by the texts edited or written one after the other over
    // the context (captions of pictures): with them the blocks' and the text
    // container's own styles are not used.
    SmtDeportedBlockTextStyles *deportedBlockStyles = nullptr;
    SmtParagraphStyleWrapper *deportedParagraphStyle = nullptr;

    // The deported paragraph style when set, else the text container's;
    // null without either.
    SmtParagraphStyleWrapper *currentParagraphStyleWrapper() const;
    // The style of the text container's block: the deported block style when
    // deported styles are set (null when they have none for the block), the
    // block's own otherwise (null without such a block).
    SmtStyleWrapper *blockStyleWrapper(int index) const;
    // The name shown for the language being edited: its label among the
    // languages, else its code.
    QString langLabel() const;
    // Forgets every pointer, callback and list.
    void clear();
};
