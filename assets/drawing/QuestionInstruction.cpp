/*
 * Draws word-wrapped bold instruction text inside `area`, 6 pixels in from each side. It measures
 * the wrapped height first, so it can return the rows used: that height plus 8 (6 above the text
 * and 2 below).
 */
#include "QuestionInstruction.h"

#include "Style.h"

#include <QFontMetrics>
#include <QPainter>

int paintInstruction(QPainter& p, const QRect& area, const QString& text) {
    const QFont font = Style::font(Style::Face::Sans, 15, true);
    const QRect bounds = QFontMetrics(font).boundingRect(area.adjusted(6, 0, -6, 0), Qt::TextWordWrap, text);
    const QRect rect(area.left() + 6, area.top() + 6, area.width() - 12, bounds.height());
    Style::drawText(p, rect, Qt::AlignLeft | Qt::TextWordWrap, text, font, Style::ink);
    return rect.height() + 8;
}
