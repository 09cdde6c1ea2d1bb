#pragma once

#include "ComponentItems/ClassicComponents/Text/DataMultiLingualText.h"
#include "ComponentItems/ClassicComponents/Text/DataResponsiveText.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "NumberRange.h"
#include "Properties/WColorRGBA.h"

#include <QMap>
#include <QString>

#include <memory>

class ComponentGenerationContext;

// The classic text zone: a block of HTML text per language, edited in place
// in a web editor, whose character formats are kept per screen
// (DataMultiLingualText). Offered only among the deprecated elements.
class DataItemText : public DataItemBase
{
    S_OBJECT(DataItemText)
public:
    // How the spans of a text are renamed for a page: the prefix of the new
    // classes and, per format class met (or per whole class value of a span
    // without a format class), its new class.
    struct spanClassPrefix
    {
        QString prefix = QStringLiteral("t");
        QMap<QString, QString> map;
    };

    // What the inner margin's field accepts, in pixels.
    static constexpr NumberRange INNER_MARGIN_RANGE{0, 99};

    DataItemText() = default;

    // Writes the zone for the context's page and language: its box rules,
    // its text with the span classes renamed and their font rules (the size
    // per screen), and the wrap blocks before the text.
    void generateHtml(ItemGenerationContext *context) override;
    // The rules every zone's box carries so that browsers lay texts alike.
    static QMap<QString, QString> cssResetProperties();
    // Gives every span of the HTML a class numbered by the context's span
    // counter; a format class met again keeps its first new class, and the
    // span's other classes follow the new one.
    static void renameSpanClasses(QString &html, ComponentGenerationContext *context,
                                  spanClassPrefix &record);

    // The language's text; null when missing and the key does not create it.
    DataMultiLingualText *multilingualText(const LangKey &key) { return mMlng.get(key); }
    // The codes of the languages that have a text.
    QStringList languages() const { return mMlng.languages(); }
    int innerMarginValue() const { return mInnerMargin; }
    void setInnerMargin(int margin) { mInnerMargin = margin; }
    // Shown behind the text while it is edited in place; not on the site.
    WColorRGBA &editorBackground() { return mBgColEditor; }
    bool verticalAlign() const { return mVerticalAlign; }

    void exploreChildren(SExplorer *explorer) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    // Drops the screen's record and the screen's formats of every language.
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    void removeLanguage(const QString &code) override { mMlng.remove(code); }
    // The files and pictures the links of every language use.
    void collectResources(ResourceUsageCollector *collector) override;
    ComponentDescriptor descriptor() const override;
    // The inner margin in the editor's web views, 0 in a site.
    int layoutMarginA(ItemGenerationContext *context) const override;
    int layoutMarginB(ItemGenerationContext *context) const override;
    int innerMargin(ItemGenerationContext *context) const override { return mInnerMargin; }
    // Rotatable.
    bool supportsFeature(int flag) const override;
    // Empty when the language has a text with no HTML.
    ContentState contentState(const LangKey &key) const override;
    ItemRenderer *renderer() override;
    // Texts flow round the components that wrap text.
    bool isTextWrapTarget() const override { return true; }

    void sync() override;

private:
    // The font rules of the text's format classes, under their new names.
    void writeFormatCss(ItemGenerationContext *context, const DataMultiLingualText &text,
                        const spanClassPrefix &record) const;

    // Made by the editor on first use; none without an editor.
    std::shared_ptr<ItemRenderer> mRenderer;
    DatasMultilingual<DataMultiLingualText> mMlng;
    DatasResponsive<DataResponsiveText> mResp;
    WColorRGBA mBgColEditor = WColorRGBA(Qt::transparent);
    int mInnerMargin = 5;
    bool mVerticalAlign = true;
};
