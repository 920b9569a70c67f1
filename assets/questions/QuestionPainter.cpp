/*
 * Turns an option index into its capital letter: 0 gives "A".
 */
#include "QuestionPainter.h"

QString optionLabel(int index) {
    return QString(QChar(u'A' + index));
}
