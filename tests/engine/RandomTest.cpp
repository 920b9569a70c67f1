#include "GameFixture.h"

#include <map>
#include <utility>

// With a real source both orders come up about equally often.
TEST(RandomOrder, bothOrdersAreAboutEquallyLikely) {
    RecordingView view;
    QuestionBank bank;
    SystemRandomSource source;
    SessionRecords records;
    QuizGame game(view, bank, source, records);
    std::map<std::pair<int, int>, int> seen;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        game.Random(1, 2);
        ++seen[{game.questionOrder()[0], game.questionOrder()[1]}];
    }
    ASSERT_EQ(seen.size(), 2u);
    // Five standard deviations either side of draws / 2.
    EXPECT_NEAR(seen[std::make_pair(0, 1)], draws / 2, 360);
    EXPECT_NEAR(seen[std::make_pair(1, 0)], draws / 2, 360);
    EXPECT_EQ(game.questionOrder().size(), 2u); // one slot for each question of a run
}

// A source that repeats itself only costs redraws; the other value ends the loop at once.
TEST(RandomOrder, redrawsUntilTheOtherSlotComesAndNoLonger) {
    RecordingView view;
    QuestionBank bank;
    ScriptedRandom source({0.2f, 0.2f, 0.3f, 0.4f, 0.6f, 0.1f, 0.9f});
    SessionRecords records;
    QuizGame game(view, bank, source, records);
    game.Random(1, 2);
    EXPECT_EQ(game.questionOrder()[0], 0);
    EXPECT_EQ(game.questionOrder()[1], 1);
    EXPECT_EQ(source.draws, 5u);
    EXPECT_EQ(source.reseeds, 5u); // reseeded before every draw
}

TEST(RandomOrder, fractionsMapOntoTheRangeBoundaries) {
    struct Case {
        float first, second;
        int order0, order1;
    };
    const Case cases[] = {
        {0.0f, 0.5f, 0, 1}, {0.4999f, 0.99999f, 0, 1}, {0.5f, 0.0f, 1, 0}, {0.99999f, 0.25f, 1, 0}};
    for (const auto& c : cases) {
        RecordingView view;
        QuestionBank bank;
        ScriptedRandom source({c.first, c.second});
        SessionRecords records;
        QuizGame game(view, bank, source, records);
        game.Random(1, 2);
        EXPECT_EQ(game.questionOrder()[0], c.order0) << c.first;
        EXPECT_EQ(game.questionOrder()[1], c.order1) << c.second;
    }
}

TEST(SystemRandomSource, staysWithinZeroAndOne) {
    SystemRandomSource source;
    for (int i = 0; i < 10000; ++i) {
        source.reseed();
        const float r = source.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}
