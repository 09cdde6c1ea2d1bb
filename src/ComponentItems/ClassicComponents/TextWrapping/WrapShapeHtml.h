#pragma once

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingShape.h"

#include <QList>
#include <QString>

class ItemGenerationContext;

// The empty floated blocks placed at the start of a text so that it flows
// round its wrappers: for every band of rows one block floated left and one
// floated right, as wide as the room the text leaves on that side. The
// margin is the text's inner margin.

// The blocks of all strips, in order; empty without strips.
QString wrapShapesHtml(const QList<TextWrappingShape> &shapes, int margin);
// The blocks of one strip.
QString wrapShapeHtml(const TextWrappingShape &shape, int margin);
// One block; side is "left" or "right".
QString shapeMaskDiv(int width, int height, const QString &side);
// The wrap blocks placed before the text of the component uid: in the
// editor those of the screen shown, followed by a block of the margin's
// height; in a page, per screen the blocks of its strips, each followed by
// such a block with spacers.
QString textShapesHtml(ItemGenerationContext *context, const QString &uid, int margin, bool spacers);
