// The game's message boxes on a real X display, whose desktop style puts pictures on dialog
// buttons: the boxes' buttons carry none, so no box makes pictures of its own that stay behind, and
// no box makes Qt load the picture-format plugins the game never needs.
#include "FormQn.h"
#include "MainWindowTestParts.h"
#include "RandomSource.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QtTest>

namespace {

struct SeenBox {
    bool shown = false;
    bool anyPicture = false;
};

// Presses `answer` on the next message box once it shows and is painted, noting what it saw.
void pressWhenShown(QMessageBox::StandardButton answer, SeenBox* seen, int looksLeft = 200) {
    QTimer::singleShot(10, qApp, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            if (looksLeft > 0) {
                pressWhenShown(answer, seen, looksLeft - 1);
            }
            return;
        }
        QVERIFY(QTest::qWaitForWindowExposed(box));
        seen->shown = true;
        for (QAbstractButton* button : box->buttons()) {
            seen->anyPicture = seen->anyPicture || !button->icon().isNull();
        }
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });
}

QStringList loadedPictureFormatPlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(no /proc/self/maps)")};
    }
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int at = line.indexOf("/imageformats/");
        if (at >= 0) {
            const QString plugin = QString::fromLatin1(line.mid(at + 14));
            if (!found.contains(plugin)) {
                found << plugin;
            }
        }
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageResult)

class DisplayMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    // First: a box made here the plain way, as the next test makes one, loads them all.
    void noPluginForAFormatTheGameDoesNotUse();
    void buttonsCarryNoPictures_data();
    void buttonsCarryNoPictures();

private:
    // Shows a real box of `buttons` from the main window and presses `answer` on it.
    SeenBox showAndPress(MessageButtons buttons, QMessageBox::StandardButton answer, MessageResult expected);

    MainWindowTestParts parts_;
    SystemRandomSource random_;
    FormQn form_{parts_.over(random_)};
};

SeenBox DisplayMessageBoxTest::showAndPress(MessageButtons buttons, QMessageBox::StandardButton answer,
                                            MessageResult expected) {
    if (!form_.isVisible()) {
        form_.show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&form_)); }();
    }
    SeenBox seen;
    pressWhenShown(answer, &seen);
    const MessageResult result = form_.messageBox("Please select an option.", buttons);
    [&] {
        QVERIFY(seen.shown);
        QCOMPARE(int(result), int(expected));
    }();
    return seen;
}

void DisplayMessageBoxTest::buttonsCarryNoPictures_data() {
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<MessageResult>("expected");
    QTest::addRow("OK") << MessageButtons::Ok << QMessageBox::Ok << MessageResult::Ok;
    QTest::addRow("Yes and No") << MessageButtons::YesNo << QMessageBox::No << MessageResult::No;
    QTest::addRow("OK and Cancel") << MessageButtons::OkCancel << QMessageBox::Cancel
                                   << MessageResult::Cancel;
}

void DisplayMessageBoxTest::buttonsCarryNoPictures() {
    QFETCH(MessageButtons, buttons);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(MessageResult, expected);
    // The style of this display would give them pictures.
    QMessageBox plain(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
    QVERIFY(!plain.button(QMessageBox::Ok)->icon().isNull());

    const SeenBox seen = showAndPress(buttons, answer, expected);
    QVERIFY(!seen.anyPicture);
}

void DisplayMessageBoxTest::noPluginForAFormatTheGameDoesNotUse() {
    for (const MessageButtons buttons :
         {MessageButtons::Ok, MessageButtons::YesNo, MessageButtons::OkCancel}) {
        if (buttons == MessageButtons::YesNo) {
            showAndPress(buttons, QMessageBox::Yes, MessageResult::Yes);
        } else if (buttons == MessageButtons::OkCancel) {
            showAndPress(buttons, QMessageBox::Cancel, MessageResult::Cancel);
        } else {
            showAndPress(buttons, QMessageBox::Ok, MessageResult::Ok);
        }
    }
    // The game's own pictures are GIF, JPEG, BMP (built in) and icons.
    const QStringList used{QStringLiteral("libqgif.so"), QStringLiteral("libqjpeg.so"),
                           QStringLiteral("libqico.so")};
    QStringList others = loadedPictureFormatPlugins();
    others.removeIf([&used](const QString& plugin) { return used.contains(plugin); });
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QStringLiteral(", "))));
}

QTEST_MAIN(DisplayMessageBoxTest)
#include "DisplayMessageBoxTest.moc"
