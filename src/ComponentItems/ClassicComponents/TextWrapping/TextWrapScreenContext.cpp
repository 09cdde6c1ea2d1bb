/*
 * Pairs the UID of each text with an empty list of shapes. The entries keep the order of the
 * texts, so a caller can match them by position as well as by UID.
 */
#include "TextWrapScreenContext.h"

#include "DatasMultiPart/DataItemBase.h"

TextWrapScreenContext::TextWrapScreenContext(const ScreenResponsive &screen, Project *project,
                                             TextWrappingShapeMaps *maps)
    : mScreen(screen), mProject(project), mMaps(maps)
{}

QList<TextWrapScreenContext::TextShapes>
TextWrapScreenContext::computeShapes(const QList<DataItemBase *> &texts,
                                     const QList<DataItemBase *> &obstacles) const
{
    Q_UNUSED(obstacles)
    QList<TextShapes> result;
    for (DataItemBase *text : texts)
        result.append({text->getUID(), {}});
    return result;
}
