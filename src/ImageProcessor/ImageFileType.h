#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

class QIODevice;

// The picture types the program tells apart; the values are the ones the
// project files store.
enum class ImageFileType { Other = 0, Gif = 1, Jpeg = 2, Svg = 3, Png = 4 };

// The type of a Qt image reader format name ("gif", "jpeg", "svg", "png"),
// compared without regard to case; Other for any other name.
ImageFileType imageTypeFromFormat(const QByteArray &format);
// The type of the picture the device holds, from the format the Qt image
// reader detects in its content; Other when it is not a picture of these types.
ImageFileType imageTypeOfDevice(QIODevice *device);
// The same for a file: its content decides, not its name.
ImageFileType imageTypeOfFile(const QString &path);
// The file extension of the type ("jpg" for JPEG); empty for Other.
QString imageTypeExtension(ImageFileType type);
// The Qt image format name of the type ("JPEG" for JPEG); empty for Other.
QByteArray imageTypeFormatName(ImageFileType type);
// The pixel size of a picture file, read from its header; invalid when the
// file is not a readable picture.
QSize getImageSize(const QString &path);
// Whether the file holds an SVG picture.
bool isSvgFile(const QString &path);
// Whether the file holds a picture of these types that decodes: a header
// that reads well is not enough, a damaged body fails here. An SVG picture
// only has to be recognised.
bool isReadablePicture(const QString &path);
// What the user is told of files refused as pictures: the files by name.
QString unreadablePicturesMessage(const QStringList &paths);
