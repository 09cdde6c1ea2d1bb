#pragma once

#include "Serializable.h"

#include <QList>
#include <QSize>

class Project;

// One displayed size of a project picture: the publication generates one
// file per usage key (and a double-size copy when asked), shared by every
// component showing the same picture at the same width.
class WebImageUsage : public Serializable
{
    S_OBJECT(WebImageUsage)
public:
    // Generation version of published pictures, part of every usage key.
    static constexpr int GENERATION_VERSION = 1;

    int type() const { return mType; }
    void setType(int type) { mType = type; }
    // The uid of the picture's entry in the resource referential.
    QString src() const { return mSrc; }
    void setSrc(const QString &src) { mSrc = src; }
    bool isSrcEmpty() const { return mSrc.isEmpty(); }
    QSize size() const { return mSize; }
    void setSize(const QSize &size) { mSize = size; }
    bool isDoubleDensity() const { return mDoubleDensity; }
    void setDoubleDensity(bool on) { mDoubleDensity = on; }
    int jpegQuality() const { return mJpeg; }
    void setJpegQuality(int quality) { mJpeg = quality; }

    // Type 0, invalid size, no source, no double density; the quality stays.
    void clear();
    // Clears, then asks for the project's picture of the uid at the size, or
    // at its own size when it is an SVG picture; stays cleared when the
    // project's resources do not hold the picture.
    void prepareFixedSize(Project *project, const QString &uid, const QSize &size);
    // 1, then 2 when a double-density picture is generated too.
    QList<int> densities() const;
    // Source uid, "-", width, "-t" and the type when it is not 0, "-" and
    // the generation version, with "2x" in front for a double-density usage.
    QString generationKey() const;

    void sync() override;

private:
    int mType = 0;
    QString mSrc;
    QSize mSize = QSize(-1, -1);
    bool mDoubleDensity = false;
    int mJpeg = -1;
};
