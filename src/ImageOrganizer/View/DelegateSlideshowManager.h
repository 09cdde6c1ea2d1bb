#pragma once

#include "DelegateImageOrganize.h"

// Labels the cells of the gallery and slideshow picture editors with the
// caption title of each picture in the current language.
class DelegateSlideshowManager : public DelegateImageOrganize
{
    Q_OBJECT
public:
    using DelegateImageOrganize::DelegateImageOrganize;

    void loadItemProperties(const QString xml, QMap<int, QVariant> *properties) override;
};
