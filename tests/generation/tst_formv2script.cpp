/*
 * Runs the generation of a fixture site and checks the PHP script written for a form and the JSON
 * settings its page hands to the browser. The script tests place a form, save the page, run the
 * job through GenerationTestBench and read the file back from the path given by the form's sync
 * instance. Saving replaces the form's identifier, so it is read only afterwards and then used to
 * attach inputs. The site's log keeps the keys of written scripts, which is how the tests tell
 * whether a result was recorded. The settings test instead renders the home page and parses the
 * JSON out of its HTML.
 */
#include "AppTestMain.h"
#include "ComponentItems/Forms/DataItemFormV2_InputLargeText.h"
#include "ComponentItems/Forms/DataItemFormV2_InputUpload.h"
#include "ComponentItems/Forms/DataItemFormV2_LineEdit.h"
#include "FormScriptFields.h"
#include "FormV2Fields.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/PageTemplate.h"
#include "RenderedHome.h"
#include "WebSynchronization/FormV2SyncInstance.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Plain integers, so that they fit the int column "type" of the test tables and the int parameter
// of siteFile.
const int PREVIEW = Project::GENERATION_PREVIEW;
const int LOCAL = Project::GENERATION_LOCAL;
// The start of a call that marks the standard script. The custom code used below does not contain
// it, so finding it tells which script was written.
const QString MAILER = QStringLiteral("zqSendMail($TO, $FROM");
// Part of the answer written in place of a script that cannot send; both the switched-off custom
// code and the form without settings are recognised by it.
const QString UNAVAILABLE = QStringLiteral("'success' => false, 'message' => 'Form not available'");

// The two parts are joined without a separator, so the relative path must not start with a slash.
QString siteFile(LocalSite &site, int type, const QString &relative)
{
    return QString::fromUtf8(fileContent(site.project->generationFolderPath(type) + relative));
}

// A form of the home page named as saving the page names it; the page is saved.
DataItemForm *savedForm(ImageSite &site)
{
    DataItemForm *form = placeForm(site, QStringLiteral("unnamed"), formTestLang());
    QString error;
    // A failed save is only logged here, as a helper that returns a value cannot use QVERIFY. The
    // tests notice it by their own checks.
    if (!site.project->homePage()->save(&error))
        qWarning("%s", qPrintable(error));
    return form;
}

// Returns the result, so that the calling test can stop at the save rather than fail later on an
// outdated script.
bool saveHome(LocalSite &site)
{
    QString error;
    const bool saved = site.project->homePage()->save(&error);
    if (!saved)
        qWarning("%s", qPrintable(error));
    return saved;
}

// Whether PHP reads the file without a syntax error; its output in output.
bool phpLints(const QString &path, QString *output)
{
    QProcess php;
    // Both channels are merged so that the message of a syntax error is in the output whichever
    // one PHP writes it to.
    php.setProcessChannelMode(QProcess::MergedChannels);
    php.start(QStringLiteral("php"), {QStringLiteral("-l"), path});
    // Waits up to two minutes. False also comes back when php cannot be started; output is then
    // left untouched, so the failure message stays empty.
    if (!php.waitForFinished(120000))
        return false;
    *output = QString::fromUtf8(php.readAll());
    // Both checks are needed, since the exit code means something only when the process ended
    // normally. The output is set before this, so the caller can print it on failure.
    return php.exitStatus() == QProcess::NormalExit && php.exitCode() == 0;
}

// The form settings the page script of the home page is given.
QJsonObject formSettingsOfPage(const RenderedHome &home)
{
    // Cuts the JSON argument out of the script call. The end is a closing bracket at the start of
    // a line; JSON writes a line break inside a string as an escape, so no message text can end
    // the cut early. Without the call the result is an empty object, which the test checks first.
    const QString start = QStringLiteral("TrvoFormV2.init(");
    const int from = home.texts.html.indexOf(start);
    if (from < 0)
        return QJsonObject();
    const int begin = from + start.size();
    const int end = home.texts.html.indexOf(QStringLiteral("\n)"), begin);
    return QJsonDocument::fromJson(home.texts.html.mid(begin, end - begin).toUtf8()).object();
}

// The home page holding a form identified "form_a", its page in one
// language or two.
void addFormWithLanguages(Project *project, const QStringList &codes,
                          const std::function<void(DataItemForm *)> &set)
{
    ProjectLangSettings &languages = project->langSettings();
    // Each language of a multilingual site has a folder of its own.
    languages.setMultilangEnabled(codes.size() > 1);
    // Removes the languages the fixture project starts with, so that the site has just the given
    // codes, in the given order.
    languages.entries().clear();
    for (const QString &code : codes) {
        ProjectLangSettingsEntry entry(code);
        entry.setIsoCode(code);
        QString error;
        if (!languages.addEntry(entry, &error))
            qWarning("%s", qPrintable(error));
    }
    // The list of codes must not be empty: the form's default content is made in the first one,
    // and the test stores its own message in that same language.
    DataItemForm *form = fromDefaultContent(DataItemForm(), codes.first()).release();
    form->setUuidSendButton(QStringLiteral("form_a"));
    // The form belongs to the page before set is called, so the callback changes the very object
    // that will be rendered.
    project->homePage()->pageData()->items().append(form);
    set(form);
}

} // namespace

// The server scripts of the second-generation forms, written by the runs of
// the publication job over the fixture project, and the form settings each
// page hands to its page script.
class TestFormV2Script : public QObject
{
    Q_OBJECT

private slots:
    void standardScriptSendsTheInputsInPositionOrder();
    void aTemplatesFormTakesTheInputsOfEachPageShowingIt();
    // QtTest pairs a slot with its table by the _data ending and runs the test once per row, so
    // the two names have to change together.
    void scriptOfEachSendType_data();
    void scriptOfEachSendType();
    void scriptWithoutSendSettingsAnswersAnError();
    void scriptIsWrittenAgainAfterAPageSave();
    void unwritableScriptIsNotRecorded();
    void pageFormSettings_data();
    void pageFormSettings();
};

void TestFormV2Script::standardScriptSendsTheInputsInPositionOrder()
{
    ImageSite site({QStringLiteral("320"), QStringLiteral("960")});
    QVERIFY(site.project);
    DataItemForm *form = savedForm(site);
    // Taken after the save in savedForm. The inputs below are tied to the form by this value, and
    // the script's folder is named after it.
    const QString id = form->uuidSendButton();
    QVERIFY(!id.isEmpty() && id != QStringLiteral("unnamed"));
    // Placed out of order: the script follows the page from top to bottom.
    auto *file = addFieldInput<DataItemFormV2_InputUpload>(site.project.get(), id, QStringLiteral("CV"), 700);
    // Half a megabyte, 0.5 * 1048576 = 524288, is the max_bytes expected at the end.
    file->maxUpload() = 0.5;
    auto *name = addFieldInput<DataItemFormV2_LineEdit>(site.project.get(), id, QStringLiteral("Name"), 100);
    name->setMaxChars(256);
    auto *mail = addFieldInput<DataItemFormV2_LineEdit>(site.project.get(), id, QStringLiteral("Mail"), 150);
    // The type alone does not set is_mail in the script; the reply flag on the next line does.
    // "Other" has the type without the flag and is expected as false.
    mail->setTextType(DataItemFormV2_LineEdit::TextType::Email);
    mail->useEmailAsReplyTo() = true;
    // Turned off here only; "Name", "Other" and the file are left as created and are expected to
    // be mandatory.
    mail->setMandatory(false);
    // An e-mail not chosen for the reply.
    auto *other =
        addFieldInput<DataItemFormV2_LineEdit>(site.project.get(), id, QStringLiteral("Other"), 170);
    other->setTextType(DataItemFormV2_LineEdit::TextType::Email);
    // A group is mandatory when any of its radio buttons is: the second one.
    QList<TestRadioInput *> grouped;
    for (int i = 0; i < 3; ++i) {
        // Positions are 200, 250 and 300, and the last argument puts all three in group 0. The
        // first radio button, whose label stands for the group, is not mandatory itself, so the
        // expected true can come only from the second.
        grouped << addRadio(site, id, QStringLiteral("Grouped %1").arg(i), 200 + 50 * i, 0);
        grouped.last()->setMandatory(i == 1);
    }
    // Another group none of whose radio buttons is mandatory.
    QList<TestRadioInput *> optional;
    for (int i = 0; i < 2; ++i) {
        // Positions 330 and 350 in group 1, between the first group and "Alone", so a mix-up of
        // the two groups would show in the label order.
        optional << addRadio(site, id, QStringLiteral("Optional %1").arg(i), 330 + 20 * i, 1);
        optional.last()->setMandatory(false);
    }
    // With -1 the radio button is in no group, so it gets a field of its own, with its own label
    // and its own mandatory flag.
    TestRadioInput *alone = addRadio(site, id, QStringLiteral("Alone"), 400, -1);
    alone->setMandatory(true);
    // The label is left empty on purpose: the script is expected to name this field "Untitled
    // field".
    auto *note = addFieldInput<DataItemFormV2_InputLargeText>(site.project.get(), id, QString(), 500);
    note->setMaxChars(1000);
    // The inputs were added after the first save, so the page is saved once more before the run.
    QVERIFY(saveHome(site));

    SynchronizationProjectContext run;
    QVERIFY2(GenerationTestBench::run(site.project.get(), LOCAL, run), qPrintable(run.errorMessage()));
    QVERIFY2(run.warnings().isEmpty(), qPrintable(run.warnings().join('\n')));
    const QString path = QStringLiteral("trvo_res/generated/php/") + id + QStringLiteral("/form.php");
    // The path is the fixed folder, the identifier and a fixed file name, so each form has a
    // folder of its own.
    QCOMPARE(form->sendProps().syncInstance().formPhpPath(), path);
    const QString script = siteFile(site, LOCAL, path);
    QVERIFY(site.log()->hasKey(form->sendProps().syncInstance().syncKey()));
    QString lint;
    // Checked before the contents: text searches could succeed in a file PHP cannot read.
    QVERIFY2(phpLints(site.project->generationFolderPath(LOCAL) + path, &lint), qPrintable(lint));

    // The labels in mail order: one radio button per group.
    QStringList labels;
    for (const char *label :
         {"Name", "Mail", "Other", "Grouped 0", "Optional 0", "Alone", "Untitled field", "CV"})
        labels << QStringLiteral("'label'=>'%1'").arg(label);
    // Each search starts at the last hit and has to land beyond it, so the labels must all be
    // present and in this order. A missing label gives -1 and fails the same comparison.
    int at = 0;
    for (const QString &label : labels) {
        const int found = script.indexOf(label, at);
        QVERIFY2(found > at, qPrintable(label));
        at = found;
    }
    // Of a group only the first radio button gives its label; the others must not appear as fields
    // of their own.
    QVERIFY(!script.contains("Grouped 1") && !script.contains("Grouped 2"));
    QVERIFY(!script.contains("Optional 1"));
    // Each field's checks: every field marked mandatory is, whatever its kind.
    const auto field = [&script, form](const DataItemFormV2Input *input) {
        // Narrows the search to the part of the script for one field. Without this,
        // 'is_mandatory'=>true of any other field would satisfy the check.
        return scriptField(script, input->phpFieldName(form));
    };
    QVERIFY2(field(name).contains("'is_mandatory'=>true"), qPrintable(script));
    QVERIFY(field(name).contains("'max_chars'=>256"));
    QVERIFY(field(name).contains("'is_mail'=>false"));
    QVERIFY(field(mail).contains("'is_mail'=>true"));
    QVERIFY(field(mail).contains("'is_mandatory'=>false"));
    QVERIFY(field(alone).contains("'is_mandatory'=>true"));
    // This radio button was set to not mandatory; the flag comes from the second one in its group.
    QVERIFY(field(grouped.first()).contains("'is_mandatory'=>true"));
    QVERIFY(field(optional.first()).contains("'is_mandatory'=>false"));
    QVERIFY(field(other).contains("'is_mail'=>false"));
    QVERIFY(field(other).contains("'is_mandatory'=>true"));
    QVERIFY(field(file).contains("'is_mandatory'=>true"));
    // A field without a limit of its own still has one.
    QVERIFY(field(alone).contains("'max_chars'=>7000"));
    QVERIFY(field(note).contains("'max_chars'=>1000"));
    QVERIFY(field(file).contains("'is_file'=>true"));
    QVERIFY(field(file).contains("'max_bytes'=>524288"));
}

// A form on a template layer shown by two of the three pages, with an input
// of its own and one on the home page: its script holds the fields each
// page posts, and only those, and each page names itself in the script's
// address.
void TestFormV2Script::aTemplatesFormTakesTheInputsOfEachPageShowingIt()
{
    ImageSite site({QStringLiteral("320"), QStringLiteral("960")});
    QVERIFY(site.project);
    Project *project = site.project.get();
    // Looks for a template that is no master. The loop has no break, so the last one that fits is
    // used; any such template will do.
    PageTemplate *layer = nullptr;
    for (PageTemplate *candidate : project->templates()) {
        if (!candidate->isMasterOrMasterBottom())
            layer = candidate;
    }
    QVERIFY(layer);
    Page *home = project->homePage();
    // A list of its own, so taking out the home page leaves the project unchanged. Exactly two
    // pages must remain: one to show the layer and one to go without it.
    QList<Page *> others = project->pages();
    others.removeOne(home);
    QCOMPARE(others.size(), 2);
    Page *other = others.at(0);
    Page *without = others.at(1);
    // The layer is set explicitly on all three pages, and null takes it off the last one, so the
    // outcome does not depend on what the fixture had set.
    for (Page *page : {home, other, without})
        page->setLayerOfKind(layer->layerKind(), page == without ? nullptr : layer);
    DataItemForm *form = fromDefaultContent(DataItemForm(), formTestLang()).release();
    layer->pageData()->items().append(form);
    QString error;
    // Saving the layer gives the form its final identifier, which the next lines need in order to
    // attach the inputs.
    QVERIFY2(layer->save(&error), qPrintable(error));
    const QString id = form->uuidSendButton();
    // "Town" goes on the layer and is therefore posted by each page showing it; "Name" goes on the
    // home page and is posted from there alone.
    addFieldInput<DataItemFormV2_LineEdit>(project, id, QStringLiteral("Town"), 300, layer);
    addFieldInput<DataItemFormV2_LineEdit>(project, id, QStringLiteral("Name"), 100, home);
    // Saves the layer a second time too, because an input was added to it after its first save.
    for (BasePage *page : project->basePages())
        QVERIFY2(page->save(&error), qPrintable(error));

    SynchronizationProjectContext run;
    QVERIFY2(GenerationTestBench::run(project, LOCAL, run), qPrintable(run.errorMessage()));
    QVERIFY2(run.warnings().isEmpty(), qPrintable(run.warnings().join('\n')));
    const QString path = form->sendProps().syncInstance().formPhpPath();
    const QString script = siteFile(site, LOCAL, path);
    QString lint;
    QVERIFY2(phpLints(project->generationFolderPath(LOCAL) + path, &lint), qPrintable(lint));
    // Lists which of the two labels stand in the entry of one page. The result follows the order
    // of the list tried here, not that of the script, so it says nothing about field order.
    const auto labels = [&script](const QString &pageKey) {
        QStringList found;
        for (const QString &label : {QStringLiteral("Name"), QStringLiteral("Town")}) {
            const QString line =
                script.mid(script.indexOf(PhpCodeHelpers::formatPhpString(pageKey) + " => array("));
            // Cuts at the bracket indented by four blanks that closes the page's entry; otherwise
            // the labels of the pages after it would be counted as well.
            const QString set = line.left(line.indexOf("\n    ),"));
            if (set.contains("'label'=>'" + label + "'"))
                found << label;
        }
        return found;
    };
    // The template is no page of the site: nothing posts under no page.
    QVERIFY(!script.contains(PhpCodeHelpers::formatPhpString(QString()) + " => array("));
    QCOMPARE(labels(home->uid()), (QStringList{"Name", "Town"}));
    QCOMPARE(labels(other->uid()), QStringList{"Town"});
    // A page that does not show the layer must not be named in the script at all, not even with an
    // empty list.
    QVERIFY(!script.contains(PhpCodeHelpers::formatPhpString(without->uid())));

    // The home page posts to the script under its key.
    const GenerationPageLangContext language(project->langSettings(),
                                             project->langSettings().activeLanguageCodes().first());
    const QString html =
        siteFile(site, LOCAL, PageFileLocation(project, home->pageData(), &language, 3).pagePath());
    // The quote after the key shows that the address ends there, with no further parameter.
    QVERIFY2(html.contains(path + "?page=" + home->uid() + "\""), qPrintable(html));

    // Any page may change the fields: the script is written at every run.
    SynchronizationProjectContext again;
    // Nothing was saved since the first run, yet the script is written once more. The count of 1
    // also shows one script for the form, not one for each page showing it.
    QVERIFY2(GenerationTestBench::run(project, LOCAL, again), qPrintable(again.errorMessage()));
    QCOMPARE(GenerationTestBench::typeNames(again).count("FormV2GenerationObject"), 1);
}

void TestFormV2Script::scriptOfEachSendType_data()
{
    QTest::addColumn<int>("typeSend");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("codeEnabled");
    QTest::addColumn<QString>("expected"); // the script, or a part of it
    QTest::addColumn<bool>("exact");
    QTest::addColumn<bool>("warned");
    // Stored for the standard rows as well, to show that the send type decides and that code left
    // in the settings is ignored there.
    const QString custom = QStringLiteral("<?php echo 'custom';");
    QTest::newRow("standard") << 0 << custom << true << MAILER << false << false;
    QTest::newRow("custom: the code as it stands") << 1 << custom << true << custom << true << false;
    QTest::newRow("custom left empty: an empty script")
        << 1 << QString() << true << QString() << true << false;
    QTest::newRow("custom switched off: an error answer and a warning")
        << 1 << custom << false << UNAVAILABLE << false << true;
    // Type 2 is read from the stored text like the others and has to fall back to the standard
    // script without a warning.
    QTest::newRow("an unknown type: the standard script") << 2 << custom << true << MAILER << false << false;
}

void TestFormV2Script::scriptOfEachSendType()
{
    QFETCH(int, typeSend);
    QFETCH(QString, code);
    QFETCH(bool, codeEnabled);
    QFETCH(QString, expected);
    QFETCH(bool, exact);
    QFETCH(bool, warned);
    ImageSite site({QStringLiteral("320"), QStringLiteral("960")});
    QVERIFY(site.project);
    DataItemForm *form = savedForm(site);
    // A reference into the form, so all changes below act on the form that is generated. The page
    // is not saved again: the run takes the settings from memory.
    SendFormV2Props &props = form->sendProps();
    // The type as a file holds it.
    QString text = props.toString();
    // Guards the replacement below. If the text were written differently, replace would change
    // nothing and each row would silently test type 0.
    QVERIFY(text.contains("<type_send>0</type_send>"));
    text.replace("<type_send>0</type_send>", QStringLiteral("<type_send>%1</type_send>").arg(typeSend));
    QVERIFY(props.fromString(text));
    // Set after fromString, so that reading the text cannot overwrite the code or the switch.
    props.customPhp().setCode(QString(), code);
    props.customPhp().setEnabled(codeEnabled);

    SynchronizationProjectContext run;
    QVERIFY2(GenerationTestBench::run(site.project.get(), LOCAL, run), qPrintable(run.errorMessage()));
    const QString path = props.syncInstance().formPhpPath();
    // Asked for separately because one row expects an empty script, whose content alone could not
    // show that the file was written.
    QVERIFY(QFileInfo::exists(site.project->generationFolderPath(LOCAL) + path));
    const QString script = siteFile(site, LOCAL, path);
    if (exact)
        QCOMPARE(script, expected);
    else
        QVERIFY2(script.contains(expected), qPrintable(script));
    // Exactly one warning or none, so an unexpected message from any part of the run fails the row
    // too. The warning has to name the page, for the user to find the form.
    QCOMPARE(run.warnings().size(), warned ? 1 : 0);
    if (warned)
        QVERIFY(run.warnings().first().contains(site.project->homePage()->displayName()));
    // Recorded in every row, also when the script holds only the error answer.
    QVERIFY(site.log()->hasKey(props.syncInstance().syncKey()));
}

void TestFormV2Script::scriptWithoutSendSettingsAnswersAnError()
{
    ImageSite site({QStringLiteral("320"), QStringLiteral("960")});
    QVERIFY(site.project);
    SynchronizationProjectContext run;
    // A full run first, so that the context holds what the walk over the project collected; the
    // orphan is then generated in that same context.
    QVERIFY(GenerationTestBench::run(site.project.get(), LOCAL, run));
    // A form the project walk did not meet.
    FormV2SyncInstance orphan;
    orphan.setUuidSendButton("orphan");
    orphan.setUuidUpdate("orphan-update");
    // The caller owns the created object, hence the unique_ptr.
    std::unique_ptr<BaseGenerableObject> object(orphan.createGenerationObject());
    QCOMPARE(object->typeName(), QStringLiteral("FormV2GenerationObject"));
    // Generating succeeds even though no settings were found: the script is written with the error
    // answer, and the single warning below is the only sign of it.
    QVERIFY(object->generate(&run));
    QVERIFY(siteFile(site, LOCAL, "trvo_res/generated/php/orphan/form.php").contains(UNAVAILABLE));
    QCOMPARE(run.warnings().size(), 1);
    QVERIFY(site.log()->hasKey(orphan.syncKey()));
}

void TestFormV2Script::scriptIsWrittenAgainAfterAPageSave()
{
    ImageSite site({QStringLiteral("320"), QStringLiteral("960")});
    QVERIFY(site.project);
    savedForm(site);
    // Makes one run and counts the form scripts it had to write. A failed run gives -1, so it
    // cannot be mistaken for the 0 of a run with nothing to do.
    const auto formObjects = [&site] {
        SynchronizationProjectContext run;
        if (!GenerationTestBench::run(site.project.get(), LOCAL, run))
            return -1;
        return static_cast<int>(GenerationTestBench::typeNames(run).count("FormV2GenerationObject"));
    };
    // The expected series is 1, 0, 1: the first run writes the script, the second finds it
    // recorded and passes over it, and saving the page makes it due again.
    QCOMPARE(formObjects(), 1);
    QCOMPARE(formObjects(), 0);
    QVERIFY(saveHome(site));
    QCOMPARE(formObjects(), 1);
}

void TestFormV2Script::unwritableScriptIsNotRecorded()
{
    ImageSite site({QStringLiteral("320"), QStringLiteral("960")});
    QVERIFY(site.project);
    DataItemForm *form = savedForm(site);
    // The instance is read after the save in savedForm, so its path and key already use the final
    // identifier.
    const FormV2SyncInstance &instance = form->sendProps().syncInstance();
    // A file where the script's folder should be.
    const QString folder =
        site.project->generationFolderPath(LOCAL) + instance.formPhpPath().section('/', 0, -2);
    // section() drops the last part of the path, leaving the folder that should hold form.php. A
    // file of that name keeps the folder from being created, so the script cannot be written.
    QVERIFY(FileUtils::writeFileContent(folder, "in the way"));
    SynchronizationProjectContext run;
    QVERIFY(!GenerationTestBench::run(site.project.get(), LOCAL, run));
    // The key must stay out of the log after a failure, since a recorded script is passed over by
    // later runs and would never be written.
    QVERIFY(!site.log()->hasKey(instance.syncKey()));
}

void TestFormV2Script::pageFormSettings_data()
{
    // An empty "ownMessage" means the form has no message of its own, and the site's standard text
    // is then expected as "success". An empty "warning" means there is nothing to complain about.
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("typeSend");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("ownMessage");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("success");
    QTest::addColumn<QString>("preview"); // empty: no preview message
    QTest::addColumn<QString>("warning");
    // Without a prefix; the rows add "./" for a page at the root and "../" for a page in a
    // language folder.
    const QString url = QStringLiteral("trvo_res/generated/php/form_a/form.php");
    const QString sent = QStringLiteral("form successfully sent !");
    const QString previewText = QStringLiteral("PREVIEW MODE !,You have to publish to send forms !");
    const QStringList one{"en"};
    QTest::newRow("one language: the script from the root") << one << LOCAL << 0 << "a@x.test;b@x.test"
                                                            << ""
                                                            << "./" + url << sent << ""
                                                            << "";
    QTest::newRow("a language folder: the script one level up")
        << QStringList{"en", "fr"} << LOCAL << 0 << "a@x.test"
        << ""
        << "../" + url << sent << ""
        << "";
    // The message contains a closing script tag. It has to come back unchanged from the JSON but
    // must not stand in the page as it is, where it would end the script early.
    QTest::newRow("the form's own message") << one << LOCAL << 0 << "a@x.test"
                                            << "Merci </script><b>"
                                            << "./" + url << "Merci </script><b>"
                                            << ""
                                            << "";
    QTest::newRow("a preview tells that it does not send") << one << PREVIEW << 0 << "a@x.test"
                                                           << ""
                                                           << "./" + url << sent << previewText << "";
    QTest::newRow("no recipient") << one << LOCAL << 0 << ""
                                  << ""
                                  << "./" + url << sent << ""
                                  << "No email in your formulary !";
    // Recipients are separated by semicolons and each one counts: the first address is well
    // formed, so the warning can come only from the second.
    QTest::newRow("a bad second recipient") << one << LOCAL << 0 << "a@b.test;bad"
                                            << ""
                                            << "./" + url << sent << ""
                                            << "Your email is invalid !";
    // The recipient is empty as in the row "no recipient", but type 1 sends by its own code, so no
    // warning is expected.
    QTest::newRow("custom sending: no recipient to check") << one << LOCAL << 1 << ""
                                                           << ""
                                                           << "./" + url << sent << ""
                                                           << "";
}

void TestFormV2Script::pageFormSettings()
{
    QFETCH(QStringList, languages);
    QFETCH(int, type);
    QFETCH(int, typeSend);
    QFETCH(QString, to);
    QFETCH(QString, ownMessage);
    QFETCH(QString, url);
    QFETCH(QString, success);
    QFETCH(QString, preview);
    QFETCH(QString, warning);
    // The callback prepares the project before the page is rendered. It captures the row's values
    // by reference, which is sound because it is used while they are still in scope.
    const RenderedHome home(
        [&](Project *project) {
            // Clears the project's default recipient. Otherwise it could stand in for an empty
            // "to", and the row without a recipient would not test what it says.
            project->projectData().mailSettings().setDefaultTo(QString());
            addFormWithLanguages(project, languages, [&](DataItemForm *form) {
                form->sendProps().fieldTo() = to;
                form->sendProps().setSendType(static_cast<SendFormV2Props::SendType>(typeSend));
                // Stored in the first language, the one the form was created in; with "en" and
                // "fr" that is "en".
                form->successMessage().setPlainText(languages.first(), ownMessage);
            });
        },
        0, type);
    QVERIFY(home.rendered);
    // The page's markup keeps the settings inside their script.
    QVERIFY(!home.texts.html.contains("Merci </script>"));
    // Parsing undoes the escaping, so the comparisons below see the texts as the page script will.
    const QJsonObject forms = formSettingsOfPage(home);
    QVERIFY2(!forms.isEmpty(), qPrintable(home.htmlBetween("TrvoFormV2.init(", ");")));
    // The settings are keyed by form identifier, and the page holds this one form.
    QCOMPARE(forms.keys(), QStringList{"form_a"});
    const QJsonObject settings = forms.value("form_a").toObject();
    QStringList keys{"close_label",
                     "failure_message",
                     "file_size_message",
                     "invalid_message",
                     "mandatory_message",
                     "success_message",
                     "url",
                     "warning_message"};
    if (!preview.isEmpty())
        keys << "preview_message";
    // QJsonObject gives its keys sorted, so the expected list is sorted too, after preview_message
    // has been added to its end where needed.
    std::sort(keys.begin(), keys.end());
    QCOMPARE(settings.keys(), keys);
    QCOMPARE(settings.value("url").toString(), url);
    QCOMPARE(settings.value("success_message").toString(), success);
    // In rows without a preview the key is absent, and an absent value reads as an empty string,
    // so this line fits both cases; the key list above tells them apart.
    QCOMPARE(settings.value("preview_message").toString(), preview);
    // Unlike the preview message, this key is always present and is simply empty when the
    // recipients are in order.
    QCOMPARE(settings.value("warning_message").toString(), warning);
    // What the page says of a refused or failed send, and its close button:
    // the site's texts (the bench installs no catalogue).
    QCOMPARE(settings.value("mandatory_message").toString(),
             QStringLiteral("please fill in the mandatory fields"));
    QCOMPARE(settings.value("file_size_message").toString(), QStringLiteral("the file is too large"));
    QCOMPARE(settings.value("invalid_message").toString(), QStringLiteral("please check the values entered"));
    QCOMPARE(settings.value("failure_message").toString(),
             QStringLiteral("form could not be sent, please try again later"));
    QCOMPARE(settings.value("close_label").toString(), QStringLiteral("Close"));
}

APP_TEST_MAIN(TestFormV2Script)
#include "tst_formv2script.moc"
