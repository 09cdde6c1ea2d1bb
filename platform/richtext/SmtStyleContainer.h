#pragma once

#include "Serializable.h"
#include "SmtStyleText.h"

#include <QList>

// The rich-text styles of a project; the first one is the default style.
class SmtStyleContainer : public Serializable
{
    S_OBJECT(SmtStyleContainer)
public:
    const QList<SmtStyleText> &styles() const { return mStyles; }
    void setStyles(const QList<SmtStyleText> &styles) { mStyles = styles; }
    // A copy of the first style, or a new empty style when there is none.
    SmtStyleText defaultStyle() const;
    // The style of the uid; null when there is none.
    const SmtStyleText *findStyle(const QString &uid) const;

    void sync() override;

private:
    QList<SmtStyleText> mStyles;
};
