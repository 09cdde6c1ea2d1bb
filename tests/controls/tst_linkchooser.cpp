/*
 * Drives the link chooser and its dialogs through simulated clicks and typing, then checks both
 * what the widgets show and what the edited link stores. Each test first builds a LinkFixture,
 * since the widgets work on its open project, then an EntityLink, and hands that link's address to
 * a chooser, dialog or editor. The link is declared before the widget because the widget keeps
 * writing to it. A LinkWidget stores changes at once, whereas LinkDialog and AdvancedLinkDialog
 * leave the link alone until accepted. Handlers for modal dialogs are registered before the call
 * that opens the dialog, because that call blocks.
 */
#include "Button.h"
#include "CheckBox.h"
#include "ColorUtils.h"
#include "ComboBoxChoice.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "Controls/Link/LinkDialog.h"
#include "Controls/Link/LinkWidget/AdvancedLinkDialog.h"
#include "Controls/Link/LinkWidget/LinkWidget.h"
#include "Controls/Link/LinkWidget/SecondaryLinkWidget.h"
#include "Controls/Link/TypeDownloadFile/FileDownloadWidget.h"
#include "Controls/Link/TypeLightBox/LightBoxSettingsWidget.h"
#include "Controls/Link/TypeLightBox/LightboxWidget.h"
#include "Controls/Link/TypeMail/MailWidget.h"
#include "Controls/Link/TypePage/LabelEntityRef.h"
#include "Controls/Link/TypePage/PageSelectorDialog.h"
#include "Controls/Link/TypePage/PageWidget.h"
#include "Controls/Link/TypeSwitchLang/SwitchLangWidget.h"
#include "Controls/Link/TypeUrl/WWW_Widget.h"
#include "EditorTestMain.h"
#include "GeneralGui/PageTreeWidget.h"
#include "GeneralGui/PageTreeWidgetItem.h"
#include "LineEdit.h"
#include "LinkModel/EntityLinkFile.h"
#include "LinkModel/EntityLinkLightBox.h"
#include "LinkModel/EntityLinkMail.h"
#include "LinkModel/EntityRefAnchor.h"
#include "LinkModel/EntityRefPage.h"
#include "LinkModel/EntitySwitchLang.h"
#include "LinkModel/EntityUrl_www.h"
#include "NextModalDialog.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/VirtualFolderItem.h"
#include "SceneFixture.h"
#include "ScriptedMessageBoxes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTreeWidgetItemIterator>

#include <functional>

namespace {

using LinkMaker = std::function<EntityLink()>;

// The open project of the editor (languages fr and en, the site multilingual
// or not) with the pages Team and Contact in the folders About and Help, an
// anchor on Team; the home page is edited.
struct LinkFixture
{
    // The language setting comes first and the home page is shown last, so the editor opens on a
    // project that already holds both pages, their folders and the anchor. A chooser must be
    // constructed after the fixture to see this state.
    explicit LinkFixture(bool multilingual = true)
    {
        fixture.project->langSettings().setMultilangEnabled(multilingual);
        team = addPage(QStringLiteral("Team"), QStringLiteral("About"));
        contact = addPage(QStringLiteral("Contact"), QStringLiteral("Help"));
        // The label holds a non-ASCII letter, so the tests that read it back from the anchor list
        // also cover such text. The anchor is reached later through the plain pointer, which this
        // struct does not delete.
        anchor = new DataWebAnchor;
        anchor->setLabel(QStringLiteral("Nos Équipes"));
        team->pageData()->items().append(anchor);
        fixture.show(fixture.page);
    }
    // Builds the page by writing a labelled PageData to XML and inserting that text into the
    // project, then files the page under a new folder. Each call adds a folder, so two pages meant
    // for one folder would need another helper.
    Page *addPage(const QString &label, const QString &folder)
    {
        PageData document;
        document.setLabel(label);
        auto *page = qobject_cast<Page *>(fixture.project->insertPageFromXml(document.toString()));
        VirtualFolderItem &root = fixture.project->projectData().virtualFolders();
        root.addFolder(folder);
        // last() has to be the folder added just above, so nothing may be added to the root
        // between the two lines. The folder is given only the uid of the page.
        root.folders().last().addPage(page->uid());
        return page;
    }

    // Constructed before the constructor body runs, which needs its project and its page.
    SceneFixture fixture;
    // These three point to objects handed to the project and are valid only while the fixture
    // lives. They start as null because the constructor fills them in its body.
    Page *team = nullptr;
    Page *contact = nullptr;
    DataWebAnchor *anchor = nullptr;
};

// Type and target are set separately, so the caller must pass a pair that belongs together:
// LINK_URL with an EntityUrl_www, LINK_PAGE with an EntityRefPage. The target comes from new and
// is not deleted by the callers here.
EntityLink linkTo(int type, EntityLinkBase *target)
{
    EntityLink link;
    link.setType(type);
    link.setTarget(target);
    return link;
}

// An empty anchorUid means a link to the page without an anchor. The uids are not checked, which
// lets tests build links to pages or anchors that do not exist.
EntityLink pageLink(const QString &pageUid, const QString &anchorUid = QString())
{
    auto *page = new EntityRefPage;
    page->setPageUid(pageUid);
    page->setAnchorUid(anchorUid);
    return linkTo(LINK_PAGE, page);
}

EntityLink urlLink(const QString &url)
{
    auto *target = new EntityUrl_www;
    target->setUrl(url);
    return linkTo(LINK_URL, target);
}

// Returns the texts in row order, so a comparison with an expected list also checks the order and
// finds surplus entries.
QStringList entriesOf(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Reads the enabled flag from the item model, since QComboBox has no getter for single entries.
// The index must be an existing row because item() returns null otherwise. A combo box with
// another kind of model gives false, the same as a disabled entry.
bool isEntryEnabled(QComboBox *combo, int index)
{
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    return model && model->item(index)->isEnabled();
}

// Yields null when the chooser currently shows an editor of another class, so the cast also tells
// whether the right editor is open. Choose the kind or set the link first, and fetch the editor
// again after the kind changes.
template<class Editor> Editor *currentEditorOf(const LinkWidget &chooser)
{
    return qobject_cast<Editor *>(chooser.secondaryWidget()->currentEditor());
}

// WindowText is the palette role a label draws its text with.
QColor textColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// Types the text into the line edit as the user does, replacing what it holds.
void typeInto(QLineEdit *edit, const QString &text)
{
    // The explicit Delete matters for empty text: keyClicks would then send no key and the old
    // content would stay. Key events also pass through the field's own input handling, which
    // setText would bypass.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Walks the whole tree, including items inside collapsed folders, and returns the first whose
// first column matches exactly, or null. Labels must therefore be unique among pages and folders
// for the result to be clear.
QTreeWidgetItem *treeItem(PageTreeWidget *tree, const QString &text)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0) == text)
            return *it;
    }
    return nullptr;
}

void doubleClickItem(PageTreeWidget *tree, QTreeWidgetItem *item)
{
    // Scrolling comes first because visualItemRect is only useful for an item that is laid out in
    // view. The rectangle is in viewport coordinates, which is why the mouse events go to the
    // viewport and not to the tree.
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    // A real double click begins with a press and release. Item views remember the pressed index
    // and treat a double click on another index as a mere press, so without this line the double
    // click would not count.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

// Makes the function type known to Qt's meta-type system so that a data table can carry it as a
// column. The macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(LinkMaker)

// The link chooser and its dialogs over an open project: the kinds each
// caller is offered, the kinds it is not offered but reads, the advanced
// settings, and the page, URL and mail editors.
class TestLinkChooser : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in the order declared here. A slot with the suffix
    // _data is not a test itself but fills the table for the slot of the same name, so the two
    // names must be changed together.
    void offeredKinds_data();
    void offeredKinds();
    void animateClickWaitsForALink();
    void advancedButtonNamesTheOptions_data();
    void advancedButtonNamesTheOptions();
    void aDoubleQuoteCannotBeTypedInTheScript();
    void cancelledAdvancedSettingsChangeNothing();
    void scriptThenUrlKeepsBoth();
    void cancelledLinkDialogLeavesTheLink();
    void acceptedLinkDialogKeepsAnUntouchedUrl();
    void unofferedKindIsKept_data();
    void unofferedKindIsKept();
    void anOfferedKindReplacesAnUnofferedOne();
    void mailEntries_data();
    void mailEntries();
    void urlEntries_data();
    void urlEntries();
    void newWindowDefault();
    void pageChooserPreselectsTheLinkedPage();
    void doubleClickInThePageChooser_data();
    void doubleClickInThePageChooser();
    void okOnAFolderLeavesTheLink();
    void pageChooserDeletesNothing();
    void anotherPageStartsWithoutAnchor();
    void pageEditorStates_data();
    void pageEditorStates();
    void aNewLightboxLinkStoresTheDefaults();
    void lightboxSettingsAsLoadedAndSaved_data();
    void lightboxSettingsAsLoadedAndSaved();
    void aFileLinkWithoutFileStoresNone();
    void aFileLinkShowsItsFile();
    void languageChoices_data();
    void languageChoices();
    void languagesAreNamedByTheirIsoCode();
};

// The mask is a sum of bits, one for each kind the caller offers. For the classic text, 91 is
// 64+16+8+2+1, five bits for five entries.
void TestLinkChooser::offeredKinds_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QStringList>("entries");
    const QStringList base{"Do nothing", "Go to a page of the website", "Go to a URL", "Go to a email"};
    QTest::newRow("the classic text's kinds") << 91 << true << base + QStringList{"Download a file"};
    // 763 is 512+128+64+32+16+8+2+1, eight bits, yet only seven entries are expected: the
    // change-language entry is left out on a site of one language. The next row has the same mask
    // with all eight.
    QTest::newRow("an image on a site of one language")
        << 763 << false
        << base + QStringList{"Open image in lightbox", "Open an image in lightbox", "Download a file"};
    QTest::newRow("an image on a site in French and English")
        << 763 << true
        << base + QStringList{"Open image in lightbox", "Open an image in lightbox", "Download a file",
                              "Change current language"};
    // 223 is 128+64+16+8+4+2+1, seven bits for seven entries. The entries keep the chooser's own
    // order, with the form entry last.
    QTest::newRow("a classic button")
        << 223 << true << base + QStringList{"Download a file", "Change current language", "Send form datas"};
}

// No link is set, so the constructor alone must fill the list from the mask and the project's
// language setting. That is why the fixture with the right setting is created first.
void TestLinkChooser::offeredKinds()
{
    QFETCH(int, mask);
    QFETCH(bool, multilingual);
    QFETCH(QStringList, entries);
    LinkFixture f(multilingual);
    LinkWidget chooser(nullptr, mask, 1);
    QCOMPARE(entriesOf(chooser.kindCombo()), entries);
}

// Follows the box through a whole cycle: disabled without a link, enabled as soon as a kind is
// chosen even though the address is still empty, then disabled again. Going back to no link must
// also clear the flag already stored, not just grey out the box.
void TestLinkChooser::animateClickWaitsForALink()
{
    LinkFixture f;
    EntityLink link;
    LinkWidget chooser(nullptr, 91, 3);
    chooser.setLink(&link);
    QVERIFY(chooser.animateClickBox());
    QVERIFY(!chooser.animateClickBox()->isEnabled());
    chooseComboEntry(chooser.kindCombo(), int(LINK_URL));
    QVERIFY(chooser.animateClickBox()->isEnabled());
    chooser.animateClickBox()->click();
    QVERIFY(link.isAnimateClick());
    chooseComboEntry(chooser.kindCombo(), int(LINK_NONE));
    QVERIFY(!chooser.animateClickBox()->isEnabled());
    QVERIFY(!link.isAnimateClick());
}

void TestLinkChooser::advancedButtonNamesTheOptions_data()
{
    QTest::addColumn<bool>("noFollow");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("text");
    QTest::newRow("neither") << false << QString() << "Advanced";
    QTest::newRow("a script") << false << "go()"
                              << "Advanced (JS)";
    QTest::newRow("no-follow") << true << QString() << "Advanced (no-follow)";
    QTest::newRow("both") << true << "go()"
                          << "Advanced (no-follow + JS)";
}

// The options are set before setLink, so the button text must come from loading the link and not
// from closing the advanced dialog. That second path is covered by scriptThenUrlKeepsBoth.
void TestLinkChooser::advancedButtonNamesTheOptions()
{
    QFETCH(bool, noFollow);
    QFETCH(QString, script);
    QFETCH(QString, text);
    LinkFixture f;
    EntityLink link = urlLink(QStringLiteral("https://example.com"));
    link.setNoFollow(noFollow);
    link.actionJs().setScript(script);
    LinkWidget chooser(nullptr, 91, 1);
    chooser.setLink(&link);
    QCOMPARE(chooser.advancedButton()->text(), text);
}

// Typing a"b leaves ab in the field, so the quote is dropped while the letters around it stay. The
// stored script is checked as well, after accept() has written the field to the link.
void TestLinkChooser::aDoubleQuoteCannotBeTypedInTheScript()
{
    LinkFixture f;
    EntityLink link;
    AdvancedLinkDialog dialog(nullptr, &link);
    QCOMPARE(dialog.size(), QSize(319, 201));
    QCOMPARE(dialog.scriptEdit()->objectName(), QStringLiteral("edit_script"));
    QTest::keyClicks(dialog.scriptEdit(), QStringLiteral("a\"b"));
    QCOMPARE(dialog.scriptEdit()->text(), QStringLiteral("ab"));
    dialog.accept();
    QCOMPARE(link.actionJs().script(), QStringLiteral("ab"));
}

void TestLinkChooser::cancelledAdvancedSettingsChangeNothing()
{
    LinkFixture f;
    EntityLink link = urlLink(QStringLiteral("https://example.com"));
    link.actionJs().setScript(QStringLiteral("before()"));
    // The whole serialised link is compared, so a change to some other stored property would be
    // noticed too, not only one to the script or the no-follow flag.
    const QString before = link.toString();
    AdvancedLinkDialog dialog(nullptr, &link);
    typeInto(dialog.scriptEdit(), QStringLiteral("after()"));
    dialog.noFollowBox()->click();
    dialog.reject();
    QCOMPARE(link.toString(), before);
}

// Changes the advanced options first and the URL second within one dialog session. Saving the URL
// must not put back the script and flag the link had when the dialog opened.
void TestLinkChooser::scriptThenUrlKeepsBoth()
{
    LinkFixture f;
    EntityLink link = urlLink(QStringLiteral("https://example.com"));
    // Registered before exec(), which returns only once the dialog is closed. The handler
    // therefore has to finish with accept() or reject().
    onNextModalDialog<LinkDialog>([](LinkDialog *dialog) {
        LinkWidget *chooser = dialog->linkWidget();
        // The second handler is nested because the advanced dialog opens while the link dialog is
        // still running. It must be in place before the click on the button, which blocks until
        // the inner dialog ends.
        onNextModalDialog<AdvancedLinkDialog>([](AdvancedLinkDialog *advanced) {
            // The blanks at both ends are typed on purpose: the link must end up with track('x')
            // without them.
            QTest::keyClicks(advanced->scriptEdit(), QStringLiteral("  track('x')  "));
            advanced->noFollowBox()->click();
            advanced->accept();
        });
        chooser->advancedButton()->click();
        QCOMPARE(chooser->advancedButton()->text(), QStringLiteral("Advanced (no-follow + JS)"));
        typeInto(currentEditorOf<WWW_Widget>(*chooser)->urlEdit(), QStringLiteral("https://other.example"));
        dialog->accept();
    });
    LinkDialog dialog(nullptr, &link, 91);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(link.type(), int(LINK_URL));
    // The static cast relies on the type check just above, which ends the test if the link is of
    // another kind.
    QCOMPARE(static_cast<const EntityUrl_www *>(link.linkTargetConst())->url(),
             QStringLiteral("https://other.example"));
    QCOMPARE(link.actionJs().script(), QStringLiteral("track('x')"));
    QVERIFY(link.noFollow());
}

// Both the kind and the address are changed before reject(), so the dialog has a new target to
// throw away. The original URL link must come back unchanged as a whole.
void TestLinkChooser::cancelledLinkDialogLeavesTheLink()
{
    LinkFixture f;
    EntityLink link = urlLink(QStringLiteral("https://example.com"));
    const QString before = link.toString();
    onNextModalDialog<LinkDialog>([](LinkDialog *dialog) {
        chooseComboEntry(dialog->linkWidget()->kindCombo(), int(LINK_MAIL));
        typeInto(currentEditorOf<MailWidget>(*dialog->linkWidget())->addressEdit(),
                 QStringLiteral("a@b.example"));
        dialog->reject();
    });
    LinkDialog dialog(nullptr, &link, 91);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Title link dialog"));
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(link.toString(), before);
}

// Opens and accepts the dialog without an edit, so loading and saving must cancel out exactly. The
// {{lang}} placeholder is part of the address to show that it is neither encoded nor replaced on
// the way.
void TestLinkChooser::acceptedLinkDialogKeepsAnUntouchedUrl()
{
    LinkFixture f;
    EntityLink link = urlLink(QStringLiteral("https://example.com/{{lang}}/"));
    const QString before = link.toString();
    onNextModalDialog<LinkDialog>([](LinkDialog *dialog) {
        QCOMPARE(dialog->linkWidget()->kindCombo()->currentText(), QStringLiteral("Go to a URL"));
        dialog->accept();
    });
    LinkDialog dialog(nullptr, &link, 91);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(link.toString(), before);
}

// Each row carries a function instead of a finished link, so the link is built inside the test,
// after the project of that row exists. In each case the kind is absent from the normal choice,
// for a different reason.
void TestLinkChooser::unofferedKindIsKept_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<int>("mask");
    QTest::addColumn<LinkMaker>("makeLink");
    QTest::addColumn<QString>("entry");
    QTest::newRow("an anchor link of a button") << true << 219 << LinkMaker([] {
        auto *anchor = new EntityRefAnchor;
        anchor->setAnchorUid(QStringLiteral("0123456789abcdef0123456789abcdef"));
        return linkTo(LINK_ANCHOR, anchor);
    }) << "Go to a anchor of current page";
    // Here the mask does include the language kind, as the image rows of offeredKinds show; it is
    // the site with one language that withdraws the offer.
    QTest::newRow("a change-language link on a site of one language") << false << 763 << LinkMaker([] {
        auto *lang = new EntitySwitchLang;
        lang->setLang(QStringLiteral("en"));
        return linkTo(LINK_SWITCH_LANG, lang);
    }) << "Change current language";
    // 27 is 16+8+2+1, which is 91 without 64, and the file kind that 91 offers is gone with it.
    QTest::newRow("a file link of a smart text") << true << 27 << LinkMaker([] {
        auto *file = new EntityLinkFile;
        file->file().setUuidRes(QStringLiteral("file-uid"));
        file->setForceDownload(false);
        return linkTo(LINK_FILE, file);
    }) << "Download a file";
    QTest::newRow("a kind of a later version with its target") << true << 763 << LinkMaker([] {
        EntityLink link;
        // Turns a normal URL link into one whose type and target class are both unknown. The
        // replacements depend on the exact serialised text. If that format changed, they would
        // find nothing and the entry would read as a URL instead of the bare number 4096.
        const QString xml =
            urlLink(QStringLiteral("https://example.com"))
                .toString()
                .replace(QStringLiteral("class=\"EntityUrl_www\""), QStringLiteral("class=\"Later\""))
                .replace(QStringLiteral("<type>8</type>"), QStringLiteral("<type>4096</type>"));
        link.fromString(xml);
        return link;
    }) << "4096";
}

// A kind that is not offered appears as a disabled entry: the user sees what the link is but
// cannot choose it anew. The text is compared first, which also ensures that the current index is
// a real row before its enabled flag is read.
void TestLinkChooser::unofferedKindIsKept()
{
    QFETCH(bool, multilingual);
    QFETCH(int, mask);
    QFETCH(LinkMaker, makeLink);
    QFETCH(QString, entry);
    LinkFixture f(multilingual);
    EntityLink link = makeLink();
    const QString before = link.toString();
    LinkWidget chooser(nullptr, mask, 3);
    chooser.setLink(&link);
    QComboBox *combo = chooser.kindCombo();
    QCOMPARE(combo->currentText(), entry);
    QVERIFY(!isEntryEnabled(combo, combo->currentIndex()));

    // The click makes the chooser write to the link while the unoffered kind is shown. Once the
    // flag is taken back by hand, the rest of the link must equal its earlier text, so the target
    // was neither dropped nor rebuilt with losses.
    chooser.animateClickBox()->click();
    QVERIFY(link.isAnimateClick());
    link.setAnimateClick(false);
    QCOMPARE(link.toString(), before);
}

// The opposite of unofferedKindIsKept: once the user chooses an offered kind, the old target gives
// way to one of the new class, and the extra entry leaves the list so that there is no way back to
// it.
void TestLinkChooser::anOfferedKindReplacesAnUnofferedOne()
{
    LinkFixture f;
    auto *anchor = new EntityRefAnchor;
    anchor->setAnchorUid(QStringLiteral("top"));
    EntityLink link = linkTo(LINK_ANCHOR, anchor);
    LinkWidget chooser(nullptr, 219, 3);
    chooser.setLink(&link);
    chooseComboEntry(chooser.kindCombo(), int(LINK_URL));
    QCOMPARE(link.type(), int(LINK_URL));
    QVERIFY(dynamic_cast<const EntityUrl_www *>(link.linkTargetConst()));
    QCOMPARE(chooser.kindCombo()->findText(QStringLiteral("Go to a anchor of current page")), -1);
    // Typing comes after the switch to prove that the new editor is connected to the new target,
    // not merely that the target was created.
    typeInto(currentEditorOf<WWW_Widget>(chooser)->urlEdit(), QStringLiteral("https://example.com"));
    QCOMPARE(static_cast<const EntityUrl_www *>(link.linkTargetConst())->url(),
             QStringLiteral("https://example.com"));
}

// The device is the data of the entry to choose in the device list: 0 for mail, 1 for phone, 2 for
// text message. A colourKind of -1 means that the status keeps the normal text colour; other
// values are passed to ColorUtils::bootstrapColorText.
void TestLinkChooser::mailEntries_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("colourKind");
    QTest::newRow("an e-mail address") << 0 << "a@b.example"
                                       << "Valid email !" << 1;
    QTest::newRow("an e-mail address without host") << 0 << "a@"
                                                    << "Mail is not valid !" << 3;
    // The status treats three blanks like an empty field, but the link still stores the three
    // blanks, since the test compares the stored text with the typed one.
    QTest::newRow("blanks count as nothing") << 0 << "   "
                                             << "Type email" << -1;
    QTest::newRow("a phone without number") << 1 << ""
                                            << "Type phone number" << -1;
    QTest::newRow("a phone number with blanks") << 1 << "+33 5 00 00 00 00"
                                                << "Valid email !" << 1;
    // The text abc would be no mail address, yet it passes as a text-message number. The positive
    // status is worded the same for the three devices.
    QTest::newRow("any text as a text-message number") << 2 << "abc"
                                                       << "Valid email !" << 1;
}

void TestLinkChooser::mailEntries()
{
    QFETCH(int, device);
    QFETCH(QString, text);
    QFETCH(QString, status);
    QFETCH(int, colourKind);
    LinkFixture f;
    EntityLink link;
    LinkWidget chooser(nullptr, 91, 1);
    chooser.setLink(&link);
    chooseComboEntry(chooser.kindCombo(), int(LINK_MAIL));
    auto *editor = currentEditorOf<MailWidget>(chooser);
    QVERIFY(editor);
    // The device is chosen before the text is typed, so the status is worked out under the rules
    // of the device in question.
    chooseComboEntry(editor->deviceCombo(), device);
    typeInto(editor->addressEdit(), text);
    QCOMPARE(editor->statusLabel()->text(), status);
    // Without a verdict the label must look like ordinary text, so it is compared with the
    // editor's own colour instead of a fixed one that would depend on the platform's palette.
    if (colourKind >= 0)
        QCOMPARE(textColour(editor->statusLabel()), ColorUtils::bootstrapColorText(colourKind));
    else
        QCOMPARE(textColour(editor->statusLabel()), textColour(editor));
    const auto *stored = dynamic_cast<const EntityLinkMail *>(link.linkTargetConst());
    QVERIFY(stored);
    // The text is stored as typed whatever the status says, for example a@ along with its message
    // that the mail is not valid. The status label informs the user and does not hold back the
    // save.
    QCOMPARE(stored->mail(), text);
    QCOMPARE(stored->deviceType(), device);
}

// The rows differ mainly in the scheme: https, mailto, ftp and sms get the positive status, while
// a missing scheme, javascript, vbscript, data and file do not.
void TestLinkChooser::urlEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::newRow("no scheme") << "www.example.com"
                               << "Url is not valid !";
    QTest::newRow("a language placeholder") << "https://example.com/{{lang}}/"
                                            << "Valid Url !";
    QTest::newRow("a mail address") << "mailto:team@example.com"
                                    << "Valid Url !";
    QTest::newRow("a script") << "javascript:alert(1)"
                              << "Url is not valid !";
    // The leading blank and the capitals must not change the verdict given to the plain spelling
    // in the row before.
    QTest::newRow("a script behind a blank, in capitals") << " JavaScript:x"
                                                          << "Url is not valid !";
    QTest::newRow("a VBScript") << "vbscript:msgbox(1)"
                                << "Url is not valid !";
    QTest::newRow("inline data") << "data:text/html,<b>x</b>"
                                 << "Url is not valid !";
    QTest::newRow("a local file") << "file:///etc/passwd"
                                  << "Url is not valid !";
    QTest::newRow("a file transfer address") << "ftp://files.example.com/plan.pdf"
                                             << "Valid Url !";
    QTest::newRow("a text-message number") << "sms:+33500000000"
                                           << "Valid Url !";
    // An empty field gets the prompt and not an error. typeInto only presses Delete here, as there
    // is nothing to type.
    QTest::newRow("nothing") << ""
                             << "Type internet Url";
}

void TestLinkChooser::urlEntries()
{
    QFETCH(QString, text);
    QFETCH(QString, status);
    LinkFixture f;
    EntityLink link;
    LinkWidget chooser(nullptr, 91, 1);
    chooser.setLink(&link);
    chooseComboEntry(chooser.kindCombo(), int(LINK_URL));
    auto *editor = currentEditorOf<WWW_Widget>(chooser);
    QVERIFY(editor);
    typeInto(editor->urlEdit(), text);
    QCOMPARE(editor->statusLabel()->text(), status);
    const auto *stored = dynamic_cast<const EntityUrl_www *>(link.linkTargetConst());
    QVERIFY(stored);
    // The typed text reaches the link in each row, including those with a negative status, and
    // keeps its leading blank and its capitals.
    QCOMPARE(stored->url(), text);
}

// A bare EntityUrl_www opens a new window by default, but a link made in the chooser must not
// until the user ticks the box. The editor's unticked box therefore has to win over the default of
// the class.
void TestLinkChooser::newWindowDefault()
{
    LinkFixture f;
    QVERIFY(EntityUrl_www().openNewWindow());
    EntityLink link;
    LinkWidget chooser(nullptr, 91, 1);
    chooser.setLink(&link);
    chooseComboEntry(chooser.kindCombo(), int(LINK_URL));
    typeInto(currentEditorOf<WWW_Widget>(chooser)->urlEdit(), QStringLiteral("https://example.com"));
    QVERIFY(!static_cast<const EntityUrl_www *>(link.linkTargetConst())->openNewWindow());
    currentEditorOf<WWW_Widget>(chooser)->newWindowBox()->click();
    // The target is fetched from the link again after each step. A pointer kept from before would
    // dangle if a save replaced the target object.
    QVERIFY(static_cast<const EntityUrl_www *>(link.linkTargetConst())->openNewWindow());
}

// The uid is only captured inside the handler and compared afterwards, once click() has returned,
// so that a failed comparison ends the test itself and not just the lambda. Cancelling must leave
// the link as it was.
void TestLinkChooser::pageChooserPreselectsTheLinkedPage()
{
    LinkFixture f;
    EntityLink link = pageLink(f.contact->uid());
    const QString before = link.toString();
    LinkWidget chooser(nullptr, 91, 1);
    chooser.setLink(&link);
    QString preselected;
    onNextModalDialog<PageSelectorDialog>([&preselected](PageSelectorDialog *dialog) {
        preselected = dialog->tree()->currentPageUid();
        dialog->reject();
    });
    currentEditorOf<PageWidget>(chooser)->pageButton()->click();
    QCOMPARE(preselected, f.contact->uid());
    QCOMPARE(link.toString(), before);
}

void TestLinkChooser::doubleClickInThePageChooser_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a page is chosen") << "Team" << true;
    // Help is the folder that contains the linked page Contact, and still the double click on it
    // must not count as choosing that page or another.
    QTest::newRow("a folder ends the choice without page") << "Help" << false;
}

void TestLinkChooser::doubleClickInThePageChooser()
{
    QFETCH(QString, item);
    QFETCH(bool, accepted);
    LinkFixture f;
    EntityLink link = pageLink(f.contact->uid());
    LinkWidget chooser(nullptr, 91, 1);
    chooser.setLink(&link);
    // The spy is created after setLink, so a signal sent while loading would not be counted. One
    // choice must give exactly one signal, and a choice without a page none.
    QSignalSpy modified(&chooser, &LinkWidget::modified);
    // The handler neither accepts nor rejects, because closing the dialog is the double click's
    // own job. The click on the page button below returns only when that has happened.
    onNextModalDialog<PageSelectorDialog>([&item](PageSelectorDialog *dialog) {
        QTreeWidgetItem *target = treeItem(dialog->tree(), item);
        QVERIFY(target);
        doubleClickItem(dialog->tree(), target);
    });
    currentEditorOf<PageWidget>(chooser)->pageButton()->click();
    const auto *stored = static_cast<const EntityRefPage *>(link.linkTargetConst());
    QCOMPARE(stored->pageUid(), accepted ? f.team->uid() : f.contact->uid());
    QCOMPARE(modified.count(), accepted ? 1 : 0);
}

void TestLinkChooser::okOnAFolderLeavesTheLink()
{
    LinkFixture f;
    EntityLink link = pageLink(f.contact->uid());
    const QString before = link.toString();
    LinkWidget chooser(nullptr, 91, 1);
    chooser.setLink(&link);
    // -1 is neither Accepted (1) nor Rejected (0), so the check below also fails if the finished
    // signal does not arrive.
    int result = -1;
    onNextModalDialog<PageSelectorDialog>([&result](PageSelectorDialog *dialog) {
        dialog->tree()->setCurrentItem(treeItem(dialog->tree(), QStringLiteral("About")));
        // Connected before accept(), which emits the signal. With a folder as the current item,
        // accept() has to end as Rejected, and the chooser then leaves the link alone.
        connect(dialog, &QDialog::finished, [&result](int code) { result = code; });
        dialog->accept();
    });
    currentEditorOf<PageWidget>(chooser)->pageButton()->click();
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(link.toString(), before);
}

// The prepared answer is Yes, so a question about deleting would be confirmed. The test wants no
// question at all: the Delete key does nothing in this dialog, and the page is still found in the
// project.
void TestLinkChooser::pageChooserDeletesNothing()
{
    LinkFixture f;
    ScriptedMessageBoxes boxes(QMessageBox::Yes);
    PageSelectorDialog dialog;
    dialog.selectPage(f.team->uid());
    QTest::keyClick(dialog.tree(), Qt::Key_Delete);
    QVERIFY(f.fixture.project->findBasePage(f.team->uid()));
    QVERIFY(boxes.requests.isEmpty());
}

// The linked anchor belongs to Team, so it has no meaning on Contact. Choosing Contact must
// rebuild the anchor list without it, fall back to the entry ---, and store an empty anchor uid
// with the new page.
void TestLinkChooser::anotherPageStartsWithoutAnchor()
{
    LinkFixture f;
    EntityLink link = pageLink(f.team->uid(), f.anchor->getUID());
    LinkWidget chooser(nullptr, 91, 1);
    chooser.setLink(&link);
    auto *editor = currentEditorOf<PageWidget>(chooser);
    QCOMPARE(editor->anchorCombo()->currentText(), QStringLiteral("Nos Équipes"));
    onNextModalDialog<PageSelectorDialog>([&f](PageSelectorDialog *dialog) {
        dialog->selectPage(f.contact->uid());
        dialog->accept();
    });
    editor->pageButton()->click();
    QCOMPARE(editor->anchorCombo()->currentText(), QStringLiteral("---"));
    QCOMPARE(entriesOf(editor->anchorCombo()), (QStringList{"---", "Top of the page"}));
    const auto *stored = static_cast<const EntityRefPage *>(link.linkTargetConst());
    QCOMPARE(stored->pageUid(), f.contact->uid());
    QCOMPARE(stored->anchorUid(), QString());
}

// The words team, contact and anchor stand for uids that exist only once the fixture is built, and
// the test replaces them. Other values are used as they are, which gives links to things the
// project does not have.
void TestLinkChooser::pageEditorStates_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("anchors");
    QTest::addColumn<QString>("shownAnchor");
    QTest::addColumn<bool>("panelShown");
    QTest::newRow("a page and its anchor")
        << "team"
        << "anchor"
        << "Team" << QStringList{"---", "Top of the page", "Nos Équipes"} << "Nos Équipes" << true;
    // The page exists but the anchor does not: the list still offers the page's real anchor, while
    // the choice falls back to the entry ---.
    QTest::newRow("a deleted anchor")
        << "team"
        << "0123456789abcdef0123456789abcdef"
        << "Team" << QStringList{"---", "Top of the page", "Nos Équipes"} << "---" << true;
    QTest::newRow("the top of a page")
        << "contact"
        << "top"
        << "Contact" << QStringList{"---", "Top of the page"} << "Top of the page" << true;
    QTest::newRow("a deleted page") << "0123456789abcdef0123456789abcdef"
                                    << ""
                                    << "???" << QStringList{"---", "Top of the page"} << "---" << true;
    QTest::newRow("no page") << ""
                             << ""
                             << "No page selected !" << QStringList{"---", "Top of the page"} << "---"
                             << false;
}

void TestLinkChooser::pageEditorStates()
{
    QFETCH(QString, page);
    QFETCH(QString, anchor);
    QFETCH(QString, label);
    QFETCH(QStringList, anchors);
    QFETCH(QString, shownAnchor);
    QFETCH(bool, panelShown);
    LinkFixture f;
    const QString pageUid = page == QLatin1String("team")      ? f.team->uid()
                            : page == QLatin1String("contact") ? f.contact->uid()
                                                               : page;
    const QString anchorUid = anchor == QLatin1String("anchor") ? f.anchor->getUID() : anchor;
    EntityLink link = pageLink(pageUid, anchorUid);
    LinkWidget chooser(nullptr, 91, 1);
    chooser.setLink(&link);
    auto *editor = currentEditorOf<PageWidget>(chooser);
    QVERIFY(editor);
    QCOMPARE(editor->pageLabel()->text(), label);
    QCOMPARE(entriesOf(editor->anchorCombo()), anchors);
    QCOMPARE(editor->anchorCombo()->currentText(), shownAnchor);
    // isHidden() is used because the chooser has not been shown on screen, where isVisible() would
    // be false for each child whatever the editor decided.
    QCOMPARE(!editor->optionsPanel()->isHidden(), panelShown);

    // Storing writes what the editor shows: a deleted anchor becomes none.
    editor->newWindowBox()->click();
    const auto *stored = static_cast<const EntityRefPage *>(link.linkTargetConst());
    // The page uid must survive the save even if the page is gone, so a link to a deleted page is
    // not silently emptied.
    QCOMPARE(stored->pageUid(), pageUid);
    QCOMPARE(stored->anchorUid(), editor->anchorCombo()->currentData().toString());
    // Only the entry --- stands for an empty uid. The row for the top of a page must store
    // something, and a deleted anchor ends up empty here although the link was loaded with a uid.
    QCOMPARE(stored->anchorUid().isEmpty(), shownAnchor == QLatin1String("---"));
}

// On an image, "Open image in lightbox" with nothing chosen yet.
void TestLinkChooser::aNewLightboxLinkStoresTheDefaults()
{
    LinkFixture f;
    EntityLink link;
    LinkWidget chooser(nullptr, 763, 1);
    chooser.setLink(&link);
    // Choosing the kind is enough to store a target with its defaults; no control of the editor
    // has been touched yet.
    chooseComboEntry(chooser.kindCombo(), int(LINK_LIGHTBOX));
    const auto *stored = dynamic_cast<const EntityLinkLightBox *>(link.linkTargetConst());
    QVERIFY(stored);
    QCOMPARE(stored->settings().sizeMax(), -1);
    QCOMPARE(stored->settings().groupIndex(), -1);
    QCOMPARE(stored->settings().imageIndex(), 0);
    auto *editor = currentEditorOf<LightboxWidget>(chooser);
    QVERIFY(editor);
    // The stored size of -1 is shown as the default size entry. The group of -1 means no group,
    // and the index box is then disabled, as an index has a use only within a group.
    QCOMPARE(editor->settingsWidget()->sizeCombo()->currentText(), QStringLiteral("Default size (2000px)"));
    QCOMPARE(editor->settingsWidget()->sizeCombo()->itemText(3), QStringLiteral("300 x 300"));
    QVERIFY(!editor->settingsWidget()->indexBox()->isEnabled());
}

// A lightbox link loaded with size, group and index, then one choice made.
void TestLinkChooser::lightboxSettingsAsLoadedAndSaved_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("group");
    // "index N" types the index; "group D" chooses the group entry of data D.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("indexEnabled");
    // The three numbers are size, group and index, in that order. The index is loaded as 5 in each
    // row.
    QTest::addColumn<QList<int>>("stored");
    // Loaded as 777, 1, 5. The size list shows no entry, the index is set to 7, and the save gives
    // 0, 1, 7.
    QTest::newRow("a size not in the list shows no entry and saves 0")
        << 777 << 1 << "index 7" << true << QList<int>{0, 1, 7};
    // Loaded as 300, 1, 5 and then set to no group. The index box is disabled but its value is
    // still saved, giving 300, -1, 5, so the number is not lost if a group is chosen again.
    QTest::newRow("no group disables the index and keeps it")
        << 300 << 1 << "group -1" << false << QList<int>{300, -1, 5};
    QTest::newRow("a group enables the index") << 300 << -1 << "group 2" << true << QList<int>{300, 2, 5};
}

void TestLinkChooser::lightboxSettingsAsLoadedAndSaved()
{
    QFETCH(int, size);
    QFETCH(int, group);
    QFETCH(QString, choice);
    QFETCH(bool, indexEnabled);
    QFETCH(QList<int>, stored);
    LinkFixture f;
    auto *target = new EntityLinkLightBox;
    target->settings().setSizeMax(size);
    target->settings().setGroupIndex(group);
    target->settings().setImageIndex(5);
    EntityLink link = linkTo(LINK_LIGHTBOX, target);
    LinkWidget chooser(nullptr, 763, 1);
    chooser.setLink(&link);
    auto *editor = currentEditorOf<LightboxWidget>(chooser);
    QVERIFY(editor);
    LightBoxSettingsWidget *settings = editor->settingsWidget();
    // Compares two truth values: the size list may be without a current entry only in the row with
    // 777, and must have one in the others.
    QCOMPARE(settings->sizeCombo()->currentIndex() < 0, size == 777);
    QCOMPARE(settings->indexBox()->value(), 5);

    // Both prefixes are six characters long, so mid(6) leaves the number: "index 7" gives 7 and
    // "group -1" gives -1. The latter is the data of an entry, not a row.
    if (choice.startsWith(QLatin1String("index ")))
        settings->indexBox()->setValue(choice.mid(6).toInt());
    else
        chooseComboEntry(settings->groupCombo(), choice.mid(6).toInt());

    QCOMPARE(settings->indexBox()->isEnabled(), indexEnabled);
    const auto *saved = dynamic_cast<const EntityLinkLightBox *>(link.linkTargetConst());
    QVERIFY(saved);
    // The outer parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    QCOMPARE((QList<int>{saved->settings().sizeMax(), saved->settings().groupIndex(),
                         saved->settings().imageIndex()}),
             stored);
}

// As with a lightbox, choosing the kind stores a target straight away, here with an empty file
// uid. A later click on the box must reach the link although no file has been chosen.
void TestLinkChooser::aFileLinkWithoutFileStoresNone()
{
    LinkFixture f;
    EntityLink link;
    LinkWidget chooser(nullptr, 91, 1);
    chooser.setLink(&link);
    chooseComboEntry(chooser.kindCombo(), int(LINK_FILE));
    auto *editor = currentEditorOf<FileDownloadWidget>(chooser);
    QVERIFY(editor);
    QVERIFY(!editor->forceDownloadBox()->isChecked());
    const auto *stored = dynamic_cast<const EntityLinkFile *>(link.linkTargetConst());
    QVERIFY(stored);
    QVERIFY(stored->file().uuidRes().isEmpty());
    QVERIFY(!stored->forceDownload());
    editor->forceDownloadBox()->click();
    QVERIFY(static_cast<const EntityLinkFile *>(link.linkTargetConst())->forceDownload());
}

void TestLinkChooser::aFileLinkShowsItsFile()
{
    LinkFixture f;
    auto *target = new EntityLinkFile;
    // No such file is added to the project here. The uid must nevertheless come through the save
    // that the click on the box triggers, while the flag turns from true to false.
    target->file().setUuidRes(QStringLiteral("file-uid"));
    target->setForceDownload(true);
    EntityLink link = linkTo(LINK_FILE, target);
    LinkWidget chooser(nullptr, 91, 1);
    chooser.setLink(&link);
    auto *editor = currentEditorOf<FileDownloadWidget>(chooser);
    QVERIFY(editor);
    QVERIFY(editor->forceDownloadBox()->isChecked());
    editor->forceDownloadBox()->click();
    const auto *stored = dynamic_cast<const EntityLinkFile *>(link.linkTargetConst());
    QVERIFY(stored);
    QCOMPARE(stored->file().uuidRes(), QStringLiteral("file-uid"));
    QVERIFY(!stored->forceDownload());
}

// A classic button's change-language link.
void TestLinkChooser::languageChoices_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("shown");
    // The first code is empty and belongs to the entry that asks for a choice, so fr is row 1 and
    // en is row 2.
    QTest::newRow("a language of the site") << true << "en" << QStringList{"", "fr", "en"} << 2;
    QTest::newRow("a language the site no longer has shows none")
        << true << "de" << QStringList{"", "fr", "en"} << -1;
    // The list is wholly empty here, without even the entry that asks for a choice, so the current
    // index is -1.
    QTest::newRow("a site of one language offers none") << false << "en" << QStringList() << -1;
}

// Works on the editor directly, without a chooser around it, so the test itself has to call
// loadLink and saveLink in that order.
void TestLinkChooser::languageChoices()
{
    QFETCH(bool, multilingual);
    QFETCH(QString, loaded);
    QFETCH(QStringList, codes);
    QFETCH(int, shown);
    LinkFixture f(multilingual);
    auto *target = new EntitySwitchLang;
    target->setLang(loaded);
    EntityLink link = linkTo(LINK_SWITCH_LANG, target);
    auto *editor = new SwitchLangWidget();
    // Deletes the editor at the end of the test, or earlier if a check fails. It is declared after
    // the fixture and the link and so is destroyed before them.
    std::unique_ptr<SwitchLangWidget> owner(editor);
    editor->loadLink(&link);
    QStringList found;
    for (int i = 0; i < editor->languageCombo()->count(); ++i)
        found << editor->languageCombo()->itemData(i).toString();
    QCOMPARE(found, codes);
    if (multilingual)
        QCOMPARE(editor->languageCombo()->itemText(0), QStringLiteral("Choose a switch lang"));
    QCOMPARE(editor->languageCombo()->currentIndex(), shown);
    // Saving without a choice keeps the language shown, else none.
    editor->saveLink(&link);
    // With no current entry the saved language is empty: the link loaded with de on a site of fr
    // and en loses it on save, while en at row 2 is kept.
    QCOMPARE(static_cast<const EntitySwitchLang *>(link.linkTargetConst())->lang(),
             shown < 0 ? QString() : loaded);
    if (multilingual) {
        // Row 0 exists only on a multilingual site. Choosing it must clear a language that was
        // stored before, as its data is the empty code.
        editor->languageCombo()->setCurrentIndex(0);
        editor->saveLink(&link);
        QCOMPARE(static_cast<const EntitySwitchLang *>(link.linkTargetConst())->lang(), QString());
    }
}

// A language whose key is not its ISO code is named by the ISO code: the key
// "br" (Breton as a code) of a Brazilian Portuguese site reads Portuguese.
void TestLinkChooser::languagesAreNamedByTheirIsoCode()
{
    LinkFixture f;
    ProjectLangSettingsEntry brazil(QStringLiteral("br"));
    brazil.setIsoCode(QStringLiteral("pt_BR"));
    // The language is added before the editor loads the link, so that the list can include it. The
    // check matters because a refused entry would make the search below fail for another reason.
    QVERIFY(f.fixture.project->langSettings().addEntry(brazil));
    EntityLink link = linkTo(LINK_SWITCH_LANG, new EntitySwitchLang);
    SwitchLangWidget editor;
    editor.loadLink(&link);
    // The search goes by the key br, which stays the data of the entry even though its name is
    // taken from the ISO code. Row 0 is the entry that asks for a choice and -1 means not found,
    // hence the test for more than 0.
    const int row = editor.languageCombo()->findData(QStringLiteral("br"));
    QVERIFY(row > 0);
    QVERIFY2(editor.languageCombo()->itemText(row).startsWith(QLatin1String("Portuguese")),
             qPrintable(editor.languageCombo()->itemText(row)));
}

// The test class with its Q_OBJECT macro is defined in a source file and not in a header, so the
// generated moc code has to be included below, after the class definition.
EDITOR_TEST_MAIN(TestLinkChooser)
#include "tst_linkchooser.moc"
