#include "ProgramMessageBox.h"

#include "AppTitle.h"
#include "CentredOnOwner.h"
#include "PlainMessageButtons.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>

namespace {

// Room in a title bar beside its caption: a window manager's icon and buttons, and its margins.
constexpr int titleBarRoom = 160;

// Wide enough for a window manager to show the whole caption, with the text and the buttons in the
// middle of the box, as far from its left edge as from its right.
void widenAndBalance(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (grid == nullptr || buttons == nullptr || label == nullptr) {
        return;
    }
    QFont captionFont = box.font();
    captionFont.setBold(true);
    const int width = QFontMetrics(captionFont).horizontalAdvance(box.windowTitle()) + titleBarRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
    buttons->setCenterButtons(true);
    // The text keeps its lines aligned on the left, as a block in the middle.
    label->setSizePolicy(QSizePolicy::Maximum, label->sizePolicy().verticalPolicy());
    const int labelIndex = grid->indexOf(label);
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(labelIndex, &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(label);
    // Centred between stretches rather than by the grid's alignment: the box takes its height from
    // the label's lines at the width the row gives it, which only a box layout hands on as the
    // width the label gets, so that a wrapped text keeps all its lines.
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addWidget(label);
    centred->addStretch();
    grid->addLayout(centred, row, 0, rowSpan, grid->columnCount());
}

QMessageBox::StandardButtons standardButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

MessageResult showProgramMessageBox(QWidget* parent, const QString& text, MessageButtons buttons,
                                    const MessageBoxLook& look) {
    const QString title = look.title.isEmpty() ? QString::fromUtf8(AppTitle) : look.title;
    CentredOnOwner<QMessageBox> box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    setPlainStandardButtons(box, standardButtons(buttons));
    box.setTextFormat(Qt::PlainText);
    if (!look.objectName.isEmpty()) {
        box.setObjectName(look.objectName);
    }
    if (look.defaultNo && buttons == MessageButtons::YesNo) {
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    }
    widenAndBalance(box);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageResult::Ok;
    case QMessageBox::Yes:
        return MessageResult::Yes;
    case QMessageBox::No:
        return MessageResult::No;
    case QMessageBox::Cancel:
        return MessageResult::Cancel;
    default:
        break;
    }
    if (buttons == MessageButtons::YesNo) {
        return MessageResult::No;
    }
    return buttons == MessageButtons::OkCancel ? MessageResult::Cancel : MessageResult::Ok;
}

MessageResult askThrough(const MessageHook& hook, QWidget* parent, const QString& text,
                         MessageButtons buttons, const MessageBoxLook& look) {
    return hook ? hook(text, buttons) : showProgramMessageBox(parent, text, buttons, look);
}
