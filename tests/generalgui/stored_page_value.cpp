// The child process of tst_editunderway: reads a page file as a new start of
// the program reads it, and prints one value the page holds for a component,
// so that the test sees what reached the disk, not what its own process
// holds.
//
// stored_page_value <page file> <component uid> <value> <screen> <language>
//
// value: "rotation" (on the screen), "menu font size", "button font size",
// "input font size" (of a classic check box or radio box, on the screen), "corner" (the
// radii of a classic button, comma-separated), "elements" (of a classic
// list box, in the language), "smart text" (the plain text of the first
// block of a smart text, in the language; empty without one). A screen or a language the
// component holds nothing for yet gives what a new record holds, as the
// program shows it.
//
// Exit status: 0 with the value on standard output, 1 when the page cannot
// be read or holds no such value (the reason on standard error), 2 for bad
// arguments.

#include "ComponentItems/Button/DataItemButton.h"
#include "ComponentItems/Button/DataResponsiveButton.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/Forms/Classic/DataMultiLingualFormInput.h"
#include "ComponentItems/Forms/Classic/DataResponsiveFormInput.h"
#include "ComponentItems/Forms/DataItemFormInput.h"
#include "ComponentItems/Menu/DataItemMenu.h"
#include "ComponentItems/Menu/DataResponsiveMenu.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/LangKey.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/ScreenKey.h"
#include "Registry/ClassRegistry.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace {

// The value the component holds, none when it holds no such value.
std::optional<QString> storedValue(DataItemBase *component, const QString &value, const ScreenKey &screen,
                                   const LangKey &language)
{
    if (value == QLatin1String("rotation")) {
        DataResponsiveComp *record = component->responsiveComp(screen);
        return record ? std::optional<QString>(QString::number(record->geometry().rotation())) : std::nullopt;
    }
    if (value == QLatin1String("menu font size")) {
        auto *menu = dynamic_cast<DataItemMenu *>(component);
        DataResponsiveMenu *record = menu ? menu->responsiveMenu(screen) : nullptr;
        return record ? std::optional<QString>(QString::number(record->fontSize())) : std::nullopt;
    }
    auto *button = dynamic_cast<DataItemButton *>(component);
    if (value == QLatin1String("button font size")) {
        DataResponsiveButton *record = button ? button->buttonRecord(screen) : nullptr;
        return record ? std::optional<QString>(QString::number(record->fontSize())) : std::nullopt;
    }
    if (value == QLatin1String("corner")) {
        if (!button)
            return std::nullopt;
        QStringList radii;
        for (int radius : button->radius().radii())
            radii << QString::number(radius);
        return radii.join(QLatin1Char(','));
    }
    auto *input = dynamic_cast<DataItemFormInput *>(component);
    if (value == QLatin1String("input font size")) {
        auto *record =
            input ? dynamic_cast<DataResponsiveFormInput *>(input->responsiveData(screen)) : nullptr;
        return record ? std::optional<QString>(QString::number(record->fontSize())) : std::nullopt;
    }
    if (value == QLatin1String("elements")) {
        auto *record =
            input ? dynamic_cast<DataMultiLingualFormInput *>(input->multilingualData(language)) : nullptr;
        return record ? std::optional<QString>(record->text()) : std::nullopt;
    }
    if (value == QLatin1String("smart text")) {
        auto *text = dynamic_cast<DataItemSmartText *>(component);
        if (!text)
            return std::nullopt;
        const SmtTextTranslatableItem *item =
            text->textContainer().blockCount() > 0
                ? text->textContainer().block(0).datas().find(language.code())
                : nullptr;
        return item ? item->toPlainText() : QString();
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream error(stderr);
    if (arguments.size() != 6) {
        error << "usage: stored_page_value <page file> <component uid> <value> <screen> <language>\n";
        return 2;
    }
    registerPersistentClasses();
    PageData page;
    if (!page.read(arguments.at(1))) {
        error << "cannot read " << arguments.at(1) << '\n';
        return 1;
    }
    auto *component = dynamic_cast<DataItemBase *>(page.itemByUid(arguments.at(2)));
    const std::optional<QString> value =
        component ? storedValue(component, arguments.at(3), ScreenKey(ScreenResponsive(arguments.at(4))),
                                LangKey(arguments.at(5)))
                  : std::nullopt;
    if (!value) {
        error << "the page holds no " << arguments.at(3) << " of " << arguments.at(2) << '\n';
        return 1;
    }
    QTextStream(stdout) << *value;
    return 0;
}
