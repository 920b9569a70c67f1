#pragma once

// A player's answers for the progress window's tests: runs of given marks on given days.

#include "PlayerRecords.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ProgressRecords {

inline const QDate lastDay(2026, 11, 30);

// Marks of a run's answers: 'r' right, 'w' wrong, 's' skipped, 'n' not reached.
inline void addRun(PlayerRecords& records, std::int16_t module, std::int16_t level, QDate day,
                   const QString& marks, double seconds, const std::string& question = "bank:1/1/0") {
    const std::string dayText = day.toString(Qt::ISODate).toStdString();
    const std::int64_t started = QDateTime(day, QTime(9, 0)).toSecsSinceEpoch();
    const auto length = static_cast<std::int16_t>(marks.size());
    const std::int64_t run = records.openRun({0, started, dayText, module, level, length, RunEnd::Open});
    for (std::int16_t i = 0; i < length; ++i) {
        const char mark = marks.at(i).toLatin1();
        const AnswerMark kept = mark == 'r'   ? AnswerMark::Right
                                : mark == 'w' ? AnswerMark::Wrong
                                : mark == 's' ? AnswerMark::Skipped
                                              : AnswerMark::NotReached;
        std::optional<std::int8_t> chosen;
        if (kept == AnswerMark::Right || kept == AnswerMark::Wrong) {
            chosen = static_cast<std::int8_t>(i % 4);
        }
        records.recordAnswer({run, i, started + i * 20, dayText, question, chosen, kept, seconds});
    }
    records.closeRun(run, RunEnd::Finished);
}

// 200 answers over the 30 days up to lastDay: a run of 10 on each day but every fourth one,
// going round five modules, the later modules with fewer right answers and more seconds.
inline void addThirtyDays(PlayerRecords& records) {
    int runs = 0;
    for (int back = 0; back < 30 && runs < 20; ++back) {
        if (back % 4 == 3) {
            continue;
        }
        const auto module = static_cast<std::int16_t>(runs % 5);
        const QString marks =
            QStringLiteral("rrwrrwrsrr").left(10 - module) + QString(module, QLatin1Char('w'));
        addRun(records, module, static_cast<std::int16_t>(runs % 3), lastDay.addDays(-back), marks,
               5.0 + runs + 3 * module, "bank:" + std::to_string(module));
        ++runs;
    }
}

} // namespace ProgressRecords
