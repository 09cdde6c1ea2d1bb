#pragma once

#include <QColor>
#include <QString>

// Process-wide constants shared by the subsystems.
namespace GlobalConstants {

// Screen widths, one string each.
inline const QString SCREEN_320 = QStringLiteral("320");
inline const QString SCREEN_375 = QStringLiteral("375");
inline const QString SCREEN_425 = QStringLiteral("425");
inline const QString SCREEN_768 = QStringLiteral("768");
inline const QString SCREEN_960 = QStringLiteral("960");
inline const QString SCREEN_1024 = QStringLiteral("1024");
inline const QString SCREEN_1152 = QStringLiteral("1152");
inline const QString SCREEN_1440 = QStringLiteral("1440");
inline const QString SCREEN_1680 = QStringLiteral("1680");
inline const QString SCREEN_1920 = QStringLiteral("1920");
inline const QString SCREEN_2560 = QStringLiteral("2560");

// Page and template file suffix.
inline const QString PAGE_FILE_SUFFIX = QStringLiteral("xml");
// Anchor of the top of a page (link and anchor writers).
inline const QString ANCHOR_TOP = QStringLiteral("top");
// Editor web views.
inline const QString BLOCK_COMPONENT_DYNAMIC_CSS = QStringLiteral("zqBlockComponentDynamicCss");
inline const QString BLOCK_DYNAMIC_CSS = QStringLiteral("zqBlockDynamicCss");
// Text styles.
inline const QString TEXT_STYLE_PREFIX = QStringLiteral("zqStyle-");
// Settings sheets.
inline const QString SHEET_HTACCESS = QStringLiteral("sheet_htaccess");
inline const QString SHEET_LANGUAGES = QStringLiteral("sheet_languages");
// Generated visibility classes, and the classes of the shapes a text
// flows around, each followed by a screen's key.
inline const QString VISIBILITY_CLASS_PREFIX = QStringLiteral("trvo-vis-");
inline const QString TEXT_SHAPE_CLASS_PREFIX = QStringLiteral("textShape_");
// CSS class selector prefix.
inline const QString CSS_CLASS_SELECTOR = QStringLiteral(".");
// Static resource packs.
inline const QString THIRD_PARTY_LIBS = QStringLiteral("3rd_party_libs");
inline const QString TRVO_LIBS = QStringLiteral("trvo_libs");
inline const QString WWW_FOLDER = QStringLiteral("www/");
// Generated resources folder.
inline const QString TRVO_RES_FOLDER = QStringLiteral("trvo_res/");
// Analytics id check.
inline const QString ANALYTICS_ID_PATTERN = QStringLiteral("UA-[\\-0-9]{6,13}");
// Custom screen formats.
inline const QString CUSTOM_SCREEN_FORMAT = QStringLiteral("custom");
// Project archives.
inline const QString ARCHIVE_CODEC_TAG = QStringLiteral("#codec#");
// Project kinds: earlier major version, this program, earlier project kind.
inline const QString PROJECT_KIND_ZQ4 = QStringLiteral("zq4");
inline const QString PROJECT_KIND_TRVO = QStringLiteral("trvo");
inline const QString PROJECT_KIND_QUOR = QStringLiteral("quor");
// Online-shop component.
inline const QString SHOP_CONTENT_SELECTOR = QStringLiteral(".shop_content");
inline const QString SHOP_STORE = QStringLiteral("store");
// Copied component properties.
inline const QString STYLE_MIME_PREFIX = QStringLiteral("application/trvo-mime-");
// Code editor.
inline const QString SCRIPT_OPEN_TAG = QStringLiteral("<script");
inline const QString SCRIPT_CLOSE_TAG = QStringLiteral("</script>");
// Message translation tool.
inline const QString PROJECT_MESSAGES_TAG = QStringLiteral("[project]");
// Scene; code editor.
inline const QColor SCENE_COLOR = QColor(Qt::cyan);
inline const QColor CODE_EDITOR_COLOR = QColor(Qt::darkGreen);

} // namespace GlobalConstants
