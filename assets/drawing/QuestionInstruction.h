#pragma once

#include <QRect>
#include <QString>

class QPainter;

// The instruction line at the top of every question picture, wrapped to the width of `area`;
// returns the rows it took. Bank pictures and charts drawn at run time share it, so both read alike.
int paintInstruction(QPainter& painter, const QRect& area, const QString& text);
