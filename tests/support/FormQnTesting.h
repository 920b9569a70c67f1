#pragma once

// Helpers shared by the tests of the main window: the harness's window over a private Images folder,
// with message boxes answered by script.

#include "ImageFiles.h"
#include "MainWindowHarness.h"
#include "Module1.h"
#include "ModuleCatalogue.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <deque>
#include <string>
#include <vector>

namespace FormQnTesting {

// The colour of each picture in the test Images folder, so a shown picture tells its file.
inline QColor tickColour() {
    return QColor(0x10, 0xA0, 0x10);
}
inline QColor questionMarkColour() {
    return QColor(0xA0, 0xA0, 0x10);
}
inline QColor bigTickColour() {
    return QColor(0x10, 0x60, 0x10);
}
inline QColor rightColour() {
    return QColor(0x00, 0xC0, 0x00);
}
inline QColor wrongColour() {
    return QColor(0xC0, 0x00, 0x00);
}
inline QColor notAttemptedColour() {
    return QColor(0x80, 0x80, 0x80);
}
inline QColor cursorColour() {
    return QColor(0x00, 0x00, 0xF0);
}
inline QColor questionPictureColour(int slot) {
    return slot == 0 ? QColor(0x20, 0x40, 0x80) : QColor(0x80, 0x40, 0x20);
}

// Writes a plain picture of one colour; the readers go by content, so PNG serves every name.
inline bool writePicture(const QString& folder, const QString& name, QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(QDir(folder).filePath(name), "PNG");
}

// The colour at the middle of the picture a label shows; invalid when it shows none.
inline QColor shownColour(const QLabel* label) {
    const QImage image = label->pixmap().toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// The offscreen platform cannot cut windows nor pass on a dialog's size hints, and says so each time
// such a window is shown.
inline void quietMaskWarnings() {
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QStringLiteral("does not support setting window masks")) &&
                !message.contains(QStringLiteral("does not support propagateSizeHints"))) {
                previous(type, context, message);
            }
        });
}

// The results message at the end of a run, as the box shows it.
inline QString results(int score, int right, int wrong, int skipped) {
    return QStringLiteral("Your Score is %1\nNo. of right answers : %2\nNo. of wrong answers : %3\n"
                          "No. of questions not attempted : %4")
        .arg(score)
        .arg(right)
        .arg(wrong)
        .arg(skipped);
}

struct ShownMessage {
    QString text;
    MessageButtons buttons;
};

// An Images folder of its own with every picture the window reads, named as the game names them.
class ImagesFolder {
public:
    ImagesFolder() {
        const QString path = dir_.path();
        writePicture(path, "tick.gif", {16, 16}, tickColour());
        writePicture(path, "question.gif", {16, 16}, questionMarkColour());
        writePicture(path, "bigtick.gif", {16, 16}, bigTickColour());
        writePicture(path, "right.jpg", {25, 25}, rightColour());
        writePicture(path, "wrong.jpg", {25, 25}, wrongColour());
        writePicture(path, "notattempted.JPG", {25, 25}, notAttemptedColour());
        writePicture(path, "hyperlink.ico", {32, 32}, cursorColour());
        QuestionBank bank;
        Module1::fillQuestionBank(bank);
        const QSize sizes[] = {{605, 385}, {545, 310}};
        for (const int module : pictureModules()) {
            for (int slot = 0; slot < 2; ++slot) {
                const std::string& name = bank.cell(module, 1, slot, FieldQuestion);
                writePicture(path, QString::fromStdString(name), sizes[slot], questionPictureColour(slot));
            }
        }
        ImageFiles::setImagesFolder(path);
    }
    ~ImagesFolder() { ImageFiles::setImagesFolder(QString()); }
    QString path() const { return dir_.path(); }
    void remove(const QString& name) const { QDir(dir_.path()).remove(name); }

private:
    QTemporaryDir dir_;
};

// Made before the window, whose load step reads the tree pictures.
struct WithImagesFolder {
    ImagesFolder images;
};

// The main window shown on the offscreen screen, with the question order given by `fractions`
// ({0.1, 0.9}: slot 0 first; {0.9, 0.1}: slot 1 first) and its boxes answered from `answers` (OK
// once they run out).
class Harness : public WithImagesFolder, public MainWindowHarness {
public:
    explicit Harness(std::vector<float> fractions = {0.1f, 0.9f}) : MainWindowHarness(std::move(fractions)) {
        form.setMessageHook([this](const QString& text, MessageButtons buttons) {
            messages.push_back({text, buttons});
            if (answers.empty()) {
                return MessageResult::Ok;
            }
            const MessageResult answer = answers.front();
            answers.pop_front();
            return answer;
        });
        form.show();
        exposed = QTest::qWaitForWindowExposed(&form);
    }

    // Gives the answers in turn by mouse: 'r' right, 'w' wrong, 's' skipped with the skip confirmed.
    void answerInTurn(const QString& outcomes) {
        for (const QChar outcome : outcomes) {
            if (outcome == QLatin1Char('s')) {
                answers.push_front(MessageResult::Yes);
                click(QStringLiteral("ButtonSkip"));
                continue;
            }
            clickOption(outcome == QLatin1Char('r') ? rightOption() : wrongOption());
            click(QStringLiteral("ButtonNext"));
        }
    }

    // Clicks the module's node and then the start control.
    void startRun(const QString& key) {
        clickNode(key);
        click(QStringLiteral("pictureStart"));
    }

    std::deque<MessageResult> answers;
    std::vector<ShownMessage> messages;
    bool exposed = false;
};

} // namespace FormQnTesting
