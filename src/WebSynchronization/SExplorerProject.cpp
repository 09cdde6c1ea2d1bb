/*
 * Brackets a walk with its hooks and names the element kinds. The kind is set before the begin
 * hook and reset after the end hook, so both can read it through elementKind().
 */
#include "SExplorerProject.h"

#include <QCoreApplication>

void SExplorerProject::beginExplore(int kind)
{
    mElementKind = kind;
    onBeginExplore();
}

void SExplorerProject::endExplore()
{
    onEndExplore();
    mElementKind = ELEM_NONE;
}

QString SExplorerProject::elementKindName(int kind)
{
    switch (kind) {
    case ELEM_PROJECT_PROPERTY:
        return QCoreApplication::translate("SExplorerProject", "ELEM_PROJECT_PROPERTY");
    case ELEM_PAGE_PROPERTY:
        return QCoreApplication::translate("SExplorerProject", "ELEM_PAGE_PROPERTY");
    case ELEM_PAGE_BODY:
        return QCoreApplication::translate("SExplorerProject", "ELEM_PAGE_BODY");
    // ELEM_NONE lands here too.
    default:
        return QStringLiteral("????");
    }
}
