// The pictures the main window reads from the Images folder: placeholders for missing ones, read again
// on every call, and the link's cursor.
#include "FormQnTesting.h"

#include "ClickableLabel.h"
#include "RunQuestions.h"

#include <QFrame>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace FormQnTesting;

// Each slot gets its own Harness, which supplies the images folder the form reads from.
class FormQnPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietMaskWarnings(); }
    void missingPicturesShowPlaceholders();
    void picturesAreReadAgainOnEveryCall();
    void linkCursorComesFromTheIconFile();
    void pictureOptionsNameTheirLetterOnce_data();
    void pictureOptionsNameTheirLetterOnce();
};

// With an empty folder set before the second window is built, every picture that window reads is
// missing, and no box may be raised on that account.
void FormQnPicturesTest::missingPicturesShowPlaceholders() {
    Harness h;
    QTemporaryDir empty;
    ImageFiles::setImagesFolder(empty.path());
    {
        MainWindowHarness bareWindow(h.random);
        FormQn& bare = bareWindow.form;
        std::vector<ShownMessage> shown;
        bare.setMessageHook([&](const QString& text, MessageButtons buttons) {
            shown.push_back({text, buttons});
            return MessageResult::Ok;
        });
        QTreeWidgetItem* root = bare.findChild<QTreeWidget*>("TreeViewModules")->topLevelItem(0);
        // Even without its file, the root node's icon must still give a 16×16 pixmap.
        QCOMPARE(root->icon(0).pixmap(16, 16).size(), QSize(16, 16));
        // The window's slots are called directly on the bare form, outside the Harness's click
        // helpers.
        bare.TreeViewModules_NodeClick(treeNode(bare, QStringLiteral("m13")));
        bare.pictureStart_Click();
        auto* picture = bare.findChild<QLabel*>("ImageQn");
        QVERIFY(!picture->pixmap().isNull());
        QVERIFY(!bare.findChild<QFrame*>("FrameImageQN")->isHidden());
        bare.findChild<QRadioButton*>("Option1")->click();
        bare.ButtonNext_Click();
        // ImageQn1(0) is the mark for the first answer, and its placeholder must be scaled to the
        // label's own size.
        auto* mark = bare.findChild<QLabel*>("ImageQn1(0)");
        QVERIFY(!mark->isHidden());
        QVERIFY(!mark->pixmap().isNull());
        QCOMPARE(mark->pixmap().size(), mark->size());
        bare.stopTick();
        bare.LabelHere_MouseMove();
        QCOMPARE(bare.findChild<QLabel*>("LabelHere")->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(shown.empty());
    }
    // Restores the folder that the outer Harness h created, which the placeholder part had
    // replaced with the empty one.
    ImageFiles::setImagesFolder(h.images.path());
}

// Every mark reads its file again, so a picture changed on disk shows at the next mark.
void FormQnPicturesTest::picturesAreReadAgainOnEveryCall() {
    Harness h;
    h.startRun("m1");
    h.clickOption(h.wrongOption());
    h.click("ButtonNext");
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(0)")), wrongColour());
    const QColor changed(0x40, 0x10, 0x90);
    // Rewrites wrong.jpg as a 25×25 picture in a new colour after the first mark has already been
    // drawn.
    QVERIFY(writePicture(h.images.path(), "wrong.jpg", {25, 25}, changed));
    h.clickOption(h.wrongOption());
    h.click("ButtonNext");
    // The first mark keeps the old colour and the second shows the new one, so the file is read at
    // each mark rather than cached.
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(0)")), wrongColour());
    QCOMPARE(shownColour(h.control<QLabel>("ImageQn1(1)")), changed);
}

void FormQnPicturesTest::linkCursorComesFromTheIconFile() {
    Harness h;
    auto* link = h.control<ClickableLabel>("LabelHere");
    // Before the mouse is over it, the link shows the standard pointing hand.
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    h.startRun("m1");
    h.answers = {MessageResult::Ok};
    h.click("ButtonQuit"); // the end frame, with the link
    QTest::mouseMove(h.form.windowHandle(), h.clickPoint(link));
    QCoreApplication::processEvents();
    // Hovering over the link in the end frame gives it a bitmap cursor whose pixel at (16, 16)
    // matches the icon file's colour.
    QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(link->cursor().pixmap().toImage().pixelColor(16, 16), cursorColour());
}

void FormQnPicturesTest::pictureOptionsNameTheirLetterOnce_data() {
    QTest::addColumn<int>("module");
    // One row per picture module, tagged like "m13".
    for (const std::int16_t module : pictureModules()) {
        QTest::addRow("m%d", int(module)) << int(module);
    }
}

// Each picture question of the module's bank in the answer strip: beside its letter an option shows its
// caption, or nothing where the caption is that letter, never the letter a second time. Such an option
// is named by its letter for assistive tools, and its key still chooses it.
void FormQnPicturesTest::pictureOptionsNameTheirLetterOnce() {
    QFETCH(int, module);
    Harness h;
    int questions = 0;
    for (const Level level : {Level::Simple, Level::Medium, Level::Complex}) {
        for (std::int16_t slot = 0; slot < QuestionBank::slotCount; ++slot) {
            const Question question =
                bankQuestion(h.bank, static_cast<std::int16_t>(module), level, slot, true);
            // Empty slots of the bank are skipped; the check at the end makes sure each module
            // still had at least one question.
            if (question.text.empty()) {
                continue;
            }
            ++questions;
            // Each question is shown directly on the form, without running a game, so every slot
            // of every level is checked.
            h.form.showQuestion(question);
            for (int i = 0; i < 4; ++i) {
                const QString letter = h.text(QStringLiteral("LabelOptionLetter%1").arg(i + 1));
                const auto* option = h.control<QRadioButton>(QStringLiteral("Option%1").arg(i + 1));
                const QString where =
                    QStringLiteral("%1/%2 %3: \"%4\"").arg(int(level)).arg(slot).arg(letter, option->text());
                QCOMPARE(letter, QString(QLatin1Char(optionLetter(i))));
                QVERIFY2(option->text().trimmed() != letter, qPrintable(where));
                // An option counts as lettered only when its whole caption equals its letter, e.g.
                // "A" on the first option.
                const bool lettered = question.options[static_cast<std::size_t>(i)] == letter.toStdString();
                QVERIFY2(option->text().isEmpty() == lettered, qPrintable(where));
                QCOMPARE(option->accessibleName(), lettered ? letter : QString());
            }
        }
    }
    QVERIFY(questions > 0);

    // A real run follows, so that the keys A to D can be shown to check Option1 to Option4 in
    // turn.
    h.startRun(QStringLiteral("m%1").arg(module));
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(h.form.windowHandle(), Qt::Key(Qt::Key_A + i));
        QVERIFY(h.control<QRadioButton>(QStringLiteral("Option%1").arg(i + 1))->isChecked());
    }
}

QTEST_MAIN(FormQnPicturesTest)
#include "FormQnPicturesTest.moc"
