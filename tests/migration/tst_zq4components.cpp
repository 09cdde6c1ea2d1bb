/*
 * Migrates one old site at the start, loads the new project from disk, and lets the tests compare
 * its components with what the old pages said. The tests share that one project and find a
 * component by page name and by its index on the page, so the indexes and expected numbers are
 * tied to the fixture. Where a value is expected to stay at its default, the comparison is with a
 * newly made component instead of a fixed number. The test that keeps formatting needs a second
 * migration, which it runs once and holds for its later rows. Links of every kind go through
 * targetValue, which turns a target into one comparable text.
 */
#include "AppTestMain.h"
#include "ComponentItems/Audio/DataItemAudio.h"
#include "ComponentItems/Button/AutoButtonColors.h"
#include "ComponentItems/Button/DataItemButtonV2.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "ComponentItems/Forms/DataItemFormV2_InputSelect.h"
#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ComponentItems/HtmlCode/DataItemHtml.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "ComponentItems/Menu/DataItemMenu.h"
#include "ComponentItems/SlideShow/DataItemSlideShow.h"
#include "ComponentItems/Video/DataItemVideo.h"
#include "DatasMultiPart/PageData.h"
#include "FileUtils.h"
#include "LinkModel/EntityLinkFile.h"
#include "LinkModel/EntityLinkLightBox.h"
#include "LinkModel/EntityLinkMail.h"
#include "LinkModel/EntityRefPage.h"
#include "LinkModel/EntitySwitchLang.h"
#include "LinkModel/EntityUrl_www.h"
#include "MIGRATION_PROJETCS/ZQ4/InfoMigrationZq4WorkerDialog.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4Worker.h"
#include "Project/Page.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SmtTextTranslatableItem.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

// The components of old ZQ4 pages, migrated by the real job from the
// hand-made site of tests/data/zq4/components (a page per kind), then read
// back from the new project's files.
class TestZq4Components : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    // Holds the copied site and the output of both migrations. The two projects are declared after
    // it, so they are destroyed before the folder is removed.
    QTemporaryDir mDir;
    std::unique_ptr<Project> mProject;
    // Migrated keeping the formatting, on first use.
    std::unique_ptr<Project> mKept;
    // The warnings of the first migration only, kept for the test that counts them.
    QStringList mWarnings;

    QString site() const { return mDir.path() + "/Site/"; }

    QVariantMap migrate(const QString &destination, bool keepFormatting)
    {
        // Both migrations read the same site; only the destination and the formatting flag differ.
        // The job writes success, error_message and warnings into the map, so the map has to be
        // returned to the caller.
        InfoMigrationZq4WorkerDialog infos;
        infos.sourceFolder = site();
        infos.destinationFolder = destination;
        infos.keepFormatting = keepFormatting;
        QVariantMap map{{QStringLiteral("infos"), QVariant::fromValue(infos)}};
        migrationZq4Worker(map);
        return map;
    }
    static PageData *pageNamed(Project &project, const QString &name)
    {
        // Pages are looked up by name because their uids are not known to the tests beforehand. A
        // page whose data is of another class is passed over, the first match wins, and an unknown
        // name gives null.
        for (Page *page : project.pages()) {
            auto *data = dynamic_cast<PageData *>(page->pageData());
            if (data && data->properties().customPageName() == name)
                return data;
        }
        return nullptr;
    }
    QString pageUid(const QString &name) const
    {
        // Gives the uid that a migrated link to this page should carry. It looks in the first
        // project only, so it must not be compared with links from the one that kept its
        // formatting.
        PageData *page = pageNamed(*mProject, name);
        return page ? page->getUID() : QString();
    }
    template<class T> T *item(const QString &pageName, int index)
    {
        // Null stands for three cases: no such page, an index past the last component, or a
        // component of another class. A test therefore checks the pointer before using it, which
        // also checks the class. The index must not be negative.
        PageData *page = pageNamed(*mProject, pageName);
        if (!page || index >= page->items().size())
            return nullptr;
        return dynamic_cast<T *>(page->items().at(index));
    }
    ScreenKey lg() const
    {
        // The key of the project's first work screen, with the false flag, so that looking up a
        // record does not create one. value(0) gives a default screen for an empty list, which
        // initTestCase rules out.
        return ScreenKey(mProject->projectData().respScreenSettings().workScreens().value(0), false);
    }
    // Whether the uid is a resource of the new project's index.
    bool isResource(const QString &uid) const
    {
        // The uid is searched for in the text of the index file. An empty uid has to be turned
        // down first, since an empty text is found in any content.
        return !uid.isEmpty() &&
               fileContent(mProject->resourcesHandler()->resourcesXmlPath()).contains(uid.toUtf8());
    }
    // The link's target as one text: the page name, address, language,
    // mail, or "imported" for a file of the project.
    QString targetValue(EntityLink &link, bool *newWindow) const;
    static QString html(DataItemSmartText *text, const QString &lang)
    {
        // Reads the first block only; tests for which that matters check blockCount() beforehand.
        return text->textContainer().block(0).getForceLangDatas(lang).html();
    }

private slots:
    void initTestCase();
    void warnsOnlyOfWhatIsLeftOut();
    void geometry_data();
    void geometry();
    void hiddenLanguages();
    void contactFormComponents_data();
    void contactFormComponents();
    void contactFormColumn_data();
    void contactFormColumn();
    void contactFormLabels_data();
    void contactFormLabels();
    void contactFormInputs();
    void stretchedImage();
    void image_data();
    void image();
    void colorZone();
    void htmlSoundVideo();
    void richText_data();
    void richText();
    void richTextLanguagesAndStyle();
    void richTextKeepingFormatting_data();
    void richTextKeepingFormatting();
    void textLinks_data();
    void textLinks();
    void structuredLinks_data();
    void structuredLinks();
    void buttons();
    void menuColours();
    void menuLabels();
    void deepMenu();
    void albums();
};

void TestZq4Components::initTestCase()
{
    QVERIFY(mDir.isValid());
    // The site is copied first, so the job works on files in the temporary folder and not on the
    // test data.
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/zq4/components/Site"), site()));
    const QVariantMap result = migrate(mDir.path() + "/New/", false);
    // On failure the job's own error message is printed, since the flag alone would not say why.
    QVERIFY2(result.value("success").toBool(), qPrintable(result.value("error_message").toString()));
    mWarnings = result.value("warnings").toStringList();
    // The project is loaded anew from its folder, so the tests see what was written and not what
    // the job had in memory.
    mProject = loadProject(mDir.path() + "/New/");
    QVERIFY(mProject);
    // Without a valid first work screen the lookups by lg() would not mean anything, so a failure
    // here stops the run before the tests start.
    QVERIFY(lg().screen().isValid());
}

void TestZq4Components::warnsOnlyOfWhatIsLeftOut()
{
    // The loop shows that each item left out is named at least once, and the count after it shows
    // that nothing else is warned of. The list of five texts alone would let an extra warning
    // through.
    const QString warnings = mWarnings.join('\n');
    for (const char *expected : {"missing.jpg", "../x.jpg", "/etc/passwd", "../../y",
                                 "menu.wpml: menu entries deeper than 32 levels"})
        QVERIFY2(warnings.contains(expected), qPrintable(expected + QString(" not in:\n") + warnings));
    // missing.jpg (image, album), ../x.jpg (image, album), /etc/passwd, ../../y, the deep menu.
    QCOMPARE(mWarnings.size(), 7);
}

void TestZq4Components::geometry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("z");
    // Positions are centres, while the old site gives the top left corner: 100 + 200 / 2 = 200 and
    // 50 + 80 / 2 = 90.
    QTest::newRow("top left (100, 50), 200 x 80: centre (200, 90)")
        << 0 << QPointF(200, 90) << QSize(200, 80) << 15 << 7;
    // The centre comes from the size before rounding: 10.6 / 2 = 5.3, where the rounded 11 would
    // have given 5.5.
    QTest::newRow("10.6 x 20.4 rounds to 11 x 20") << 1 << QPointF(5.3, 10.2) << QSize(11, 20) << 0 << 2;
    // With the position read as 0 the centre lies at 0 + 30 / 2 = 15, and the negative height is
    // raised to 10.
    QTest::newRow("NaN position reads 0, negative height takes the minimum")
        << 2 << QPointF(15, 20) << QSize(30, 10) << 0 << 0;
}

void TestZq4Components::geometry()
{
    QFETCH(int, index);
    QFETCH(QPointF, pos);
    QFETCH(QSize, size);
    QFETCH(int, rotation);
    QFETCH(int, z);
    auto *zone = item<DataItemColor>("base", index);
    QVERIFY(zone);
    // lg() does not create a record, so null here would mean that the migration stored no geometry
    // for the first work screen.
    DataResponsiveComp *record = zone->responsiveComp(lg());
    QVERIFY(record);
    QCOMPARE(record->geometry().pos(), pos);
    QCOMPARE(record->geometry().size(), size);
    QCOMPARE(record->geometry().rotation(), rotation);
    QCOMPARE(zone->z(), z);
}

void TestZq4Components::hiddenLanguages()
{
    // A language without a record counts as visible, because a record is needed only to hide
    // something. The false flag keeps the question from creating one.
    auto visible = [this](int index, const QString &lang) {
        auto *zone = item<DataItemColor>("base", index);
        auto *record =
            zone ? dynamic_cast<DatasMultilingualComp *>(zone->multilingualData(LangKey(lang, false)))
                 : nullptr;
        return !record || record->isVisibleInLanguage();
    };
    QVERIFY(!visible(0, "en"));
    QVERIFY(!visible(0, "fr"));
    // The second zone is hidden in one language only, which shows that the two languages are read
    // apart from each other.
    QVERIFY(visible(1, "en"));
    QVERIFY(!visible(1, "fr"));
    QVERIFY(visible(2, "en") && visible(2, "fr"));
}

void TestZq4Components::contactFormComponents_data()
{
    QTest::addColumn<QString>("page");
    // The index at which one form begins. The page named form holds four of them one after the
    // other: 0 to 4, 5 to 7, 8 to 10 and 11 to 16. The other contact form tests use the same
    // indexes.
    QTest::addColumn<int>("first");
    QTest::addColumn<QStringList>("classes");
    const QString label = QStringLiteral("DataItemSmartText");
    const QString form = QStringLiteral("DataItemForm");
    QTest::newRow("types 1 and 3: the labels, the inputs, then the form")
        << "form" << 0
        << QStringList{label, label, "DataItemFormV2_LineEdit", "DataItemFormV2_InputLargeText", form};
    // The number of fields stated by the old form limits what is read, even when more fields
    // follow.
    QTest::newRow("nb 1 of three fields reads only the first")
        << "form" << 5 << QStringList{label, "DataItemFormV2_LineEdit", form};
    // The number has a lower bound of one, so a form that states 0 still gives a label and an
    // input.
    QTest::newRow("nb 0 still reads the first field (type 4: one-line text)")
        << "form" << 8 << QStringList{label, "DataItemFormV2_LineEdit", form};
    // Four fields give three labels and two inputs: type 0 has a label without an input, type 9
    // has neither. The labels come first as a group, then the inputs, so index 14 is the list and
    // 15 the check box.
    QTest::newRow("type 0 is a label only, type 9 nothing, 2 a list and 5 a check box")
        << "form" << 11
        << QStringList{label, label, label, "DataItemFormV2_InputSelect", "DataItemFormV2_InputCheckBox",
                       form};
    QTest::newRow("a form without fields keeps its send button") << "base" << 3 << QStringList{form};
}

void TestZq4Components::contactFormComponents()
{
    QFETCH(QString, page);
    QFETCH(int, first);
    QFETCH(QStringList, classes);
    PageData *data = pageNamed(*mProject, page);
    QVERIFY(data);
    QStringList read;
    // A form is the last component of its group, so reading stops there. Without that, the groups
    // that follow on the page would end up in the list too.
    for (int i = first; i < data->items().size(); ++i) {
        read << data->items().at(i)->className();
        if (read.last() == QLatin1String("DataItemForm"))
            break;
    }
    QCOMPARE(read, classes);
}

void TestZq4Components::contactFormColumn_data()
{
    // The index is the one on the page, top is the upper edge in page coordinates, and the test
    // turns it into a centre.
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("z");
    // The box at (100, 200), 300.7 wide: every component 300 wide, centred at x 250.
    QTest::newRow("first label at offset 0") << "form" << 0 << 200 << 25 << 4;
    QTest::newRow("second label at offset 50") << "form" << 1 << 250 << 25 << 4;
    // A field takes its label of 25 and then its input, so the first input starts at 200 + 25, and
    // the next label follows at 200 + 50.
    QTest::newRow("one-line input at offset 25, height 25") << "form" << 2 << 225 << 25 << 4;
    QTest::newRow("multi-line input at offset 75, height 35") << "form" << 3 << 275 << 35 << 4;
    // The last input ends at 275 + 35 = 310, and 20 more give 330.
    QTest::newRow("send button 20 below the last field, height 25") << "form" << 4 << 330 << 25 << 4;
    // This is the check box. Above it lie the label of type 0, the list with its label, and its
    // own label: four times 25 make the offset of 100, with nothing for type 9.
    QTest::newRow("a field of type 9 takes no room") << "form" << 15 << 1000 + 100 << 25 << 1;
    // No field comes before the button, so it stands 20 below the top of the box at 200.
    QTest::newRow("send button of a form without fields") << "base" << 3 << 200 + 20 << 25 << 0;
}

void TestZq4Components::contactFormColumn()
{
    QFETCH(QString, page);
    QFETCH(int, index);
    QFETCH(int, top);
    QFETCH(int, height);
    QFETCH(int, z);
    // The base class is asked for because the rows mix labels, inputs and forms.
    auto *component = item<DataItemBase>(page, index);
    QVERIFY(component);
    DataResponsiveComp *record = component->responsiveComp(lg());
    QVERIFY(record);
    // Dividing by 2.0 keeps the half: a label at 200 with a height of 25 has its centre at 212.5.
    QCOMPARE(record->geometry().pos(), QPointF(250, top + height / 2.0));
    QCOMPARE(record->geometry().size(), QSize(300, height));
    QCOMPARE(component->z(), z);
}

void TestZq4Components::contactFormLabels_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");
    // The old label is plain text, so its less-than sign has to be escaped before it goes into
    // HTML.
    QTest::newRow("old label text is escaped") << 0 << "en"
                                               << "<p>Name a&lt;b</p>";
    QTest::newRow("each language its own label") << 1 << "fr"
                                                 << "<p>Texte</p>";
    // Index 5 is the label of the second form, which has no French labels; the paragraph is still
    // written, only empty.
    QTest::newRow("a language without labels leaves the label empty") << 5 << "fr"
                                                                      << "<p></p>";
    QTest::newRow("an empty part gives an empty label") << 12 << "en"
                                                        << "<p></p>";
    // Labels are matched to fields by position. The type 9 field makes no component but still uses
    // up its part of the list, so the check box after it gets its own label and not the one of its
    // neighbour.
    QTest::newRow("the field of type 9 still counts") << 13 << "fr"
                                                      << "<p>Accord</p>";
}

void TestZq4Components::contactFormLabels()
{
    QFETCH(int, index);
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    auto *label = item<DataItemSmartText>("form", index);
    QVERIFY(label);
    QCOMPARE(label->textContainer().blockCount(), 1);
    QCOMPARE(html(label, lang), expected);
}

void TestZq4Components::contactFormInputs()
{
    PageData *page = pageNamed(*mProject, "form");
    QVERIFY(page);
    const Page *owner = nullptr;
    // findAssociatedForm wants the page itself, while pageNamed gives the page's data, so the
    // owner is found by comparing pointers.
    for (Page *candidate : mProject->pages()) {
        if (candidate->pageData() == page)
            owner = candidate;
    }
    QVERIFY(owner);
    // Each input posts to the form read with it, though the page holds four.
    QStringList identifiers;
    DataItemForm *form = nullptr;
    // Goes backwards because a form comes after its inputs: the form met last is then the one to
    // which the inputs before it belong.
    for (int i = page->items().size() - 1; i >= 0; --i) {
        if (auto *found = dynamic_cast<DataItemForm *>(page->items().at(i))) {
            form = found;
            // An empty identifier has to be ruled out, or inputs without any link to a form would
            // pass the comparison below.
            QVERIFY(!form->uuidSendButton().isEmpty());
            identifiers << form->uuidSendButton();
            QCOMPARE(form->core().texts().label().toPlainText("en"), QStringLiteral("Send form"));
        } else if (auto *input = dynamic_cast<DataItemFormV2Input *>(page->items().at(i))) {
            // Would fail for an input placed after the last form, which no form could claim.
            QVERIFY(form);
            QCOMPARE(input->associatedFormUid(), form->uuidSendButton());
            // The identifier is checked from both sides: stored in the input, and resolved through
            // the page to the same form object.
            QCOMPARE(input->findAssociatedForm(owner), form);
        }
    }
    QCOMPARE(identifiers.size(), 4);
    // A set drops repeated values, so a size of 4 means that the four identifiers differ. With a
    // shared one, an input could post to the wrong form.
    QCOMPARE(QSet<QString>(identifiers.begin(), identifiers.end()).size(), 4);

    // Indexes 2 and 3 are the inputs of the first form and 9 is the one of the third. They differ
    // in being mandatory and in their limits.
    auto *name = item<DataItemFormV2Input>("form", 2);
    auto *message = item<DataItemFormV2Input>("form", 3);
    auto *any = item<DataItemFormV2Input>("form", 9);
    QVERIFY(name && message && any);
    QVERIFY(name->isMandatory());
    QCOMPARE(name->maxChars(), 80);
    QVERIFY(!message->isMandatory());
    QCOMPARE(message->maxChars(), 500);
    // A limit below one keeps the default.
    QCOMPARE(any->maxChars(), int(DataItemFormV2Input::DEFAULT_MAX_CHARS));

    auto *list = item<DataItemFormV2_InputSelect>("form", 14);
    QVERIFY(list);
    // The options of the old list become one text with a line for each option, separately in each
    // language.
    QCOMPARE(list->elements().toPlainText("en"), QStringLiteral("red\ngreen"));
    QCOMPARE(list->elements().toPlainText("fr"), QStringLiteral("rouge\nvert"));

    // The label in every language the old form has data for.
    for (int index : {4, 16})
        QCOMPARE(item<DataItemForm>("form", index)->core().texts().label().toPlainText("fr"),
                 QStringLiteral("Send form"));

    // The send button of the first form carries a style of its own: font, text colour and a
    // uniform background.
    auto *styled = item<DataItemForm>("form", 4);
    QVERIFY(styled);
    ButtonCoreDatas &core = styled->core();
    QCOMPARE(core.renderingType(), int(BUTTON_RENDERING_UNIFORM));
    QCOMPARE(core.textStyle().fontFamily(), QStringLiteral("Georgia"));
    // rgba() compares the channel values alone, whereas comparing two QColor objects would also
    // look at how each one stores its colour. The colour checks further down do the same.
    QCOMPARE(core.normalState().textColor().color().rgba(), QColor(Qt::white).rgba());
    QCOMPARE(core.normalState().backgroundColor().color().rgba(), QColor(0x33, 0x66, 0x99).rgba());
}

// A stretched picture with a link becomes two components: a colour zone that shows the picture and
// a transparent button that carries the link.
void TestZq4Components::stretchedImage()
{
    auto *zone = item<DataItemColor>("image", 0);
    auto *button = item<DataItemButtonV2>("image", 1);
    QVERIFY(zone && button);
    // Fill type 3 is the picture; in the colour zone test 2 is a gradient and 1 a plain colour.
    QCOMPARE(int(zone->fillType()), 3);
    // Display type 3 stretches the picture, where the zone shown at its natural size has 2.
    QCOMPARE(zone->image().display().displayType(), 3);
    QVERIFY(isResource(zone->image().uuidRes()));
    QCOMPARE(button->core().renderingType(), 2);
    // Background and border are both fully transparent, so the button takes the click without
    // covering the picture.
    QCOMPARE(button->core().normalState().backgroundColor().color().alpha(), 0);
    QCOMPARE(button->core().normalState().firstBorderColor().color().alpha(), 0);
    QCOMPARE(button->link().type(), 2);
    auto *target = dynamic_cast<EntityRefPage *>(button->link().linkTarget());
    QVERIFY(target);
    // The old link is resolved to the uid of the migrated page, so this also shows that page
    // references survive the change of identifiers.
    QCOMPARE(target->pageUid(), pageUid("base"));
    QVERIFY(target->openNewWindow());
    // The same rectangle and z for both.
    QCOMPARE(zone->responsiveComp(lg())->geometry().pos(), QPointF(60, 35));
    // The button has to lie exactly over the zone. A centre of (60, 35) with a size of 100 x 50
    // puts the top left corner at (10, 10).
    QCOMPARE(button->responsiveComp(lg())->geometry().pos(), QPointF(60, 35));
    QCOMPARE(button->responsiveComp(lg())->geometry().size(), QSize(100, 50));
    QCOMPARE(zone->z(), 4);
    QCOMPARE(button->z(), 4);
}

void TestZq4Components::image_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("pictureImported");
    QTest::addColumn<bool>("overPicture");
    // Link type 32 is the lightbox and 1 stands for no target.
    QTest::addColumn<int>("linkType");
    QTest::newRow("lightbox, over picture missing: over picture off") << 2 << true << false << 32;
    QTest::newRow("over picture imported") << 3 << true << true << 1;
    // A path that leaves the images folder costs the picture but not the component: the image is
    // still there with an empty resource uid.
    QTest::newRow("picture above the images folder: not imported") << 4 << false << false << 1;
    QTest::newRow("absolute picture path: not imported") << 5 << false << false << 1;
}

void TestZq4Components::image()
{
    QFETCH(int, index);
    QFETCH(bool, pictureImported);
    QFETCH(bool, overPicture);
    QFETCH(int, linkType);
    auto *image = item<DataItemImage>("image", index);
    QVERIFY(image);
    QCOMPARE(!image->image().uuidRes().isEmpty(), pictureImported);
    // The over picture is switched on only together with an imported file. The first row, whose
    // over file is missing, would otherwise change to an empty picture.
    QCOMPARE(image->rollOver().isEnabled(), overPicture);
    QCOMPARE(!image->rollOver().image().uuidRes().isEmpty(), overPicture);
    QCOMPARE(image->link().type(), linkType);
    // The lightbox setting, the link type and the class of the target have to agree, so the three
    // are compared with the same condition.
    QCOMPARE(image->lightbox().isEnabled(), linkType == 32);
    QCOMPARE(dynamic_cast<EntityLinkLightBox *>(image->link().linkTarget()) != nullptr, linkType == 32);
}

void TestZq4Components::colorZone()
{
    auto *picture = item<DataItemColor>("color", 0);
    auto *gradient = item<DataItemColor>("color", 1);
    auto *plain = item<DataItemColor>("color", 2);
    auto *bordered = item<DataItemColor>("color", 3);
    QVERIFY(picture && gradient && plain && bordered);
    // A picture wins over the gradient, shown at its natural size.
    QCOMPARE(int(picture->fillType()), 3);
    QCOMPARE(picture->image().display().displayType(), 2);
    QVERIFY(!picture->image().uuidRes().isEmpty());

    // Without a picture the gradient is next in line, with fill type 2.
    QCOMPARE(int(gradient->fillType()), 2);
    QCOMPARE(gradient->gradient().firstPoint(), QPointF(0, 11));
    QCOMPARE(gradient->gradient().secondPoint(), QPointF(100, 0));
    QCOMPARE(gradient->gradient().firstColor().color().rgba(), QColor(255, 0, 0).rgba());
    // The second colour has an alpha of 128, so the transparency of a gradient colour is carried
    // over too.
    QCOMPARE(gradient->gradient().secondColor().color().rgba(), QColor(0, 0, 255, 128).rgba());

    QCOMPARE(int(plain->fillType()), 1);
    QCOMPARE(plain->uniColor().color().rgba(), QColor(0, 255, 0).rgba());
    // An empty border list keeps the default border, colour or not.
    DataItemColor fresh;
    QCOMPARE(plain->border().isEnabled(), fresh.border().isEnabled());
    QCOMPARE(plain->border().widths(), fresh.border().widths());
    QVERIFY(plain->corner().isEnabled());
    // Four different radii show that each corner keeps its own value and its place.
    QCOMPARE(plain->corner().radii(), QList<int>({5, 6, 7, 8}));

    QVERIFY(bordered->border().isEnabled());
    // One width and one colour stand for the whole border, so both lists have a single element.
    QCOMPARE(bordered->border().widths(), QList<int>{2});
    QCOMPARE(bordered->border().colors().size(), 1);
    QCOMPARE(bordered->border().colors().first().color().rgba(), QColor(255, 0, 0).rgba());
    // Without picture nor gradient: the first colour, transparent by default.
    QCOMPARE(int(bordered->fillType()), 1);
    QCOMPARE(bordered->uniColor().color().alpha(), 0);
}

void TestZq4Components::htmlSoundVideo()
{
    auto *html = item<DataItemHtml>("media", 0);
    auto *fileSound = item<DataItemAudio>("media", 1);
    auto *otherSound = item<DataItemAudio>("media", 2);
    auto *emptyVideo = item<DataItemVideo>("media", 3);
    auto *video = item<DataItemVideo>("media", 4);
    QVERIFY(html && fileSound && otherSound && emptyVideo && video);
    // The old page's code is carried over word for word but left switched off, unlike the code of
    // the video below, which stays enabled.
    QVERIFY(!html->htmlCode().isEnabled());
    QCOMPARE(html->htmlCode().sharedCode(), QStringLiteral("<script>document.title = 'run';</script>"));
    QVERIFY(isResource(fileSound->fileSource().uuidRes()));
    // The second sound does not come from a file of the site, so its source stays empty, though
    // the component itself is kept.
    QVERIFY(otherSound->fileSource().uuidRes().isEmpty());
    // A video without content should look like a new one, so its type and code are compared with a
    // new component.
    DataItemVideo fresh;
    QCOMPARE(emptyVideo->videoProperties().typeVideo(), fresh.videoProperties().typeVideo());
    QCOMPARE(emptyVideo->videoProperties().htmlCode().isEnabled(),
             fresh.videoProperties().htmlCode().isEnabled());
    QCOMPARE(emptyVideo->videoProperties().htmlCode().sharedCode(),
             fresh.videoProperties().htmlCode().sharedCode());
    // A video given as embedded code has type 0, with the code kept unchanged.
    QCOMPARE(video->videoProperties().typeVideo(), 0);
    QVERIFY(video->videoProperties().htmlCode().isEnabled());
    QCOMPARE(video->videoProperties().htmlCode().sharedCode(),
             QStringLiteral("<div class=\"old-video\">video</div>"));
}

void TestZq4Components::richText_data()
{
    // The index is the position on the text page. The expected HTML is the English text migrated
    // without formatting; components 6, 7 and 9 are read again from the project that keeps it.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("header and a word: one paragraph") << 0 << "<p>Hello</p>";
    QTest::newRow("no header: an empty paragraph") << 1 << "<p></p>";
    // Separators count only between lines: those after the last line are dropped, while three in a
    // row between two lines give three breaks.
    QTest::newRow("trailing separators add nothing") << 2 << "<p>A</p>";
    QTest::newRow("one separator between lines: one break") << 3 << "<p>A<br/>B</p>";
    QTest::newRow("three separators: three breaks") << 4 << "<p>A<br/><br/><br/>B</p>";
    QTest::newRow("a < without > ends the tags: text, escaped") << 5 << "<p>a&lt;b</p>";
    QTest::newRow("styles are dropped without keeping the formatting") << 6 << "<p>Bold plain</p>";
    // The number in data-link is the place of the link in the block's own list of links. The HTML
    // holds no address; the list is checked in the link tests.
    QTest::newRow("only the run after the link's tag is a link")
        << 7 << "<p>go <a data-link=\"0\">here</a> now</p>";
    QTest::newRow("plain text is escaped") << 9 << "<p>x &amp; y</p>";
    QTest::newRow("a link's tag right after another tag still links the run")
        << 11 << "<p><a data-link=\"0\">here</a></p>";
}

void TestZq4Components::richText()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    auto *text = item<DataItemSmartText>("text", index);
    QVERIFY(text);
    // The whole old text goes into one block, so comparing the first block covers all of it.
    QCOMPARE(text->textContainer().blockCount(), 1);
    QCOMPARE(html(text, "en"), expected);
}

void TestZq4Components::richTextLanguagesAndStyle()
{
    auto *text = item<DataItemSmartText>("text", 10);
    QVERIFY(text);
    QCOMPARE(html(text, "en"), QStringLiteral("<p>English</p>"));
    QCOMPARE(html(text, "fr"), QStringLiteral("<p>Fran\u00e7ais</p>"));
    // The texts are stored under language codes; an empty key would mean that one was stored
    // without its language.
    QVERIFY(!text->textContainer().block(0).datas().contains(QString()));
    // A language the site does not have is left out.
    QVERIFY(!text->textContainer().block(0).datas().contains(QStringLiteral("de")));
    // Each text takes the project's default text style as its own.
    SmtStyleText local = text->textContainer().block(0).styleWrapper().localStyle();
    SmtStyleText projectDefault = mProject->projectData().smtStyles().defaultStyle();
    // Each style object writes a uid of its own. It is cut out of both texts, since equal styles
    // would otherwise never compare equal.
    static const QRegularExpression uid(QStringLiteral(" uid=\"[^\"]*\""));
    QCOMPARE(local.toString().remove(uid), projectDefault.toString().remove(uid));

    // A value with or without quotes is the same; a lone leading quote stays.
    auto *quoted = item<DataItemSmartText>("text", 8);
    QVERIFY(quoted);
    const QList<QByteArray> links = quoted->textContainer().block(0).getForceLangDatas("en").linkDatas();
    // The three links give the same page with quotes around the value, without them, and with a
    // lone leading quote.
    QCOMPARE(links.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EntityLink link;
        // Each element of the list is a complete link in text form and has to be read back into an
        // object before its target can be asked for.
        QVERIFY(link.fromString(QString::fromUtf8(links.at(i))));
        auto *target = dynamic_cast<EntityRefPage *>(link.linkTarget());
        // Only the first two lead to a page. The lone quote stays part of the third value, which
        // then names no page target.
        QCOMPARE(target != nullptr, i < 2);
        if (target)
            QCOMPARE(target->pageUid(), pageUid("base"));
    }
}

void TestZq4Components::richTextKeepingFormatting_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bold kept as strong") << 6 << "<p><strong>Bold</strong> plain</p>";
    QTest::newRow("italic kept as em, text escaped") << 9 << "<p><em>x &amp; y</em></p>";
    QTest::newRow("colours have no markup") << 7 << "<p>go <a data-link=\"0\">here</a> now</p>";
}

void TestZq4Components::richTextKeepingFormatting()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    // The second migration runs for the first data row only; the test object lives on between
    // rows, so later rows find the project loaded.
    if (!mKept) {
        const QString destination = mDir.path() + "/Kept/";
        // Goes to a folder of its own, so the project shared by the other tests is left alone.
        const QVariantMap result = migrate(destination, true);
        QVERIFY(result.value("success").toBool());
        mKept = loadProject(destination);
    }
    // Checked for each row, since a project that could not be loaded leaves the pointer empty.
    QVERIFY(mKept);
    // item() looks in the first project, so the component is fetched by hand from the one with
    // formatting.
    PageData *page = pageNamed(*mKept, "text");
    auto *text = page ? dynamic_cast<DataItemSmartText *>(page->items().at(index)) : nullptr;
    QVERIFY(text);
    QCOMPARE(html(text, "en"), expected);
}

void TestZq4Components::textLinks_data()
{
    // The index is the place in the list of links of one text, not a component. The types read 2
    // for a page, 8 for a web address, 16 for mail, 64 for a file, 128 for a language and 1 for no
    // target.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("newWindow");
    QTest::addColumn<QString>("script");
    QTest::newRow("page with anchor, win=new") << 0 << 2 << "base" << true << "";
    QTest::newRow("page, win=old: same window") << 1 << 2 << "base" << false << "";
    QTest::newRow("web address keeps its fragment") << 2 << 8 << "http://x.org/a#f" << false << "";
    QTest::newRow("language without lng=: empty") << 3 << 128 << "" << false << "";
    QTest::newRow("language fr") << 4 << 128 << "fr" << false << "";
    QTest::newRow("file imported") << 5 << 64 << "imported" << false << "";
    // A link that cannot be resolved keeps its kind: the type is still 64 here and 2 for the
    // unknown page below, with an empty uid as target.
    QTest::newRow("file outside its folder: empty uid") << 6 << 64 << "" << false << "";
    QTest::newRow("unknown page: empty uid") << 7 << 2 << "" << false << "";
    QTest::newRow("e-mail") << 8 << 16 << "a@b.c" << false << "";
    // A function call has no target to name, so it reads as type 1 and only its script is left to
    // compare.
    QTest::newRow("function: no target, its script kept") << 9 << 1 << "" << false << "alert(1)";
}

QString TestZq4Components::targetValue(EntityLink &link, bool *newWindow) const
{
    *newWindow = false;
    // The casts are tried one after the other, and the first that fits decides the text. Only
    // pages and web addresses can set the window flag; it was cleared above, so the other kinds
    // report false.
    EntityLinkBase *target = link.linkTarget();
    if (auto *page = dynamic_cast<EntityRefPage *>(target)) {
        *newWindow = page->openNewWindow();
        // The uid is turned back into the page's name, which the data rows can state. An empty uid
        // must not match, so a link to an unknown page gives an empty text.
        for (Page *candidate : mProject->pages())
            if (candidate->uid() == page->pageUid() && !page->pageUid().isEmpty())
                return dynamic_cast<PageData *>(candidate->pageData())->properties().customPageName();
        return QString();
    }
    if (auto *url = dynamic_cast<EntityUrl_www *>(target)) {
        *newWindow = url->openNewWindow();
        return url->url();
    }
    if (auto *lang = dynamic_cast<EntitySwitchLang *>(target))
        return lang->lang();
    if (auto *mail = dynamic_cast<EntityLinkMail *>(target))
        return mail->mail();
    // A file found in the index reads as imported. Otherwise the bare uid is returned, so a wrong
    // one appears in the failure message, and an empty one gives the empty text that the row for
    // an outside file expects.
    if (auto *file = dynamic_cast<EntityLinkFile *>(target))
        return isResource(file->file().uuidRes()) ? QStringLiteral("imported") : file->file().uuidRes();
    return QString();
}

void TestZq4Components::textLinks()
{
    QFETCH(int, index);
    QFETCH(int, type);
    QFETCH(QString, value);
    QFETCH(bool, newWindow);
    QFETCH(QString, script);
    auto *text = item<DataItemSmartText>("links", 0);
    QVERIFY(text);
    const QList<QByteArray> links = text->textContainer().block(0).getForceLangDatas("en").linkDatas();
    // The list has to be complete before it is used by index: a link lost on the way would shift
    // all those after it.
    QCOMPARE(links.size(), 10);
    EntityLink link;
    QVERIFY(link.fromString(QString::fromUtf8(links.at(index))));
    QCOMPARE(link.type(), type);
    bool opensNewWindow = false;
    // This call also fills opensNewWindow, so it has to come before the comparison of the flag.
    QCOMPARE(targetValue(link, &opensNewWindow), value);
    QCOMPARE(opensNewWindow, newWindow);
    QCOMPARE(link.actionJs().script(), script);
}

void TestZq4Components::structuredLinks_data()
{
    // Here the index counts components of the page. Index 0 is the text of the test above, so the
    // buttons start at 1, and the row named 7 is the sixth button, at index 6.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("newWindow");
    QTest::addColumn<QString>("script");
    QTest::newRow("1: page in a new window") << 1 << 2 << "base" << true << "";
    QTest::newRow("2: web address") << 2 << 8 << "https://x.org/#top" << true << "";
    QTest::newRow("3: language") << 3 << 128 << "fr" << false << "";
    QTest::newRow("4: file") << 4 << 64 << "imported" << false << "";
    QTest::newRow("5: e-mail") << 5 << 16 << "a@b.c" << false << "";
    // The link has no target left, but its script is carried over, as for the function link in a
    // text.
    QTest::newRow("7: nothing, the old script kept") << 6 << 1 << "" << false << "alert('old')";
}

void TestZq4Components::structuredLinks()
{
    QFETCH(int, index);
    QFETCH(int, type);
    QFETCH(QString, value);
    QFETCH(bool, newWindow);
    QFETCH(QString, script);
    // One button per kind of link; each holds its link as an object, so nothing has to be read
    // back from text here.
    auto *button = item<DataItemButtonV2>("links", index);
    QVERIFY(button);
    QCOMPARE(button->link().type(), type);
    bool opensNewWindow = false;
    QCOMPARE(targetValue(button->link(), &opensNewWindow), value);
    QCOMPARE(opensNewWindow, newWindow);
    QCOMPARE(button->link().actionJs().script(), script);
}

void TestZq4Components::buttons()
{
    // Two buttons for two cases: the first states its style in full, the second leaves most of it
    // out and has linked colours.
    auto *read = item<DataItemButtonV2>("buttons", 0);
    auto *defaults = item<DataItemButtonV2>("buttons", 1);
    QVERIFY(read && defaults);
    DataItemButtonV2 fresh;
    ButtonCoreDatas &core = read->core();
    // The font size is kept per screen, so it is asked for with the key of the first work screen;
    // the last argument is 0, so a missing size could not pass for 14.
    QCOMPARE(core.respValues().fontSize().computedValue(lg().screen().key(), 0), 14);
    QCOMPARE(core.textStyle().fontFamily(), QStringLiteral("Verdana"));
    QCOMPARE(core.textStyle().align(), 3);
    // 50 % of half the height of 40.
    QVERIFY(core.radius().isEnabled());
    // Half of 40 is 20, and 50 % of that is 10. A single radius stands for the four corners.
    QCOMPARE(core.radius().radii(), QList<int>{10});
    QCOMPARE(core.renderingType(), 2);
    StateButtonProperty &state = core.normalState();
    QCOMPARE(state.textColor().color().rgba(), QColor(Qt::white).rgba());
    QVERIFY(isResource(state.picto().uuidRes()));
    QCOMPARE(state.backgroundColor().color().rgba(), QColor(0x33, 0x66, 0x99).rgba());
    QCOMPARE(state.firstBorderColor().color().rgba(), QColor(0x11, 0x11, 0x11).rgba());
    QCOMPARE(state.secondBorderColor().color().rgba(), QColor(0x22, 0x22, 0x22).rgba());
    QCOMPARE(state.gradientColor().color().rgba(), QColor(0x33, 0x33, 0x33).rgba());
    // The colours checked above could only survive because the state is not linked; a linked state
    // derives them, as the second button shows.
    QVERIFY(!state.linked());
    // Labels and tooltips are kept as plain text, so the angle brackets come back unchanged.
    QCOMPARE(core.texts().label().toPlainText("en"), QStringLiteral("Buy <now>"));
    QCOMPARE(core.texts().tooltip().toPlainText("en"), QStringLiteral("Opens the shop"));
    QCOMPARE(core.texts().label().toPlainText("fr"), QStringLiteral("Acheter"));

    ButtonCoreDatas &other = defaults->core();
    // What the old button does not state has to stay at the default, so each value is compared
    // with a new button and not with a number.
    QCOMPARE(other.radius().isEnabled(), fresh.core().radius().isEnabled());
    QCOMPARE(other.radius().radii(), fresh.core().radius().radii());
    QCOMPARE(other.renderingType(), fresh.core().renderingType());
    QCOMPARE(other.textStyle().align(), fresh.core().textStyle().align());
    // Linked colours: derived from the background, the ones read replaced.
    StateButtonProperty &linked = other.normalState();
    QVERIFY(linked.linked());
    AutoButtonColors derived;
    // Derived from the button's own rendering type and background, the two inputs that decide the
    // other colours. The first check below makes sure that the old border colour did not survive,
    // the rest that the derived ones took its place.
    derived.compute(other.renderingType(), linked.backgroundColor());
    QVERIFY(linked.firstBorderColor() != WColorRGBA(QColor(0x11, 0x11, 0x11)));
    QVERIFY(linked.firstBorderColor() == derived.firstBorder);
    QVERIFY(linked.secondBorderColor() == derived.secondBorder);
    QVERIFY(linked.gradientColor() == derived.gradient);
}

void TestZq4Components::menuColours()
{
    auto *menu = item<DataItemMenu>("menu", 0);
    QVERIFY(menu);
    DataItemMenu fresh;
    QCOMPARE(menu->textStyle().fontFamily(), QStringLiteral("Georgia"));
    QCOMPARE(menu->textStyle().weight(), 700);
    // The normal state takes the four colours of the old menu style: background, gradient, border
    // and text.
    QCOMPARE(menu->normalState().backgroundColor().color().rgba(), QColor(0x00, 0x33, 0x66).rgba());
    QCOMPARE(menu->normalState().gradientColor().color().rgba(), QColor(0x00, 0x66, 0xCC).rgba());
    QCOMPARE(menu->normalState().firstBorderColor().color().rgba(), QColor(Qt::black).rgba());
    QCOMPARE(menu->normalState().textColor().color().rgba(), QColor(Qt::white).rgba());
    // Over style not enabled: the default over colours.
    QCOMPARE(menu->overState().isEnabled(), fresh.overState().isEnabled());
    QVERIFY(menu->overState().backgroundColor() == fresh.overState().backgroundColor());
    QCOMPARE(menu->subMenu().backgroundColor().color().rgba(), QColor(0xEE, 0xEE, 0xEE).rgba());
    // The sub-menu has its own over style, enabled here although the one of the main menu is not,
    // so the two must be read separately.
    QVERIFY(menu->subMenu().overState().isEnabled());
    QCOMPARE(menu->subMenu().overState().backgroundColor().color().rgba(), QColor(Qt::green).rgba());
    QCOMPARE(menu->subMenu().overState().textColor().color().rgba(), QColor(Qt::black).rgba());
}

void TestZq4Components::menuLabels()
{
    auto *menu = item<DataItemMenu>("menu", 0);
    QVERIFY(menu);
    const QList<DataItemMenuEntry> &entries = menu->entries();
    // Only entries of the top level are counted here; Team is a child of About.
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0).label().toPlainText("en"), QStringLiteral("Home"));
    QCOMPARE(entries.at(1).label().toPlainText("en"), QStringLiteral("About"));
    QCOMPARE(entries.at(1).children().size(), 1);
    // The old labels form one flat list that follows the tree depth first: Home, About, then
    // About's child Team, then Contact.
    QCOMPARE(entries.at(1).children().first().label().toPlainText("en"), QStringLiteral("Team"));
    QCOMPARE(entries.at(2).label().toPlainText("en"), QStringLiteral("Contact"));
    // Fewer labels: the later entries have none in that language.
    QCOMPARE(entries.at(0).label().toPlainText("fr"), QStringLiteral("Accueil"));
    QCOMPARE(entries.at(1).label().toPlainText("fr"), QStringLiteral("A propos"));
    // The French list has two labels, used up by Home and About. Team is third in that order and
    // Contact fourth, so both stay empty rather than taking a label from another entry.
    QCOMPARE(entries.at(1).children().first().label().toPlainText("fr"), QString());
    QCOMPARE(entries.at(2).label().toPlainText("fr"), QString());
    QCOMPARE(entries.at(0).link().type(), 2);
    QCOMPARE(dynamic_cast<const EntityRefPage *>(entries.at(1).children().first().link().linkTargetConst())
                 ->pageUid(),
             pageUid("media"));
    // Each entry gets its own identifier, so that two entries of one menu can be told apart.
    QVERIFY(entries.at(0).uuid() != entries.at(1).uuid());
}

void TestZq4Components::deepMenu()
{
    auto *menu = item<DataItemMenu>("menu", 1);
    QVERIFY(menu);
    int depth = 0;
    // Follows the first child from level to level, so the number of steps is the depth of the
    // menu.
    const DataItemMenuEntry *entry = menu->entries().isEmpty() ? nullptr : &menu->entries().first();
    QString lastLabel;
    while (entry) {
        ++depth;
        lastLabel = entry->label().toPlainText("en");
        entry = entry->children().isEmpty() ? nullptr : &entry->children().first();
    }
    // The old menu goes deeper. Its first 32 levels are kept and the rest is cut off, which is the
    // last warning counted in warnsOnlyOfWhatIsLeftOut.
    QCOMPARE(depth, 32);
    // The label of the last entry shows that the cut was made at the bottom and that the labels
    // did not shift.
    QCOMPARE(lastLabel, QStringLiteral("Level 32"));
}

void TestZq4Components::albums()
{
    auto *slideShow = item<DataItemSlideShow>("album", 0);
    auto *gallery = item<DataItemGallery>("album", 1);
    auto *still = item<DataItemSlideShow>("album", 2);
    QVERIFY(slideShow && gallery && still);
    // The old album decides both values together here: one slide show plays by itself with display
    // 0, the other does not and has display 1.
    QVERIFY(slideShow->isAutoplay());
    QCOMPARE(int(slideShow->display()), 0);
    QVERIFY(!still->isAutoplay());
    QCOMPARE(int(still->display()), 1);

    // Every picture keeps its entry; those copied lie under their new id.
    const QString photos = mProject->subFolderPath(Project::FOLDER_PHOTOS);
    const QList<DataItemSlideshowEntry> &entries = slideShow->source().entries();
    // Four entries but two files, as counted below: missing.jpg and ../x.jpg could not be copied,
    // and their entries stay without a picture.
    QCOMPARE(entries.size(), 4);
    // A picture lies in the photos folder under the uuid of its collection, with the uuid of its
    // entry as file name and no extension.
    const QString collection = photos + slideShow->source().collectionUuid() + "/";
    // The contents are compared, not only the existence, so two pictures stored under each other's
    // id would be noticed.
    QCOMPARE(fileContent(collection + entries.at(0).uuid()),
             fileContent(site() + "resources/images/pic.jpg"));
    QCOMPARE(fileContent(collection + entries.at(1).uuid()),
             fileContent(site() + "resources/images/over.jpg"));
    QVERIFY(!QFileInfo::exists(collection + entries.at(2).uuid()));
    QCOMPARE(QDir(collection).entryList(QDir::Files).size(), 2);
    // The old file name must not appear in the new project.
    QVERIFY(!QFileInfo::exists(collection + "pic.jpg"));
    // The second caption on the second picture, its text kept plain.
    QVERIFY(entries.at(0).text().blocks().value(0).datas().toPlainText("en").contains("First"));
    QVERIFY(entries.at(1).text().blocks().value(0).datas().toPlainText("en").contains("Second <b>"));
    // The caption becomes the first block of the text and its description the second.
    QVERIFY(entries.at(1).text().blocks().value(1).datas().toPlainText("en").contains("Two"));

    QCOMPARE(gallery->source().entries().size(), 1);
    QCOMPARE(gallery->responsiveGallery(lg())->thumbWidth(), 120);
    QCOMPARE(gallery->responsiveGallery(lg())->spacing(), 5);
    // The gallery stores its picture in the same way as the slide show, and the next check makes
    // sure that the two do not share a collection folder.
    QVERIFY(QFileInfo::exists(photos + gallery->source().collectionUuid() + "/" +
                              gallery->source().entries().first().uuid()));
    QVERIFY(gallery->source().collectionUuid() != slideShow->source().collectionUuid());
}

APP_TEST_MAIN(TestZq4Components)
#include "tst_zq4components.moc"
