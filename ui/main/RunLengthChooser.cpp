/*
 * Builds the run-length control as a grid: a caption and a list filled from
 * RunState::runLengthChoices, with the run's time and a note below. Only a choice the player makes
 * goes out, as lengthChosen with the length itself, not its index. showNextRun sets the shown
 * length, time and note from the game's state without sending that signal.
 */
#include "RunLengthChooser.h"

#include "ControlKit.h"
#include "FormQnControls.h"
#include "FormQnLayout.h"
#include "Palette.h"
#include "QuizGame.h"
#include "RunState.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

RunLengthChooser::RunLengthChooser(QWidget* parent) : QWidget(parent) {
    using namespace ControlKit;
    setObjectName(LayoutQt::name(Layout::FormQn::RunLengthChooser));
    setGeometry(LayoutQt::rect(Layout::FormQn::RunLengthChooser));
    const QFont text = ControlKit::font(FormQnFonts::textBold);
    setFont(text);
    setTextColour(this, LayoutQt::colour(Palette::gold));

    lengthCaption_ = new QLabel(QStringLiteral("Questions in a run:"), this);
    ComboRunLength = new QComboBox(this);
    ComboRunLength->setObjectName(QStringLiteral("ComboRunLength"));
    ComboRunLength->setAccessibleName(QStringLiteral("Questions in a run"));
    for (const int length : RunState::runLengthChoices) {
        // Each item carries its length as data, so the chosen value and findData work on lengths,
        // not on positions in the list.
        ComboRunLength->addItem(QString::number(length), length);
    }
    lengthCaption_->setBuddy(ComboRunLength);
    LabelRunTime = new QLabel(this);
    LabelRunTime->setObjectName(QStringLiteral("LabelRunTime"));
    LabelRunNote = new QLabel(this);
    LabelRunNote->setObjectName(QStringLiteral("LabelRunNote"));
    LabelRunNote->setWordWrap(true);
    for (QLabel* label : {lengthCaption_, LabelRunTime, LabelRunNote}) {
        // Plain text, so a time or note is never read as rich text.
        label->setTextFormat(Qt::PlainText);
    }

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(lengthCaption_, 0, 0);
    grid->addWidget(ComboRunLength, 0, 1);
    grid->addWidget(LabelRunTime, 1, 0, 1, 3);
    grid->addWidget(LabelRunNote, 2, 0, 1, 3);
    // The empty third column and fourth row take the spare room, keeping the controls packed at
    // the top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);

    // activated fires only on the player's own choice, not on setCurrentIndex, so the game setting
    // the value sends no lengthChosen back.
    connect(ComboRunLength, &QComboBox::activated, this,
            [this](int index) { emit lengthChosen(ComboRunLength->itemData(index).toInt()); });
}

void RunLengthChooser::showNextRun(int chosen, int questions, int seconds, bool timed, bool mixedTest) {
    {
        const QSignalBlocker quiet(ComboRunLength);
        // A length missing from the list makes findData give -1, which leaves the list with
        // nothing selected.
        ComboRunLength->setCurrentIndex(ComboRunLength->findData(chosen));
    }
    lengthCaption_->setVisible(!mixedTest);
    ComboRunLength->setVisible(!mixedTest);
    LabelRunTime->setText(
        QStringLiteral("Time allowed: ") +
        QString::fromStdString(timed ? QuizGame::timeText(seconds) : QuizGame::noTimeLimitText));
    QString note;
    if (mixedTest) {
        note = QStringLiteral("The test asks %1 questions across the quiz modules.").arg(questions);
    } else if (questions < chosen) {
        note =
            QStringLiteral("This module has %1 questions at this level: the run ends when they are used up.")
                .arg(questions);
    }
    LabelRunNote->setText(note);
}

QWidget* RunLengthChooser::lengthList() const {
    return ComboRunLength;
}
