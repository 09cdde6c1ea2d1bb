#pragma once

#include "LinkModel/EntityLink.h"
#include "Serializable.h"

#include <QColor>

class ComponentGenerationContext;
class QTextStream;

// The cookie-consent banner of the generated site: whether it shows, where,
// in which layout and colours, and the target of its "learn more" link. Its
// texts are the project's localized messages.
class CookieBannerSettings : public Serializable
{
    S_OBJECT(CookieBannerSettings)
public:
    enum Position {
        POSITION_BOTTOM = 1,
        POSITION_TOP = 2,
        POSITION_TOP_PUSH_DOWN = 3,
        POSITION_FLOATING_LEFT = 4,
        POSITION_FLOATING_RIGHT = 5
    };
    enum Layout { LAYOUT_BLOCK = 1, LAYOUT_CLASSIC = 2, LAYOUT_EDGELESS = 3 };

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    bool *enabledPointer() { return &mEnabled; }
    int position() const { return mPosition; }
    void setPosition(int position) { mPosition = position; }
    int layout() const { return mLayout; }
    void setLayout(int layout) { mLayout = layout; }
    EntityLink &link() { return mLink; }
    const EntityLink &link() const { return mLink; }
    QColor &colorBanner() { return mColorBanner; }
    QColor &colorBannerText() { return mColorBannerText; }
    QColor &colorButton() { return mColorButton; }
    QColor &colorButtonText() { return mColorButtonText; }

    // The banner's snippet for the context's page and language: the
    // consent script of the site's own files and its settings; empty when
    // the banner is off.
    void generateHtml(ComponentGenerationContext *context, QString *html) const;
    void writeHtml(ComponentGenerationContext *context, QTextStream &stream) const;

    void sync() override;

private:
    bool mEnabled = false;
    int mPosition = POSITION_BOTTOM;
    int mLayout = LAYOUT_BLOCK;
    bool mCustomLinkEnabled = false;
    EntityLink mLink;
    QColor mColorBanner = QColor(QStringLiteral("#000000"));
    QColor mColorBannerText = QColor(QStringLiteral("#ffffff"));
    QColor mColorButton = QColor(QStringLiteral("#f1d600"));
    QColor mColorButtonText = QColor(QStringLiteral("#000000"));
};
