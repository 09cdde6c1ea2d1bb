/*
 * Runs .htaccess lines through the shared script tokenizer with a directive list as keywords and
 * no known identifiers; the state offset of 0 leaves the tokenizer's state unshifted in the line
 * state.
 */
#include "Highlighter_HTACCESS.h"

Highlighter_HTACCESS::Highlighter_HTACCESS(QTextDocument *document)
    : AbstractCodingHighlighter(document)
    , mTables{{"RewriteEngine", "RewriteCond", "RewriteRule", "Options", "AccessFileName", "AllowOverride",
               "AddHandler", "SetHandler", "AuthType", "AuthName", "AuthUserFile", "AuthGroupFile", "Require",
               "RewriteBase", "SetEnv", "deny", "allow", "order", "ErrorDocument"},
              {},
              scriptColors()}
{}

void Highlighter_HTACCESS::highlightBlock(const QString &text)
{
    setCurrentBlockState(highlightScript(text, previousBlockState(), 0, ScriptDialect::Htaccess, mTables));
}
