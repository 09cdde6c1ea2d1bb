#pragma once

#include "SXmlSubtree.h"
#include "Serializable.h"

#include <QColor>

// The cookie-consent banner of the generated site: whether it shows, where,
// in which layout and colours, and the target of its "learn more" link
// (kept as it was read until links are edited here). Its texts are the
// project's localized messages.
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
    int position() const { return mPosition; }
    void setPosition(int position) { mPosition = position; }
    int layout() const { return mLayout; }
    void setLayout(int layout) { mLayout = layout; }
    const SXmlSubtree &link() const { return mLink; }
    QColor colorBanner() const { return mColorBanner; }
    QColor colorBannerText() const { return mColorBannerText; }
    QColor colorButton() const { return mColorButton; }
    QColor colorButtonText() const { return mColorButtonText; }

    void sync() override;

private:
    bool mEnabled = false;
    int mPosition = POSITION_BOTTOM;
    int mLayout = LAYOUT_BLOCK;
    bool mCustomLinkEnabled = false;
    SXmlSubtree mLink;
    QColor mColorBanner = QColor(QStringLiteral("#000000"));
    QColor mColorBannerText = QColor(QStringLiteral("#ffffff"));
    QColor mColorButton = QColor(QStringLiteral("#f1d600"));
    QColor mColorButtonText = QColor(QStringLiteral("#000000"));
};
