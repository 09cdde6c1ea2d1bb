#pragma once

#include "VrelkHtmlGenericParser.h"

// Writes an old rich text as the inside of one paragraph of the smart
// text: the runs as escaped text (the old text is plain), lines joined by
// line breaks, a run with a link inside an element whose href holds the
// converted link, its XML in Base64. Keeping the formatting, bold, italic
// and underlined runs keep that emphasis; other styles have no markup in
// the smart text and are dropped.
class VrelkHtmlParserForSmt : public VrelkHtmlGenericParser
{
public:
    VrelkHtmlParserForSmt(MigrationZq4MainProcess *process, bool keepFormatting)
        : VrelkHtmlGenericParser(process), mKeepFormatting(keepFormatting)
    {}

protected:
    QString run(const QString &text) override;
    QString paragraph(const QString &runs) override { return runs; }
    QString lineBreaks(int count) override { return QStringLiteral("<br />").repeated(count); }

private:
    // The text inside the elements of the styles it keeps.
    QString emphasised(const QString &text) const;

    bool mKeepFormatting;
};
