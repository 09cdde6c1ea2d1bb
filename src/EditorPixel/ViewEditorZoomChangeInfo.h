#pragma once

#include <QMetaType>

// The zoom the user chose for the editing view.
struct ViewEditorZoomChangeInfo
{
    double zoomFactor() const { return percent / 100.0; }

    int percent = 100;
};

Q_DECLARE_METATYPE(ViewEditorZoomChangeInfo)
