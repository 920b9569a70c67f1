#pragma once

#include <QRect>

class QPainter;

// The poster's four sections, each filling its rectangle.
void drawInverses(QPainter& painter, const QRect& rect);
void drawSquaresAndCubes(QPainter& painter, const QRect& rect);
void drawPercentages(QPainter& painter, const QRect& rect);
void drawCheatSheet(QPainter& painter, const QRect& rect);

// 1/n as a percentage with at most two decimals and no trailing zeros ("12.5", "33.33").
QString percentOfInverse(int n);
