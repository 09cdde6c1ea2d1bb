#pragma once

#include <QString>

// The online shop component. For now it only provides the .htaccess block
// that gives the shop's pages clean addresses.
class DataItemEcwid
{
public:
    // The rewrite rules that send every address <path>/store/<rest> to
    // <path>/.shop_content (the shop page's second rendering in its language
    // folder), each line ended by a line feed, then one empty line.
    static QString htaccessRewriteBlock();
};
