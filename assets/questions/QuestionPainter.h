#pragma once

#include "QuestionInstruction.h"
#include "QuestionPicture.h"

#include <QRect>
#include <QString>

class QPainter;

// Each kind of question picture is drawn by the file beside its data, inside `area`.
void paintQuestion(QPainter& painter, const QRect& area, const ChartQuestion& question);
void paintQuestion(QPainter& painter, const QRect& area, const SeriesQuestion& question);
void paintQuestion(QPainter& painter, const QRect& area, const TransformQuestion& question);
void paintQuestion(QPainter& painter, const QRect& area, const OddTurnQuestion& question);
void paintQuestion(QPainter& painter, const QRect& area, const OddFigureQuestion& question);
void paintQuestion(QPainter& painter, const QRect& area, const DifferentFigureQuestion& question);
void paintQuestion(QPainter& painter, const QRect& area, const AnalogyQuestion& question);
void paintQuestion(QPainter& painter, const QRect& area, const FillQuestion& question);
void paintQuestion(QPainter& painter, const QRect& area, const ErrorQuestion& question);
void paintQuestion(QPainter& painter, const QRect& area, const JumbledQuestion& question);

// "A" to "D" labels under option cells and in option lists.
QString optionLabel(int index);
