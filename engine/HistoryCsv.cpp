/*
 * Writes run history as CSV. header() and row() pass their fields through line(), which escapes
 * each one with field() and ends with CRLF. Each row joins one answer with its run, with times in
 * local time.
 */
#include "HistoryCsv.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace HistoryCsv {

namespace {

std::string localTime(std::int64_t secondsSinceEpoch) {
    const auto when = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    localtime_r(&when, &local);
    char text[32] = {};
    // The 19 characters plus the terminator fit in the 32-byte buffer.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

const char* endName(RunEnd end) {
    switch (end) {
    case RunEnd::Open:
        return "not ended";
    case RunEnd::Finished:
        return "finished";
    case RunEnd::TimeUp:
        return "time up";
    case RunEnd::Quit:
        return "quit";
    }
    return "";
}

const char* markName(AnswerMark mark) {
    switch (mark) {
    case AnswerMark::Right:
        return "right";
    case AnswerMark::Wrong:
        return "wrong";
    case AnswerMark::Skipped:
        return "skipped";
    case AnswerMark::NotReached:
        return "not reached";
    }
    return "";
}

bool startsAsFormula(const std::string& value) {
    // A value starting with one of these, the Unicode minus included, gets an apostrophe in front,
    // so spreadsheet programs show it as text rather than a formula.
    constexpr std::array<std::string_view, 7> leads{"=", "+", "-", "\u2212", "@", "\t", "\r"};
    for (const std::string_view lead : leads) {
        if (value.starts_with(lead)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string field(const std::string& value) {
    std::string text = startsAsFormula(value) ? "'" + value : value;
    // The apostrophe is added before this test. Quotes wrap the field only for a comma, quote or
    // line break, with inner quotes doubled: He said "hi", ok becomes "He said ""hi"", ok".
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string line(const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        text += (i == 0 ? "" : ",") + field(fields[i]);
    }
    return text + "\r\n";
}

std::string header() {
    return line({"run", "started", "module", "level", "run length", "run ended", "question number",
                 "question", "answered at", "option chosen", "result", "seconds"});
}

std::string row(const HistoryRow& row) {
    const AnswerRecord& answer = row.answer;
    char seconds[32] = {};
    std::snprintf(seconds, sizeof seconds, "%.1f", answer.seconds);
    // The answer's module wins over the run's when it is set. position counts from 0, so it shows
    // as position + 1; chosen option 0 shows as A, and no choice shows as empty.
    return line({std::to_string(row.run.id), localTime(row.run.startedAt),
                 std::to_string(answer.module.value_or(row.run.module)), std::to_string(row.run.level),
                 std::to_string(row.run.length), endName(row.run.end), std::to_string(answer.position + 1),
                 answer.question, localTime(answer.answeredAt),
                 answer.chosen ? std::string(1, static_cast<char>('A' + *answer.chosen)) : std::string(),
                 markName(answer.mark), seconds});
}

} // namespace HistoryCsv
