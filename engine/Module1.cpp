#include "Module1.h"

#include "Module1Levels.h"

namespace Module1 {

QuestionBank& questionBank() {
    static QuestionBank bank;
    return bank;
}

void fillQuestionBank() { fillQuestionBank(questionBank()); }

void fillQuestionBank(QuestionBank& b) {
    fillSimpleQuestions(b);
    fillMediumQuestions(b);
    fillComplexQuestions(b);
}

void fillMediumQuestions(QuestionBank& b) {
    constexpr int medium = 1;
    b.setRow(0, medium, 0, "105.33 - 818.07", "-712.74", "-712.37", "-213.3", "-13", "a");
    b.setRow(0, medium, 1, "961.77 - 884.45", "74.3", "77.32", "44", "225.16", "b");
    b.setRow(1, medium, 0, "992*810", "803530", "803540", "803520", "803510", "c");
    b.setRow(1, medium, 1, "712*109", "77600", "77608", "77618", "77628", "b");
    b.setRow(2, medium, 0, "What is 640 approximately equal to?", "14*46", "6*107", "17*38", "11*59", "b");
    b.setRow(2, medium, 1, "What is 608 approximately equal to?", "9*68", "13*47", "13*46", "307*2", "b");
    b.setRow(3, medium, 0, "5.45*9.3", "50.69", "71.37", "21.3", "45.2", "a");
    b.setRow(3, medium, 1, "16.97*10.77", "174.3", "182.77", "144", "225.16", "b");
    b.setRow(4, medium, 0, "Square Root of  841", "29", "71", "21", "45", "a");
    b.setRow(4, medium, 1, "Cube Root of 125", "13", "5", "14", "25", "b");
    b.setRow(5, medium, 0, "58380/973 ", "60", "62", "58", "61", "a");
    b.setRow(5, medium, 1, "10440/348 ", "33", "30", "32", "29", "b");
    b.setRow(6, medium, 0, "25377.78/687 ", "35.84", "35.94", "36.84", "36.94", "d");
    b.setRow(6, medium, 1, "29063.6/452 ", "62.7", "63.8", "64.3", "63.1", "c");
    b.setRow(7, medium, 0, "Inverse of 9/3", "0.35", "0.35", "0.36", "0.33", "d");
    b.setRow(7, medium, 1, "60 Percent of 47", "26.7", "39.8", "28.2", "20.1", "c");
    b.setRow(8, medium, 0, "174*166", "28884", "28880", "28879", "28874", "a");
    b.setRow(8, medium, 1, "148*132", "19526", "19531", "19536", "19532", "c");
    b.setRow(9, medium, 0, "56/(32/80)*86 ", "32315", "21035", "11036", "12040", "d");
    b.setRow(9, medium, 1, "(15/41/38)*75 ", "0.50", "0.8", "0.72", "0.87", "c");
    b.setRow(11, medium, 0, "DIQn1.jpg", "33", "32", "30", "24", "d");
    b.setRow(11, medium, 1, "DIQn2.jpg", "-29", "-24", "-20", "-14", "c");
    b.setRow(12, medium, 0, "VSQn1.JPG", "A", "B", "C", "D", "c");
    b.setRow(12, medium, 1, "VSQn2.JPG", "A", "B", "C", "D", "d");
    b.setRow(13, medium, 0, "Qn1.jpg", "A", "B", "C", "D", "a");
    b.setRow(13, medium, 1, "Qn2.jpg", "A", "B", "C", "D", "b");
    b.setRow(14, medium, 0, "14, 41, 86, ?", "135", "315", "336", "149", "d");
    b.setRow(14, medium, 1, "22, 55, 110, ?", "267", "128", "187", "201", "c");
    b.setRow(15, medium, 0, "3:16, 5:?", "35", "31", "33", "36", "d");
    b.setRow(15, medium, 1, "10:102, 11:?", "267", "128", "123", "201", "c");
    b.setRow(16, medium, 0, "BKGE : 51225026 :: NYGG : ?", "2266776550", "1976776550", "1976776565", "1976265050",
             "d");
    b.setRow(16, medium, 1, "SSUE : 20201648 :: HXJO : ?", "42124028", "42124030", "44124028", "42103828", "d");
    b.setRow(17, medium, 0, "Choose the word with closest meaning for 'Conciliation'", "friendly", "suggest",
             "dilemma", "error", "a");
    // "access" is the option closest in meaning to "Approach".
    b.setRow(17, medium, 1, "Choose the word with closest meaning for 'Approach'", "salary", "stick", "access",
             "similar", "c");
    b.setRow(18, medium, 0, "Choose the opposite word for 'Fulmination'", "praise", "repetition", "escape",
             "ratification", "a");
    b.setRow(18, medium, 1, "Choose the opposite word for 'Truculence'", "exigence", "perseverance", "benevolence",
             "protuberance", "c");
    // "periodically" is the one word that is not a kind of reading matter (nor a noun).
    b.setRow(19, medium, 0, "Choose the odd man out.", "novel", "periodically", "newspaper", "magazine", "b");
    b.setRow(19, medium, 1, "Choose the odd man out.", "musician", "poet", "artist", "actor", "b");
    b.setRow(20, medium, 0, "Analogy1.gif", "A", "B", "C", "D", "b");
    b.setRow(20, medium, 1, "Analogy2.gif", "A", "B", "C", "D", "d");
    b.setRow(21, medium, 0, "Fill1.gif", "A", "B", "C", "D", "d");
    b.setRow(21, medium, 1, "Fill2.gif", "A", "B", "C", "D", "c");
    b.setRow(22, medium, 0, "Error1.gif", "A", "B", "C", "D", "c");
    b.setRow(22, medium, 1, "Error2.gif", "A", "B", "C", "D", "d");
    b.setRow(23, medium, 0, "Choose the word with closest meaning for 'Unpredictable; Irregular; Unsettled'",
             "Unalloyed", "Privy", "Aesthetic", "Erratic", "d");
    b.setRow(23, medium, 1, "Choose the word with closest meaning for 'Compliant; Obeying; Yielding'", "Conform",
             "Impetuous", "Impolitic", "Awry", "a");
    b.setRow(24, medium, 0, "Choose the word with closest meaning for 'Cash in one's chips'", "To stop", "To die",
             "To lose", "To quit", "b");
    b.setRow(24, medium, 1, "Choose the word with closest meaning for 'All thumbs'", "Efficient", "Elegant", "Clumsy",
             "Neat", "c");
    b.setRow(25, medium, 0, "Jumbled1.gif", "PQRS", "PQSR", "SRPQ", "SQPR", "c");
    b.setRow(25, medium, 1, "Jumbled2.gif", "PRTQS", "PRQST", "TSPRQ", "RTQSP", "d");
}

} // namespace Module1
