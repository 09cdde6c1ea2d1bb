/*
 * Builds the class names of text styles and the rules of the shared ones. blockClass and
 * globalStylesCss both get shared names from sharedStyleClass, so a block's class matches the rule
 * written for its style.
 */
#include "SmtStyleMgr.h"

#include "HTMLUtils.h"
#include "SmtStyleContainer.h"
#include "SmtStyleWrapper.h"

SmtStyleMgr::SmtStyleMgr(QObject *parent) : QObject(parent) {}

QString SmtStyleMgr::sharedStyleClass(const QString &uid)
{
    return QStringLiteral("trvo-smt-s-") + HTMLUtils::formatCompliantcssClassName(uid);
}

QString SmtStyleMgr::localStyleClass(int itemNumber, int blockIndex)
{
    // The hyphen keeps number pairs apart: item 1 with block 12 ends in "1-12", item 11 with block
    // 2 in "11-2".
    return QStringLiteral("trvo-smt-l%1-%2").arg(itemNumber).arg(blockIndex);
}

QString SmtStyleMgr::blockClass(int itemNumber, int blockIndex, const SmtStyleWrapper &wrapper)
{
    return wrapper.isSharedStyle() ? sharedStyleClass(wrapper.sharedStyleUid())
                                   : localStyleClass(itemNumber, blockIndex);
}

QString SmtStyleMgr::globalStylesCss(const SmtStyleContainer &styles)
{
    QString css;
    for (const SmtStyleText &style : styles.styles())
        css += QStringLiteral(".%1{%2}\n").arg(sharedStyleClass(style.getUID()), style.cssDeclarations());
    return css;
}
