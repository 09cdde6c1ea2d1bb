#pragma once

#include <QObject>

class SmtStyleContainer;
class SmtStyleWrapper;

// Names the CSS classes of rich-text styles and writes their rules: a
// shared style has one class for the whole site, a local style one class
// per component and block.
class SmtStyleMgr : public QObject
{
    Q_OBJECT
public:
    explicit SmtStyleMgr(QObject *parent = nullptr);

    // "trvo-smt-s-" + the CSS-compliant uid.
    static QString sharedStyleClass(const QString &uid);
    // "trvo-smt-l" + the item number + "-" + the block index.
    static QString localStyleClass(int itemNumber, int blockIndex);
    // The class of a block's style.
    static QString blockClass(int itemNumber, int blockIndex, const SmtStyleWrapper &wrapper);
    // One rule per shared style of the container.
    static QString globalStylesCss(const SmtStyleContainer &styles);
};
