#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

// The poster's four sections, each filling its rectangle.
void drawInverses(QPainter& painter, const QRect& rect);
void drawSquaresAndCubes(QPainter& painter, const QRect& rect);
void drawPercentages(QPainter& painter, const QRect& rect);
void drawCheatSheet(QPainter& painter, const QRect& rect);

// 1/n as a percentage with at most two decimals and no trailing zeros ("12.5", "33.33").
QString percentOfInverse(int n);

// What the poster says, as it reads: each written once for the drawing and for whoever checks it.
namespace PosterText {

enum class Section { Inverses, SquaresAndCubes, Percentages, CheatSheet };
inline constexpr Section sections[] = {Section::Inverses, Section::SquaresAndCubes, Section::Percentages,
                                       Section::CheatSheet};

QString title(Section section);

// The tables: a header row, then one row for each n from 1 to 20.
QList<QStringList> inverseRows();
QList<QStringList> squaresAndCubesRows();

// The text sections' lines; the cheat sheet's left column, then its right, as long as each other.
QStringList percentageLines();
QStringList cheatSheetLines();

// The first screen's note beside a section's button: what the section holds, and a sample of it.
struct Note {
    QString holds;
    QString sample;
};
Note firstScreenNote(Section section);

} // namespace PosterText
