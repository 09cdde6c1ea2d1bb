/*
 * Converts old links from two notations, XML elements and the compact text used inside rich texts.
 * Both are reduced to the same values (kind, name, window and language) and end in setTarget(),
 * which sets the new link's type and target together. Scripts take a separate way, into the link's
 * click action, so a link can have a script besides its target.
 */
#include "Zq4LinkConversion.h"

#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityLinkFile.h"
#include "LinkModel/EntityLinkMail.h"
#include "LinkModel/EntityRefPage.h"
#include "LinkModel/EntitySwitchLang.h"
#include "LinkModel/EntityUrl_www.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4MainProcess.h"

#include <QUrl>

namespace {

// The numbers are those of the old type element; convertTextLink() picks the same values from the
// link's prefix.
enum OldLinkKind { OLD_PAGE = 1, OLD_WEB = 2, OLD_LANGUAGE = 3, OLD_FILE = 4, OLD_MAIL = 5, OLD_SCRIPT = 6 };

// Has to stay in step with makeLinkTarget(): a kind with a type here needs a target there.
// OLD_SCRIPT falls under the default in both, as its script is kept in the click action.
int linkTypeOfKind(int kind)
{
    switch (kind) {
    case OLD_PAGE:
        return LINK_PAGE;
    case OLD_WEB:
        return LINK_URL;
    case OLD_LANGUAGE:
        return LINK_SWITCH_LANG;
    case OLD_FILE:
        return LINK_FILE;
    case OLD_MAIL:
        return LINK_MAIL;
    default:
        return LINK_NONE;
    }
}

// The text after the first "://"; empty without one.
QString afterScheme(const QString &head)
{
    const int index = head.indexOf(QLatin1String("://"));
    return index < 0 ? QString() : head.mid(index + 3);
}

} // namespace

void Zq4LinkConversion::linkValue(MigrationXmlDocument &document, const QString &path, EntityLink &link,
                                  MigrationZq4MainProcess *process)
{
    // The path may come with or without its final slash: ./link and ./link/ both lead to
    // ./link/url.
    QString base = path;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString url = document.stringValue(base + QStringLiteral("url"));
    const int kind = document.intValue(base + QStringLiteral("type"));
    const bool newWindow = document.stringValue(base + QStringLiteral("opening")) == QLatin1String("1");
    const QString language = document.stringValue(base + QStringLiteral("target_language"));
    // The author's own script: it runs on click in the old site as well.
    link.actionJs().setScript(document.stringValue(base + QStringLiteral("js_onclick")));
    setTarget(link, kind, url, newWindow, language, process);
}

void Zq4LinkConversion::convertTextLink(const QString &text, EntityLink &link,
                                        MigrationZq4MainProcess *process)
{
    if (text.isEmpty())
        return;
    QString head = text;
    QString params;
    const int bar = text.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        head = text.left(bar);
        params = text.mid(bar + 1);
    }
    // Tested before the anchor is cut, because web addresses keep theirs.
    const bool web = head.startsWith(QLatin1String("http://")) || head.startsWith(QLatin1String("https://"));
    // Old anchors are not recreated in the new pages: a page link leads to the page.
    if (!web && head.contains(QLatin1Char('#')))
        head = head.left(head.indexOf(QLatin1Char('#')));
    const QString rest = afterScheme(head);

    bool newWindow = false;
    QString language;
    QString script;
    bool hasScript = false;
    if (bar >= 0) {
        for (const QString &param : params.split(QLatin1Char('&'))) {
            // A value with an equals sign of its own gives more than two parts and counts as
            // empty. Inside a script, that sign and the ampersand therefore have to be
            // percent-encoded: js=a%3D1 gives a=1.
            const QStringList parts = param.split(QLatin1Char('='));
            const QString value = parts.size() == 2 ? parts.at(1) : QString();
            if (param.startsWith(QLatin1String("win=")))
                newWindow = value == QLatin1String("new");
            else if (param.startsWith(QLatin1String("lng=")))
                language = value;
            else if (param.startsWith(QLatin1String("js="))) {
                script = QUrl::fromPercentEncoding(value.toUtf8());
                hasScript = true;
            }
        }
    }

    // Kind 0 stays for an unknown prefix and gives a link without type or target.
    int kind = 0;
    QString name;
    if (head.startsWith(QLatin1String("vrelk://"))) {
        kind = OLD_PAGE;
        name = rest;
    } else if (web) {
        kind = OLD_WEB;
        // A web address keeps its scheme, unlike the other names, which are what follows it.
        name = head;
    } else if (head.startsWith(QLatin1String("chang_lang://"))) {
        // The language comes from the lng parameter, not from the text after the prefix.
        kind = OLD_LANGUAGE;
    } else if (head.startsWith(QLatin1String("vrelk_file://"))) {
        kind = OLD_FILE;
        name = rest;
    } else if (head.startsWith(QLatin1String("email://"))) {
        kind = OLD_MAIL;
        name = rest;
    } else if (head.startsWith(QLatin1String("script_fct://"))) {
        kind = OLD_SCRIPT;
    }
    setTarget(link, kind, name, newWindow, language, process);
    // Only a js parameter touches the script, even if its value is empty.
    if (hasScript)
        link.actionJs().setScript(script);
}

// What the name means depends on the kind: an old page, a web address, a file to import or a mail
// address. The window flag counts only for pages and web addresses, the language only for a
// language switch. The caller receives a new object, or null for kinds without a target.
EntityLinkBase *Zq4LinkConversion::makeLinkTarget(int kind, const QString &name, bool newWindow,
                                                  const QString &language, MigrationZq4MainProcess *process)
{
    switch (kind) {
    case OLD_PAGE: {
        auto *page = new EntityRefPage;
        page->setPageUid(process->pageUid(name));
        page->setOpenNewWindow(newWindow);
        return page;
    }
    case OLD_WEB: {
        auto *url = new EntityUrl_www;
        url->setUrl(name);
        url->setOpenNewWindow(newWindow);
        return url;
    }
    case OLD_LANGUAGE: {
        auto *switchLang = new EntitySwitchLang;
        switchLang->setLang(language);
        return switchLang;
    }
    case OLD_FILE: {
        auto *file = new EntityLinkFile;
        file->file().setUuidRes(process->importFile(name).uid());
        return file;
    }
    case OLD_MAIL: {
        auto *mail = new EntityLinkMail;
        mail->setMail(name);
        return mail;
    }
    default:
        return nullptr;
    }
}

void Zq4LinkConversion::setTarget(EntityLink &link, int kind, const QString &name, bool newWindow,
                                  const QString &language, MigrationZq4MainProcess *process)
{
    // Type and target come from the same kind, so LINK_NONE goes with a null target.
    link.setType(linkTypeOfKind(kind));
    link.setTarget(makeLinkTarget(kind, name, newWindow, language, process));
}
