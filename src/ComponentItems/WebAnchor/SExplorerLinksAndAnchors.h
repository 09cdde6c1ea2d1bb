#pragma once

#include "DatasMultiPart/LangKey.h"
#include "SExplorer.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

class BasePage;

// Finds the pages that link to one page (the target) and, for each of the
// target's anchors, the pages that link to that anchor. The caller explores
// every other page's links, naming the explored page before each; results
// are page uids. The target page is not owned.
class SExplorerLinksAndAnchors : public SExplorer
{
public:
    // Takes the target's uid and the uids of its own anchors.
    explicit SExplorerLinksAndAnchors(BasePage *page);

    BasePage *page() const { return mPage; }
    QString pageUid() const { return mPageUid; }
    QSet<QString> anchorUids() const { return mAnchorUids; }

    // The languages whose per-language links are explored.
    QList<LangKey> langKeys() const { return mLangKeys; }
    void addLangKey(const LangKey &key) { mLangKeys.append(key); }
    QString exploredPageUid() const { return mExploredPageUid; }
    void setExploredPageUid(const QString &uid) { mExploredPageUid = uid; }
    // Whether the target is a template layer: the pages using it then count
    // as linking to it.
    bool isTemplateLayer() const { return mTemplateLayer; }
    void setTemplateLayer(bool templateLayer) { mTemplateLayer = templateLayer; }

    // Counts a page link leading to the target (or to one of its anchors).
    void handle(Serializable *object) override;
    // The explored page links to the target.
    void addLinkingPage() { mLinkingPages.insert(mExploredPageUid); }

    QSet<QString> linkingPages() const { return mLinkingPages; }
    // Anchor uid -> uids of the pages linking to it; only anchors linked to.
    QMap<QString, QSet<QString>> anchorLinkingPages() const { return mAnchorLinkingPages; }

private:
    void addAnchorLink(const QString &anchorUid);

    BasePage *mPage;
    QString mPageUid;
    QSet<QString> mAnchorUids;
    QList<LangKey> mLangKeys;
    QString mExploredPageUid;
    bool mTemplateLayer = false;
    QSet<QString> mLinkingPages;
    QMap<QString, QSet<QString>> mAnchorLinkingPages;
};
