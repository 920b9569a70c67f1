// The history as the player opens it in a spreadsheet: every field read back as written, and no
// field run as a formula.
#include "HistoryCsv.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

// Each case pairs a raw value with the exact text HistoryCsv::field must write for it; the name
// labels a failure through SCOPED_TRACE.
struct FieldCase {
    const char* name;
    std::string value;
    std::string written;
};

} // namespace

TEST(HistoryCsv, aFieldIsReadBackAsTextAndNeverRunAsAFormula) {
    const FieldCase cases[] = {
        {"plain", "bank:11/1/4", "bank:11/1/4"},
        {"empty", "", ""},
        {"a comma", "a, b", "\"a, b\""},
        {"quotes", "say \"hi\"", "\"say \"\"hi\"\"\""},
        {"a line break", "one\ntwo", "\"one\ntwo\""},
        {"a formula", "=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"plus", "+1+1", "'+1+1"},
        {"hyphen minus", "-2+3", "'-2+3"},
        {"minus sign", "\u22122", "'\u22122"},
        {"at", "@SUM(A1)", "'@SUM(A1)"},
        {"a tab first", "\t=1", "'\t=1"},
        {"a carriage return first", "\r=1", "\"'\r=1\""},
        {"a sign inside", "a=b", "a=b"},
    };
    // A value starting with =, +, -, the minus sign, @, a tab or a carriage return gets a leading
    // apostrophe; one holding a comma, quote or line break is also wrapped in quotes with inner
    // quotes doubled.
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HistoryCsv::field(c.value), c.written);
    }
    EXPECT_EQ(HistoryCsv::line({"a", "=b", "c,d"}), "a,'=b,\"c,d\"\r\n");
}

TEST(HistoryCsv, anAnswerIsOneLineWithItsRun) {
    // Times print in local time, so TZ is set to UTC and tzset rereads it, keeping the expected
    // text the same on every machine.
    setenv("TZ", "UTC", 1);
    tzset();
    const HistoryRow row{{7, 1781006400, "2026-06-09", 11, 1, 10, RunEnd::TimeUp},
                         {7, 2, 1781006465, "2026-06-09", "gen:series/1/42", 3, AnswerMark::Wrong, 12.5}};
    EXPECT_EQ(HistoryCsv::header(), "run,started,module,level,run length,run ended,question number,question,"
                                    "answered at,option chosen,result,seconds\r\n");
    EXPECT_EQ(HistoryCsv::row(row), "7,2026-06-09 12:00:00,11,1,10,time up,3,gen:series/1/42,"
                                    "2026-06-09 12:01:05,D,wrong,12.5\r\n");
    HistoryRow skipped = row;
    // With no chosen option the option column is left empty just before "skipped".
    skipped.answer.chosen.reset();
    skipped.answer.mark = AnswerMark::Skipped;
    EXPECT_THAT(HistoryCsv::row(skipped), ::testing::HasSubstr(",,skipped,"));
}
