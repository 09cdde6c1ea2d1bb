#pragma once

#include <QMap>
#include <QString>

class MigrationZq4MainProcess;

// Walks the markup of old rich texts: the header "<zq_text_04>", then lines
// separated by the text "&#10;", each made of runs of text between tags
// "<key=value key='value' ...>" that change the style of the runs after
// them. Styles carry over from run to run and line to line, except the
// link ("lnk", "as_lnk"), which applies to the one run after its tag. The
// emitters write the output; they write nothing in this class.
class VrelkHtmlGenericParser
{
public:
    explicit VrelkHtmlGenericParser(MigrationZq4MainProcess *process) : mProcess(process) {}
    virtual ~VrelkHtmlGenericParser() = default;

    // False when the header is missing: the output then holds only the prefix.
    bool parse(const QString &text);
    QString output() const { return mOutput; }

protected:
    // Written before, respectively after, everything.
    virtual QString prefix() { return QString(); }
    virtual QString suffix() { return QString(); }
    // One run of text in the current style.
    virtual QString run(const QString &text) { return QString(); }
    // One line holding text, given its runs.
    virtual QString paragraph(const QString &runs) { return QString(); }
    // Breaks between lines, one per separator.
    virtual QString lineBreaks(int count) { return QString(); }

    QString style(const QString &key) const { return mStyle.value(key); }
    MigrationZq4MainProcess *process() const { return mProcess; }

private:
    void resetStyle();
    // The runs of one line.
    QString parseLine(const QString &line);
    // A run of text, after which the link no longer applies.
    QString takeRun(const QString &text);
    void readTag(const QString &tag);

    MigrationZq4MainProcess *mProcess;
    QMap<QString, QString> mStyle;
    QString mOutput;
};
