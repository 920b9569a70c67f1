#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

// One picture the program shows: its file name (whose suffix picks the format), where the
// build puts it, its size in pixels and the code that draws it.
struct Picture {
    enum class Destination { ImagesFolder, Resources, Icons };

    QString name;
    Destination destination = Destination::ImagesFolder;
    QSize size;
    QColor background; // Qt::transparent keeps the corners see-through (icons, cursor)
    std::function<void(QPainter&)> paint;
    // At most 256 colours, though the format could hold more: the program keeps such a picture
    // with a palette, a byte a pixel.
    bool paletteColours = false;
};

using PictureList = std::vector<Picture>;

PictureList mainWindowPictures();
PictureList pagePictures();
PictureList markPictures();
PictureList questionPictureList();
PictureList startAndEndPictures();
PictureList flashCardPictures();
PictureList posterPictures();
PictureList iconPictures();
