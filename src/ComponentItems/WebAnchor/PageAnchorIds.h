#pragma once

#include <QHash>
#include <QString>

class BasePage;
class DataWebAnchor;

// The ids of the anchor elements of one generated page, its layers' anchors
// included: each anchor asks for the id made from its label, or
// "anchor_unamed_" and its uid when the label gives none; ids asked twice
// are numbered ("contact", "contact_2"...), the page's own anchors first,
// so that every element and every link into the page name the same one.
class PageAnchorIds
{
public:
    // The page is read at once, not kept.
    explicit PageAnchorIds(const BasePage *page);

    // The id of the anchor with the uid; empty when the page has no such
    // anchor.
    QString id(const QString &anchorUid) const { return mIds.value(anchorUid); }

    // The id an anchor asks for.
    static QString askedId(const DataWebAnchor &anchor);

private:
    QHash<QString, QString> mIds;
};
