// What the poster says, worked out: every line of its sections and every sample on its first screen
// is checked by computing it (a rule over a range of numbers, a figure to its written places), its
// tables run from 1 to 20 and are right, and the module hints that send the player to the poster
// name only what it shows.
#include "ModuleCatalogue.h"
#include "PosterSections.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

using PosterText::Section;

// "a/b = p%" or "a/b = d = p%", the decimal and the per cent each right to the places written.
const QString fraction = QStringLiteral(R"((\d+)/(\d+) = (?:(\d+\.\d+) = )?(\d+(?:\.\d+)?)%)");
// "n² = v" or "n³ = v".
const QString power = QStringLiteral("(\\d+)([²³]) = (\\d+)");

bool onlyItems(const QString& line, const QString& item) {
    return QRegularExpression(QStringLiteral("^\\s*%1(\\s+%1)*\\s*$").arg(item)).match(line).hasMatch();
}

// Whether `written` is `exact` rounded to the places it is written with.
bool roundedRight(const QString& written, double exact) {
    const qsizetype point = written.indexOf(QLatin1Char('.'));
    const int places = point < 0 ? 0 : int(written.size() - point - 1);
    return std::abs(written.toDouble() - exact) <= 0.5 * std::pow(10.0, -places) + 1e-12;
}

void verifyFractions(const QString& line) {
    auto items = QRegularExpression(fraction).globalMatch(line);
    QVERIFY(items.hasNext());
    while (items.hasNext()) {
        const QRegularExpressionMatch item = items.next();
        const double value = item.captured(1).toDouble() / item.captured(2).toDouble();
        if (item.hasCaptured(3)) {
            QVERIFY2(roundedRight(item.captured(3), value), qPrintable(item.captured(0)));
        }
        QVERIFY2(roundedRight(item.captured(4), 100 * value), qPrintable(item.captured(0)));
    }
}

void verifyPowers(const QString& line) {
    auto items = QRegularExpression(power).globalMatch(line);
    QVERIFY(items.hasNext());
    while (items.hasNext()) {
        const QRegularExpressionMatch item = items.next();
        const qint64 n = item.captured(1).toLongLong();
        const qint64 raised = item.captured(2) == QStringLiteral("²") ? n * n : n * n * n;
        QVERIFY2(raised == item.captured(3).toLongLong(), qPrintable(item.captured(0)));
    }
}

int digitSum(int n) {
    int sum = 0;
    for (; n > 0; n /= 10) {
        sum += n % 10;
    }
    return sum;
}

constexpr int ruleRange = 100000; // the divisibility rules hold for every n up to this

void verifyEndsInFive() {
    QCOMPARE(65 * 65, 4225);
    QCOMPARE(QString::number(6 * 7) + QStringLiteral("25"), QStringLiteral("4225"));
    for (int n = 5; n < 10000; n += 10) {
        const int tens = n / 10;
        QCOMPARE(n * n, tens * (tens + 1) * 100 + 25);
    }
}

// The rules the poster states in words, each worked out over a range, its example too.
const QHash<QString, std::function<void()>>& rules() {
    static const QHash<QString, std::function<void()>> checks{
        {QStringLiteral("x% of y  =  y% of x"),
         [] {
             for (int x = 0; x <= 200; ++x) {
                 for (int y = 0; y <= 200; ++y) {
                     QCOMPARE(x * y, y * x); // in hundredths: x/100 of y against y/100 of x
                 }
             }
         }},
        {QStringLiteral("Up a%, then up b%: a + b + ab/100"),
         [] {
             // In hundredths of hundredths: (100 + a)(100 + b) against 100 × (100 + the change).
             for (int a = 0; a <= 200; ++a) {
                 for (int b = 0; b <= 200; ++b) {
                     QCOMPARE((100 + a) * (100 + b), 100 * 100 + 100 * (a + b) + a * b);
                 }
             }
         }},
        {QStringLiteral("Up r%, then down r%: − r²/100 %"),
         [] {
             for (int r = 0; r <= 100; ++r) {
                 QCOMPARE((100 + r) * (100 - r), 100 * 100 - r * r);
             }
         }},
        {QStringLiteral("Change % = (new − old) / old × 100"),
         [] {
             // The change, applied to the old value, gives the new: old × (1 + change/100) = new.
             for (int old = 1; old <= 200; ++old) {
                 for (int now = 0; now <= 400; ++now) {
                     const double change = double(now - old) / old * 100;
                     QVERIFY(std::abs(old * (1 + change / 100) - now) < 1e-9);
                 }
             }
         }},
        {QStringLiteral("Up 25% is undone by down 20%"),
         [] { QCOMPARE((100 + 25) * (100 - 20), 100 * 100); }},
        {QStringLiteral("(a + b)² = a² + 2ab + b²"),
         [] {
             for (int a = -50; a <= 50; ++a) {
                 for (int b = -50; b <= 50; ++b) {
                     QCOMPARE((a + b) * (a + b), a * a + 2 * a * b + b * b);
                 }
             }
         }},
        {QStringLiteral("a² − b² = (a + b)(a − b)"),
         [] {
             for (int a = -50; a <= 50; ++a) {
                 for (int b = -50; b <= 50; ++b) {
                     QCOMPARE(a * a - b * b, (a + b) * (a - b));
                 }
             }
         }},
        {QStringLiteral("Ends in 5: 65² = 6×7 | 25 = 4225"), verifyEndsInFive},
        {QStringLiteral("65² = 6×7 | 25 = 4225"), verifyEndsInFive},
        {QStringLiteral("1 + 2 + … + n = n(n + 1)/2"),
         [] {
             int sum = 0;
             for (int n = 1; n <= 1000; ++n) {
                 sum += n;
                 QCOMPARE(sum, n * (n + 1) / 2);
             }
         }},
        {QStringLiteral("×5 = ×10 ÷ 2;   ×25 = ×100 ÷ 4"),
         [] {
             for (int n = 0; n <= 10000; ++n) {
                 QCOMPARE(n * 5, n * 10 / 2);
                 QCOMPARE(n * 25, n * 100 / 4);
             }
         }},
        {QStringLiteral("×11: 43 × 11 = 4 | 4+3 | 3 = 473"),
         [] {
             QCOMPARE(43 * 11, 473);
             QCOMPARE(QStringLiteral("%1%2%3").arg(4).arg(4 + 3).arg(3), QStringLiteral("473"));
             // Any two-digit number, the middle digit carrying when the sum reaches ten.
             for (int n = 10; n <= 99; ++n) {
                 const int tens = n / 10;
                 const int units = n % 10;
                 QCOMPARE(n * 11, tens * 100 + (tens + units) * 10 + units);
             }
         }},
        {QStringLiteral("n ÷3 (÷9) if its digit sum ÷3 (÷9)"),
         [] {
             for (int n = 1; n <= ruleRange; ++n) {
                 for (int divisor : {3, 9}) {
                     if ((n % divisor == 0) != (digitSum(n) % divisor == 0)) {
                         QFAIL(qPrintable(QStringLiteral("fails for %1 and %2").arg(n).arg(divisor)));
                     }
                 }
             }
         }},
        {QStringLiteral("n ÷4 if its last two digits ÷4"),
         [] {
             for (int n = 1; n <= ruleRange; ++n) {
                 if ((n % 4 == 0) != (n % 100 % 4 == 0)) {
                     QFAIL(qPrintable(QStringLiteral("fails for %1").arg(n)));
                 }
             }
         }},
    };
    return checks;
}

// All the poster's own words: its section titles and what the first screen says each holds.
QString posterWords() {
    QStringList words;
    for (Section section : PosterText::sections) {
        words << PosterText::title(section) << PosterText::firstScreenNote(section).holds;
    }
    return words.join(QLatin1Char(' '));
}

QString hintOf(const char* key) {
    const CatalogueEntry* entry = findCatalogueEntry(key);
    return entry == nullptr ? QString()
                            : QString::fromUtf8(entry->hint.data(), qsizetype(entry->hint.size()));
}

// What each hint that sends the player to the poster names, and the poster's word for it.
struct Named {
    const char* key;
    const char* phrase;
    const char* posterWord;
};
constexpr Named namedInHints[] = {
    {"m4", "squares and cubes to 20", "Squares and cubes of 1 to 20"},
    {"m10", "inverses", "Inverses"},
    {"m10", "percentages", "Percentages"},
    {"m10", "squares", "Squares"},
    {"m10", "cubes", "Cubes"},
    {"m10", "shortcuts", "Shortcuts"},
};

} // namespace

class PosterTextTest : public QObject {
    Q_OBJECT

private slots:
    void everyLineHolds_data();
    void everyLineHolds();
    void tablesRunFromOneToTwentyAndAreRight_data();
    void tablesRunFromOneToTwentyAndAreRight();
    void hintsNameOnlyWhatThePosterShows_data();
    void hintsNameOnlyWhatThePosterShows();
    void everyHintThatSendsToThePosterIsChecked();
};

void PosterTextTest::everyLineHolds_data() {
    QTest::addColumn<QString>("line");
    QStringList lines = PosterText::percentageLines() + PosterText::cheatSheetLines();
    for (Section section : PosterText::sections) {
        lines << PosterText::firstScreenNote(section).sample;
    }
    for (const QString& line : lines) {
        QTest::addRow("%s", qPrintable(line)) << line;
    }
}

void PosterTextTest::everyLineHolds() {
    QFETCH(QString, line);
    if (onlyItems(line, fraction)) {
        verifyFractions(line);
    } else if (onlyItems(line, power)) {
        verifyPowers(line);
    } else {
        const auto rule = rules().constFind(line);
        QVERIFY2(rule != rules().constEnd(), "a line the test does not know how to work out");
        (*rule)();
    }
}

void PosterTextTest::tablesRunFromOneToTwentyAndAreRight_data() {
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QStringList>("header");
    QTest::addRow("inverses") << PosterText::inverseRows()
                              << QStringList{QStringLiteral("n"), QStringLiteral("1/n"),
                                             QStringLiteral("decimal"), QStringLiteral("per cent")};
    QTest::addRow("squares and cubes")
        << PosterText::squaresAndCubesRows()
        << QStringList{QStringLiteral("n"), QStringLiteral("n²"), QStringLiteral("n³")};
}

// Each row read as the line it stands for: "1/7 = 0.1429 = 14.29%", "13² = 169  13³ = 2197". The
// first screen says so: "1/1 to 1/20 in three forms", "Squares and cubes of 1 to 20".
void PosterTextTest::tablesRunFromOneToTwentyAndAreRight() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(QStringList, header);
    QCOMPARE(rows.size(), 1 + 20);
    QCOMPARE(rows.front(), header);
    for (int n = 1; n <= 20; ++n) {
        const QStringList& row = rows.at(n);
        QCOMPARE(row.size(), header.size());
        QCOMPARE(row.front(), QString::number(n));
        if (header.size() == 4) {
            QCOMPARE(row.at(1), QStringLiteral("1/%1").arg(n));
            verifyFractions(QStringLiteral("%1 = %2 = %3").arg(row.at(1), row.at(2), row.at(3)));
            const QRegularExpression noTrailingZero(QStringLiteral("^\\d+(\\.\\d?[1-9])?%$"));
            QVERIFY2(noTrailingZero.match(row.at(3)).hasMatch(), qPrintable(row.at(3)));
        } else {
            verifyPowers(QStringLiteral("%1² = %2  %1³ = %3").arg(row.at(0), row.at(1), row.at(2)));
        }
    }
}

void PosterTextTest::hintsNameOnlyWhatThePosterShows_data() {
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("posterWord");
    for (const Named& named : namedInHints) {
        QTest::addRow("%s: %s", named.key, named.phrase)
            << hintOf(named.key) << QString::fromUtf8(named.phrase) << QString::fromUtf8(named.posterWord);
    }
}

void PosterTextTest::hintsNameOnlyWhatThePosterShows() {
    QFETCH(QString, hint);
    QFETCH(QString, phrase);
    QFETCH(QString, posterWord);
    QVERIFY2(hint.contains(phrase, Qt::CaseInsensitive), qPrintable(hint));
    QVERIFY2(posterWords().contains(posterWord), qPrintable(posterWords()));
}

// A hint that comes to send the player to the poster needs its rows above.
void PosterTextTest::everyHintThatSendsToThePosterIsChecked() {
    QSet<QString> sending;
    for (const CatalogueEntry& entry : moduleCatalogue()) {
        if (QString::fromUtf8(entry.hint.data(), qsizetype(entry.hint.size()))
                .contains(QLatin1String("poster"), Qt::CaseInsensitive)) {
            sending.insert(QString::fromUtf8(entry.key.data(), qsizetype(entry.key.size())));
        }
    }
    QSet<QString> checked;
    for (const Named& named : namedInHints) {
        checked.insert(QString::fromLatin1(named.key));
    }
    QCOMPARE(sending, checked);
}

QTEST_GUILESS_MAIN(PosterTextTest)
#include "PosterTextTest.moc"
