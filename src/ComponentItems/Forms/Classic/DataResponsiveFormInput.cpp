#include "DataResponsiveFormInput.h"

#include "SContext.h"

void DataResponsiveFormInput::sync()
{
    DataResponsiveComp::sync();
    context().sync(QStringLiteral("fsize"), mFontSize);
}
