#pragma once

#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"

// A second-generation input for tests, standing for the one-line text
// input: the input base's data under that input's class name, the effect
// tab, no HTML of its own.
class TestFormV2Input : public DataItemFormV2Input
{
public:
    static QString staticClassName() { return QStringLiteral("DataItemFormV2_LineEdit"); }
    QString className() const override { return staticClassName(); }
    ComponentDescriptor descriptor() const override
    {
        ComponentDescriptor descriptor;
        descriptor.sheets = {SharedSheetDescriptors::effect()};
        return descriptor;
    }

    // Centres the screen's record, of the default size, on the position.
    void place(const QString &screen, const QPointF &centre)
    {
        DataResponsiveComp *record = responsiveComp(ScreenKey(ScreenResponsive(screen)));
        record->geometry().setSize(QSize(220, 30));
        record->geometry().setPos(centre);
    }
};

inline void registerTestFormV2Input()
{
    Serializable::initClassIdOf<TestFormV2Input>(TestFormV2Input::staticClassName());
}
