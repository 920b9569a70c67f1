// The Simple and Complex questions: slots 0 and 1 of every quiz module, in the form of the Medium rows.
#include "Module1Levels.h"

namespace Module1 {

void fillSimpleQuestions(QuestionBank& b) {
    // Equals Level::Simple's value, the bank's level coordinate.
    constexpr int simple = 0;
    // The answer letter picks one of the four options in order, a to d. 48.5 + 23.7 = 72.2 is the
    // first option, hence "a".
    b.setRow(0, simple, 0, "48.5 + 23.7", "72.2", "71.2", "72.12", "62.2", "a");
    // 305 - 178 = 127, the second option, hence "b".
    b.setRow(0, simple, 1, "305 - 178", "137", "127", "117", "133", "b");
    // 25*36 = 900, the second option.
    b.setRow(1, simple, 0, "25*36", "800", "900", "960", "1000", "b");
    b.setRow(1, simple, 1, "48*12", "576", "566", "586", "476", "a");
    // 16*19 = 304 is the product nearest 300; the others give 264, 273 and 340.
    b.setRow(2, simple, 0, "What is 300 approximately equal to?", "16*19", "11*24", "13*21", "17*20", "a");
    b.setRow(2, simple, 1, "What is 450 approximately equal to?", "18*22", "21*21", "19*27", "15*33", "b");
    b.setRow(3, simple, 0, "4.9*6.1", "29.89", "30.89", "28.89", "24.89", "a");
    b.setRow(3, simple, 1, "12.5*8.2", "112.5", "102.5", "100.5", "98.5", "b");
    b.setRow(4, simple, 0, "Square of 15", "225", "215", "252", "255", "a");
    // 12*12 = 144, the second option.
    b.setRow(4, simple, 1, "Square Root of 144", "14", "12", "16", "11", "b");
    b.setRow(5, simple, 0, "144/12", "12", "14", "11", "13", "a");
    b.setRow(5, simple, 1, "630/15", "40", "42", "43", "45", "b");
    b.setRow(6, simple, 0, "98.4/4", "24.6", "26.4", "23.6", "24.06", "a");
    b.setRow(6, simple, 1, "157.5/7", "21.5", "22.5", "23.5", "25.2", "b");
    b.setRow(7, simple, 0, "25 Percent of 80", "20", "25", "16", "40", "a");
    // 1/4 = 0.25, the second option.
    b.setRow(7, simple, 1, "Inverse of 4", "0.4", "0.25", "0.52", "0.2", "b");
    // For a square ending in 5: 3*4 = 12, then append 25, giving 1225.
    b.setRow(8, simple, 0, "35*35", "1225", "1125", "1235", "1325", "a");
    // Near-base shortcut: 99*97 = 100*(97-1) + 1*3 = 9603, the second option.
    b.setRow(8, simple, 1, "99*97", "9503", "9603", "9703", "9613", "b");
    b.setRow(9, simple, 0, "(12+8)*5", "100", "110", "68", "52", "a");
    // Division comes first: 8 + 7 = 15.
    b.setRow(9, simple, 1, "48/6+7", "13", "15", "14", "16", "b");
    // The rows go from module 9 to 11, because the catalogue's module 10 is the Print Poster node,
    // not a quiz. Picture rows hold an image file name in the question field.
    b.setRow(11, simple, 0, "DIQnS1.jpg", "40", "45", "50", "55", "b");
    b.setRow(11, simple, 1, "DIQnS2.jpg", "120", "150", "180", "210", "c");
    // The options here are only the labels A to D, and the answer letter still counts from the
    // first option.
    b.setRow(12, simple, 0, "VSQnS1.JPG", "A", "B", "C", "D", "a");
    b.setRow(12, simple, 1, "VSQnS2.JPG", "A", "B", "C", "D", "b");
    b.setRow(13, simple, 0, "QnS1.jpg", "A", "B", "C", "D", "c");
    b.setRow(13, simple, 1, "QnS2.jpg", "A", "B", "C", "D", "d");
    b.setRow(14, simple, 0, "2, 4, 6, 8, ?", "10", "12", "9", "16", "a");
    // Each term doubles the one before, so 48 follows 24.
    b.setRow(14, simple, 1, "3, 6, 12, 24, ?", "36", "48", "30", "42", "b");
    b.setRow(15, simple, 0, "4:8, 7:?", "14", "12", "15", "16", "a");
    // The pair is the cube: 2*2*2 = 8, so 4*4*4 = 64.
    b.setRow(15, simple, 1, "2:8, 4:?", "48", "64", "81", "60", "b");
    // Each letter becomes its place in the alphabet: C=3, A=1, T=20 gives 3120, so D=4, O=15, G=7
    // gives 4157.
    b.setRow(16, simple, 0, "CAT : 3120 :: DOG : ?", "4157", "4167", "4715", "5157", "a");
    // Each letter moves one place on, so PQR gives QRS.
    b.setRow(16, simple, 1, "ABC : BCD :: PQR : ?", "QRT", "QRS", "PRS", "RST", "b");
    b.setRow(17, simple, 0, "Choose the word with closest meaning for 'Happy'", "Glad", "Angry", "Tired", "Quiet", "a");
    b.setRow(17, simple, 1, "Choose the word with closest meaning for 'Begin'", "Finish", "Start", "Pause", "Delay", "b");
    b.setRow(18, simple, 0, "Choose the opposite word for 'Ancient'", "Modern", "Old", "Rare", "Famous", "a");
    b.setRow(18, simple, 1, "Choose the opposite word for 'Generous'", "Kind", "Stingy", "Wealthy", "Honest", "b");
    b.setRow(19, simple, 0, "Choose the odd man out.", "carrot", "apple", "banana", "mango", "a");
    b.setRow(19, simple, 1, "Choose the odd man out.", "triangle", "circle", "square", "pentagon", "b");
    b.setRow(20, simple, 0, "AnalogyS1.gif", "A", "B", "C", "D", "a");
    b.setRow(20, simple, 1, "AnalogyS2.gif", "A", "B", "C", "D", "c");
    b.setRow(21, simple, 0, "FillS1.gif", "A", "B", "C", "D", "b");
    b.setRow(21, simple, 1, "FillS2.gif", "A", "B", "C", "D", "a");
    b.setRow(22, simple, 0, "ErrorS1.gif", "A", "B", "C", "D", "a");
    b.setRow(22, simple, 1, "ErrorS2.gif", "A", "B", "C", "D", "b");
    b.setRow(23, simple, 0, "Choose the word with closest meaning for 'One who writes books'", "Author", "Editor",
             "Reader", "Printer", "a");
    b.setRow(23, simple, 1, "Choose the word with closest meaning for 'A place where books are kept'", "Museum",
             "Library", "Theatre", "Factory", "b");
    b.setRow(24, simple, 0, "Choose the word with closest meaning for 'Piece of cake'", "Very easy", "Very sweet",
             "Small part", "Costly", "a");
    b.setRow(24, simple, 1, "Choose the word with closest meaning for 'Break the ice'", "To quarrel",
             "To get talking", "To cool down", "To fail", "b");
    b.setRow(25, simple, 0, "JumbledS1.gif", "QPSR", "PQSR", "QSPR", "SPQR", "a");
    b.setRow(25, simple, 1, "JumbledS2.gif", "PRQS", "RPQS", "RQPS", "SRPQ", "b");
}

void fillComplexQuestions(QuestionBank& b) {
    // Equals Level::Complex's value.
    constexpr int complex = 2;
    // 1024.56 - 387.89 + 56.07 = 692.74, the third option.
    b.setRow(0, complex, 0, "1024.56 - 387.89 + 56.07", "682.74", "692.84", "692.74", "702.74", "c");
    b.setRow(0, complex, 1, "7845.3 - 2987.65 - 1203.08", "3645.57", "3664.57", "3654.67", "3654.57", "d");
    // 4873*967 = 4873000 - 4873*33 = 4873000 - 160809 = 4712191, option c.
    b.setRow(1, complex, 0, "4873*967", "4711191", "4722191", "4712191", "4712181", "c");
    b.setRow(1, complex, 1, "3096*2087", "6461452", "6460352", "6471352", "6461352", "d");
    b.setRow(2, complex, 0, "What is 2750 approximately equal to?", "47*61", "53*49", "58*47", "61*46", "c");
    b.setRow(2, complex, 1, "What is 4321 approximately equal to?", "67*63", "71*59", "73*61", "77*56", "d");
    b.setRow(3, complex, 0, "23.47*18.92", "443.05", "445.05", "444.05", "454.05", "c");
    b.setRow(3, complex, 1, "67.38*45.71", "3079.49", "3097.94", "3078.94", "3079.94", "d");
    // 14*14*14 = 2744, option c. On the next row, 84*84 = 7056, option d.
    b.setRow(4, complex, 0, "Cube Root of 2744", "12", "16", "14", "18", "c");
    b.setRow(4, complex, 1, "Square Root of 7056", "86", "76", "94", "84", "d");
    // Multiplying back: 108*847 = 86400 + 5076 = 91476.
    b.setRow(5, complex, 0, "91476/108", "837", "857", "847", "877", "c");
    b.setRow(5, complex, 1, "250401/573", "427", "447", "443", "437", "d");
    b.setRow(6, complex, 0, "48731.6/238", "203.75", "205.75", "204.75", "214.75", "c");
    b.setRow(6, complex, 1, "93128.45/517", "181.13", "180.31", "179.13", "180.13", "d");
    // 6/17 is about 0.353, so the answer is 0.35.
    b.setRow(7, complex, 0, "Inverse of 17/6", "0.37", "0.33", "0.35", "0.38", "c");
    // 264*0.375 = 99, the fourth option.
    b.setRow(7, complex, 1, "37.5 Percent of 264", "97", "101", "96", "99", "d");
    // Near-base shortcut: 996*988 = 1000*(988-4) + 4*12 = 984048.
    b.setRow(8, complex, 0, "996*988", "984408", "983048", "984048", "985048", "c");
    // Above the base: 1012*1007 = 1000*(1012+7) + 12*7 = 1019084.
    b.setRow(8, complex, 1, "1012*1007", "1019804", "1018084", "1019184", "1019084", "d");
    b.setRow(9, complex, 0, "(125/25)*(84/12)+19", "52", "56", "54", "45", "c");
    b.setRow(9, complex, 1, "(7.2*15)/(0.36*25)", "1.2", "120", "10.8", "12", "d");
    b.setRow(11, complex, 0, "DIQnC1.jpg", "12.5", "15", "17.5", "20", "a");
    b.setRow(11, complex, 1, "DIQnC2.jpg", "-12.5", "-10", "-7.5", "-5", "d");
    b.setRow(12, complex, 0, "VSQnC1.JPG", "A", "B", "C", "D", "d");
    b.setRow(12, complex, 1, "VSQnC2.JPG", "A", "B", "C", "D", "c");
    b.setRow(13, complex, 0, "QnC1.jpg", "A", "B", "C", "D", "b");
    b.setRow(13, complex, 1, "QnC2.jpg", "A", "B", "C", "D", "a");
    // The differences run 4, 6, 8, 10, so the next is 12 and the term is 42.
    b.setRow(14, complex, 0, "2, 6, 12, 20, 30, ?", "40", "44", "42", "36", "c");
    // Each term is twice the one before plus one: 47*2 + 1 = 95.
    b.setRow(14, complex, 1, "5, 11, 23, 47, ?", "94", "93", "97", "95", "d");
    // The rule is n*n + 1: 7*7 + 1 = 50, so 9*9 + 1 = 82.
    b.setRow(15, complex, 0, "7:50, 9:?", "81", "83", "82", "90", "c");
    // The rule is n*n*n - n: 64 - 4 = 60, so 216 - 6 = 210.
    b.setRow(15, complex, 1, "4:60, 6:?", "180", "216", "222", "210", "d");
    // Each letter becomes its place: B=2, E=5, A=1, D=4 gives 2514, the third option.
    b.setRow(16, complex, 0, "FACE : 6135 :: BEAD : ?", "2541", "2415", "2514", "2154", "c");
    // Each letter moves one place on, so WARM gives XBSN.
    b.setRow(16, complex, 1, "COLD : DPME :: WARM : ?", "XBSM", "YBSN", "XBTN", "XBSN", "d");
    b.setRow(17, complex, 0, "Choose the word with closest meaning for 'Ephemeral'", "Eternal", "Ethereal",
             "Fleeting", "Frugal", "c");
    b.setRow(17, complex, 1, "Choose the word with closest meaning for 'Obsequious'", "Obstinate", "Oblivious",
             "Ominous", "Servile", "d");
    b.setRow(18, complex, 0, "Choose the opposite word for 'Garrulous'", "Talkative", "Gracious", "Taciturn",
             "Grumpy", "c");
    b.setRow(18, complex, 1, "Choose the opposite word for 'Ebullient'", "Exuberant", "Elegant", "Eloquent",
             "Subdued", "d");
    b.setRow(19, complex, 0, "Choose the odd man out.", "tranquil", "serene", "turbulent", "placid", "c");
    b.setRow(19, complex, 1, "Choose the odd man out.", "sonnet", "ode", "elegy", "novella", "d");
    b.setRow(20, complex, 0, "AnalogyC1.gif", "A", "B", "C", "D", "b");
    b.setRow(20, complex, 1, "AnalogyC2.gif", "A", "B", "C", "D", "d");
    b.setRow(21, complex, 0, "FillC1.gif", "A", "B", "C", "D", "d");
    b.setRow(21, complex, 1, "FillC2.gif", "A", "B", "C", "D", "c");
    b.setRow(22, complex, 0, "ErrorC1.gif", "A", "B", "C", "D", "d");
    b.setRow(22, complex, 1, "ErrorC2.gif", "A", "B", "C", "D", "c");
    b.setRow(23, complex, 0, "Choose the word with closest meaning for 'One who can speak many languages'",
             "Linguist", "Translator", "Polyglot", "Orator", "c");
    b.setRow(23, complex, 1, "Choose the word with closest meaning for 'Fear of heights'", "Claustrophobia",
             "Hydrophobia", "Agoraphobia", "Acrophobia", "d");
    b.setRow(24, complex, 0, "Choose the word with closest meaning for 'Bite the bullet'", "To eat fast",
             "To get hurt", "To endure it", "To shoot back", "c");
    b.setRow(24, complex, 1, "Choose the word with closest meaning for 'A red herring'", "A rare fish", "A warning",
             "A bargain", "A false clue", "d");
    b.setRow(25, complex, 0, "JumbledC1.gif", "STPRQ", "SPRTQ", "SPTRQ", "PSTRQ", "c");
    b.setRow(25, complex, 1, "JumbledC2.gif", "QSTPR", "TQSPR", "QTPSR", "QTSPR", "d");
}

} // namespace Module1
