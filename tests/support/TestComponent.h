#pragma once

#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "SContext.h"

#include <QDomDocument>
#include <QStringList>

// A component kind for tests: per-screen and per-language records and one
// key of its own, an adjustable minimum size and inner margin.
class TestComponent : public DataItemBase
{
    S_OBJECT(TestComponent)
public:
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override { mResp.remove(screen); }
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    QSizeF minimumSize() const override { return mMinimum; }
    int innerMargin(ItemGenerationContext *) const override { return mInnerMargin; }
    bool supportsFeature(int flag) const override
    {
        return flag == FEATURE_DEFAULT_BLUR_FILTER ? mBlurFilter : DataItemBase::supportsFeature(flag);
    }

    void sync() override
    {
        DataItemBase::sync();
        SContext &c = context();
        c.sync(QStringLiteral("resp"), mResp);
        c.sync(QStringLiteral("mlng"), mMlng);
        c.sync(QStringLiteral("text"), mText);
    }

    // The record of the screen, created when missing.
    DataResponsiveComp *record(const QString &screen)
    {
        return mResp.get(ScreenKey(ScreenResponsive(screen)));
    }
    // Gives the screen a record of that size centred at the position.
    void place(const QString &screen, const QSize &size, const QPointF &pos)
    {
        record(screen)->geometry().setSize(size);
        record(screen)->geometry().setPos(pos);
    }

    QSizeF mMinimum = QSizeF(10, 10);
    int mInnerMargin = 0;
    bool mBlurFilter = false;
    QString mText;

private:
    DatasResponsive<DataResponsiveComp> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
};

inline void registerTestComponents()
{
    Serializable::initClassIdOf<TestComponent>(QStringLiteral("TestComponent"));
}

// The names of the element's child elements, in document order.
inline QStringList childNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names.append(child.tagName());
    return names;
}

// The names of the top-level members of an object's XML text.
inline QStringList memberNames(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return {QStringLiteral("unreadable XML")};
    return childNames(document.documentElement());
}
