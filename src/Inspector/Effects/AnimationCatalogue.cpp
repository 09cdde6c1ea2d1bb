/*
 * Crosses a bundled XML list of animations with the text of a style sheet. load() reads the sheet
 * from the data folder and hands its text to load(styleSheet), which refills the ordered labels
 * and the label-to-key map together. groupOf() searches that map the other way, from key to label.
 */
#include "AnimationCatalogue.h"

#include "ApplicationUtils.h"
#include "LogRecord.h"

#include <QFile>
#include <QXmlQuery>

namespace {

const QString ANIMATION_LIST_RESOURCE = QStringLiteral(":/animations/list_animations.xml");

// One text per group of the list: its label, then the value of each of its
// options, separated by line breaks.
const QString ANIMATION_GROUPS_QUERY =
    QStringLiteral("for $group in doc($doc_anims)/html/body/select/optgroup "
                   "return string-join((fn:data($group/@label), for $option in $group/option return "
                   "fn:data($option/@value)), "
                   "codepoints-to-string(10))");

} // namespace

QString AnimationCatalogue::styleSheetPath()
{
    return ApplicationUtils::pathDatas() + QStringLiteral("www/trvo_res/libs/animate/animate.min.css");
}

void AnimationCatalogue::load()
{
    QFile file(styleSheetPath());
    QString styleSheet;
    // An unreadable sheet is logged but does not stop the load: the empty text still goes through,
    // so the former lists are cleared.
    if (file.open(QIODevice::ReadOnly))
        styleSheet = QString::fromUtf8(file.readAll());
    else
        LOG_RECORD(LogRecord::Failure) << "The animation style sheet cannot be read: " << file.fileName();
    load(styleSheet);
}

void AnimationCatalogue::load(const QString &styleSheet)
{
    // Cleared before the first early return, so a failed load leaves an empty catalogue instead of
    // the previous one.
    mGroups.clear();
    mKeysByGroup.clear();
    QFile list(ANIMATION_LIST_RESOURCE);
    if (!list.open(QIODevice::ReadOnly)) {
        LOG_RECORD(LogRecord::Failure) << "The animation list cannot be read: " << ANIMATION_LIST_RESOURCE;
        return;
    }

    QXmlQuery query;
    // The query reads the list through this variable, so the file has to be open here and outlive
    // the query.
    query.bindVariable(QStringLiteral("doc_anims"), &list);
    query.setQuery(ANIMATION_GROUPS_QUERY);
    QStringList groups;
    if (!query.isValid() || !query.evaluateTo(&groups)) {
        LOG_RECORD(LogRecord::Failure)
            << "The animation list cannot be evaluated: " << ANIMATION_LIST_RESOURCE;
        return;
    }
    for (const QString &group : qAsConst(groups)) {
        // "Fading", "fadeIn", "fadeOut" on three lines give the label "Fading" and two values, of
        // which the test below drops "fadeOut".
        QStringList values = group.split(QLatin1Char('\n'));
        const QString label = values.takeFirst().simplified();
        for (const QString &option : qAsConst(values)) {
            const QString value = option.simplified();
            if (!value.contains(QLatin1String("Out"), Qt::CaseInsensitive) && styleSheet.contains(value))
                mKeysByGroup.insert(label, value);
        }
        if (mKeysByGroup.contains(label))
            mGroups.append(label);
    }
}

QString AnimationCatalogue::groupOf(const QString &key) const
{
    // The map is sorted by label, so a key listed under two groups yields the alphabetically first
    // one.
    for (auto it = mKeysByGroup.cbegin(); it != mKeysByGroup.cend(); ++it) {
        if (it.value() == key)
            return it.key();
    }
    return QString();
}
