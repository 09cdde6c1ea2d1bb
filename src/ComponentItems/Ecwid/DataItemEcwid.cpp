#include "DataItemEcwid.h"

#include "Registry/GlobalConstants.h"

QString DataItemEcwid::htaccessRewriteBlock()
{
    return QStringLiteral("# Url rewriting for ECWID and Trevandi\n") + QStringLiteral("RewriteEngine On\n") +
           QStringLiteral("RewriteCond %{REQUEST_URI} (.*)\\/") + GlobalConstants::SHOP_STORE +
           QStringLiteral("\\/(.*)$ [NC]\n") + QStringLiteral("RewriteRule ^ %1/") +
           GlobalConstants::SHOP_CONTENT_SELECTOR + QStringLiteral("\n") + QStringLiteral("\n");
}
