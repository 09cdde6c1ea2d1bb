#pragma once

#include "FormatBlocProperties.h"
#include "FormatTextProperties.h"
#include "StateLinkProperties.h"

#include <QList>
#include <QStringList>

// What the web editor reports of its selection: the character properties,
// the paragraph properties, the link state and the classes the selected
// paragraphs carry. A value type.
class StateFormatProperties
{
public:
    FormatTextProperties &textProperties() { return mTextProperties; }
    const FormatTextProperties &textProperties() const { return mTextProperties; }
    FormatBlocProperties &blockProperties() { return mBlockProperties; }
    const FormatBlocProperties &blockProperties() const { return mBlockProperties; }
    StateLinkProperties &linkProperties() { return mLinkProperties; }
    const StateLinkProperties &linkProperties() const { return mLinkProperties; }
    // The class names of the selection, in document order.
    QStringList styleClasses() const { return mStyleClasses; }
    void setStyleClasses(const QStringList &classes) { mStyleClasses = classes; }

    // Whether the character properties equal the reference on the given
    // keys (a key absent from both counts as equal).
    bool isEquals(const FormatTextProperties &reference, const QList<int> &keys) const;
    // A paragraph showing the text (escaped) in the character properties:
    // the sample of a format.
    QString toHtml(const QString &text) const;

private:
    FormatTextProperties mTextProperties;
    FormatBlocProperties mBlockProperties;
    StateLinkProperties mLinkProperties;
    QStringList mStyleClasses;
};
