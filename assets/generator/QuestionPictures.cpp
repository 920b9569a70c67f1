// The question pictures: each drawn from the data that also gives its answer key.
#include "Picture.h"
#include "QuestionPainter.h"
#include "Style.h"

#include <QFileInfo>
#include <QPainter>

namespace {

// Everything of a question picture lies in this corner, the part the picture frame shows.
constexpr QRect visiblePart(0, 0, 545, 310);
constexpr QSize jpegSize(605, 385);

} // namespace

PictureList questionPictureList() {
    PictureList list;
    for (const QuestionPicture& question : questionPictures()) {
        const QString name = QString::fromStdString(question.fileName);
        const bool gif = QFileInfo(name).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0;
        list.push_back({name, Picture::Destination::ImagesFolder, gif ? visiblePart.size() : jpegSize,
                        Style::white, [&question](QPainter& p) {
                            std::visit([&](const auto& data) { paintQuestion(p, visiblePart, data); },
                                       question.data);
                        }});
    }
    return list;
}
