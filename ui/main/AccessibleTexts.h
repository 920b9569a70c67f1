#pragma once

#include "GameView.h"

#include <QString>

#include <string>

struct FormQnControls;

// What the main window tells assistive tools about controls whose meaning is only drawn: hot spots
// over the skin, picture buttons, progress marks and question pictures.
namespace AccessibleTexts {

// Names every hot spot and picture button by what a click on it does.
void nameControls(FormQnControls& controls);

// "Question 1: right" for progress mark 0 showing "right.jpg".
QString progressMarkName(std::int16_t position, const std::string& imageName);

// The window knows a picture question only by its file name and options, not what it draws.
QString pictureQuestionDescription(const Question& question);

// A chart drawn at run time is read out whole: the question, the chart's figures and the options.
QString chartQuestionDescription(const Question& question);

} // namespace AccessibleTexts
