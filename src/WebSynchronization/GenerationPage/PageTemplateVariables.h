#pragma once

#include <QStringList>
#include <QVariantHash>

#include <functional>

class ComponentGenerationContext;
class PageFileLocation;

// The variables of the page template for one page in one language, once the
// components of the page and of its layers have run in the context. The
// template writes every variable as it is, so each one is escaped here for
// the place it goes to: texts of the head and attribute values as HTML,
// strings of scripts as script strings, JSON as JSON that cannot end its
// script element. Only the custom codes, the checked analytics snippet and
// the markup the generation builds (whose writers escape what they insert)
// go in unchanged.
class PageTemplateVariables
{
public:
    // The context (not owned) holds the run, the page and its language;
    // the font links are the web-font style sheets of the text styles.
    PageTemplateVariables(ComponentGenerationContext *context, const PageFileLocation &location,
                          const QStringList &fontLinks);

    // The link to the page's style sheet, once its text is complete. Its
    // cache id is a digest of that text: a browser takes the sheet again
    // when it changed, and a page written again with the same look keeps
    // the same bytes, whatever else changed in the site.
    void setStyleSheet(const PageFileLocation &location, const QByteArray &css);

    QVariantHash values() const { return mValues; }

    // The screens as the site script reads them: one entry per screen pair,
    // with the source screen's key and width, the target's width and the
    // scale factor between them.
    static QString screensJson(ComponentGenerationContext *context);

private:
    void insertHead(const PageFileLocation &location);
    void insertCustomCodes();
    void insertScriptContext(const QStringList &fontLinks);
    void insertModules();
    // The text of the name that every page of the run shares, made once.
    QString sharedText(const QString &name, const std::function<QString()> &make) const;
    QString searchSettingsJson() const;
    QString formsJson() const;
    QString formsV2Json() const;

    ComponentGenerationContext *mContext;
    QVariantHash mValues;
};
