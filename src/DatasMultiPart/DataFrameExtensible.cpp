/*
 * Implements a component that keeps one vertical record per screen and one multilingual record per
 * language, both saved and loaded after the DataItemBase fields.
 */
#include "DataFrameExtensible.h"

#include "Registry/EditorFactories.h"
#include "SContext.h"

void DataFrameExtensible::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

QMap<ScreenResponsive, QSize> DataFrameExtensible::defaultSizes() const
{
    return {{ScreenResponsive(QStringLiteral("960")), QSize(300, 100)},
            {ScreenResponsive(QStringLiteral("320")), QSize(200, 30)}};
}

bool DataFrameExtensible::supportsFeature(int flag) const
{
    // FEATURE_DEFAULT_BLUR_FILTER has the same value as FEATURE_ROTATE, so the default filter is
    // refused here too. Flags outside these four get the base answer.
    if (flag == FEATURE_RESIZE || flag == FEATURE_ROTATE || flag == FEATURE_BANNER_MODE ||
        flag == FEATURE_FLOATING_MODE)
        return false;
    return DataItemBase::supportsFeature(flag);
}

GraphicsItemEditor *DataFrameExtensible::createEditorItem()
{
    return EditorFactories::createSceneItem(QStringLiteral("FrameExtensibleItem"));
}

void DataFrameExtensible::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
}
