#pragma once

#include "ImageProcessor/ImageProcessor.h"
#include "NumberRange.h"
#include "Serializable.h"

#include <QList>
#include <QSize>

class Project;
class SContext;

// One displayed size of a project picture: the publication generates one
// file per usage key (and a double-size copy when asked), shared by every
// component showing the same picture at the same width.
class WebImageUsage : public Serializable
{
    S_OBJECT(WebImageUsage)
public:
    // Generation version of published pictures, part of every usage key.
    static constexpr int GENERATION_VERSION = 1;
    // The sides a displayed size may have: at least a pixel, at most the
    // longest side the image processor makes.
    static constexpr NumberRange SIDE_RANGE{1, ImageProcessor::LARGEST_SIDE};

    // The size with each side brought within SIDE_RANGE; the size never set
    // (-1 x -1), which publishes a picture at its own size, stays so.
    static QSize fittedSize(const QSize &size);
    // Writes or reads a displayed size; reading fits it as fittedSize does.
    static void syncSize(SContext &c, const QString &key, QSize &size);

    int type() const { return mType; }
    void setType(int type) { mType = type; }
    // The uid of the picture's entry in the resource referential.
    QString src() const { return mSrc; }
    void setSrc(const QString &src) { mSrc = src; }
    bool isSrcEmpty() const { return mSrc.isEmpty(); }
    QSize size() const { return mSize; }
    void setSize(const QSize &size) { mSize = fittedSize(size); }
    bool isDoubleDensity() const { return mDoubleDensity; }
    void setDoubleDensity(bool on) { mDoubleDensity = on; }
    int jpegQuality() const { return mJpeg; }
    void setJpegQuality(int quality) { mJpeg = quality; }

    // Type 0, invalid size, no source, no double density; the quality stays.
    void clear();
    // Clears, then asks for the project's picture of the uid at the size, or
    // at its own size when it is an SVG picture. Changes nothing while the
    // project's index of its resources lacks the picture (or could not be
    // read).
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
