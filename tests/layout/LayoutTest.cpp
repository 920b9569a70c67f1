// The layout tables as the windows, the pictures and the scripts read them.
#include "FormQnLayout.h"
#include "Outline.h"
#include "ProgressLayout.h"
#include "RunReviewLayout.h"
#include "SideWindowsLayout.h"
#include "StartEndLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <span>
#include <string>

namespace {

struct Rounding {
    int twips;
    int pixels;
};

class TwipsToPixels : public testing::TestWithParam<Rounding> {};

// Half a pixel rounds away from zero on both sides, so a picture reaching out left of its window
// lies as far out as one reaching out right.
TEST_P(TwipsToPixels, roundsToTheNearestPixelHalfAwayFromZero) {
    EXPECT_EQ(Layout::toPixels(GetParam().twips), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Layout, TwipsToPixels,
                         testing::Values(Rounding{0, 0}, Rounding{7, 0}, Rounding{8, 1}, Rounding{15, 1},
                                         Rounding{11970, 798}, Rounding{8895, 593}, Rounding{-7, 0},
                                         Rounding{-8, -1}, Rounding{-120, -8}));

// The shell scripts find the windows on an X display by their size in pixels.
TEST(WindowSizesScript, givesEachWindowItsLaidOutSize) {
    std::ifstream script(QUORVEX_WINDOW_SIZES_SCRIPT);
    ASSERT_TRUE(script.is_open()) << QUORVEX_WINDOW_SIZES_SCRIPT;
    std::map<std::string, std::string> sizes;
    for (std::string line; std::getline(script, line);) {
        const auto equals = line.find('=');
        if (!line.starts_with('#') && equals != std::string::npos) {
            sizes[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    auto pixels = [](const Layout::Rect& window) {
        const Layout::PixelRect r = Layout::toPixels(window);
        return std::to_string(r.width) + "x" + std::to_string(r.height);
    };
    EXPECT_EQ(sizes,
              (std::map<std::string, std::string>{{"main_window_size", pixels(Layout::FormQn::window)},
                                                  {"splash_size", pixels(Layout::FormSplash::window)},
                                                  {"closing_size", pixels(Layout::FormEndScreen::window)}}));
}

struct WindowTable {
    const char* window;
    std::span<const Layout::Control> controls;
};

class ControlTable : public testing::TestWithParam<WindowTable> {};

const Layout::Control flashCard[] = {
    Layout::FormFlashCard::PicFirstFlash,   Layout::FormFlashCard::PicFlash,
    Layout::FormFlashCard::LabelClose,      Layout::FormFlashCard::LabelShowOnlyRemembered,
    Layout::FormFlashCard::LabelRemembered, Layout::FormFlashCard::LabelShowCards,
    Layout::FormFlashCard::LabelPrintCards, Layout::FormFlashCard::LabelRemoveAll,
    Layout::FormFlashCard::LabelPrevious,   Layout::FormFlashCard::LabelShow,
    Layout::FormFlashCard::LabelNext,       Layout::FormFlashCard::LabelAddFlashCard,
    Layout::FormFlashCard::LabelStudy,      Layout::FormFlashCard::SpinDailyLimit,
    Layout::FormFlashCard::SpinRetention,   Layout::FormFlashCard::LabelShowNotRemembered,
    Layout::FormFlashCard::LabelShuffle,    Layout::FormFlashCard::LabelShowAnswer,
    Layout::FormFlashCard::LabelAgain,      Layout::FormFlashCard::LabelHard,
    Layout::FormFlashCard::LabelGood,       Layout::FormFlashCard::LabelEasy,
    Layout::FormFlashCard::LabelOwnCards};
const Layout::Control poster[] = {Layout::FormPrintPoster::PicturePosterViewScreen,
                                  Layout::FormPrintPoster::LabelClose,
                                  Layout::FormPrintPoster::LabelTextBox,
                                  Layout::FormPrintPoster::LabelPercentage,
                                  Layout::FormPrintPoster::LabelInverses,
                                  Layout::FormPrintPoster::LabelCheatSheet,
                                  Layout::FormPrintPoster::LabelFirstScreenView,
                                  Layout::FormPrintPoster::LabelFirstScreenPrint,
                                  Layout::FormPrintPoster::LabelFirstScreenClose,
                                  Layout::FormPrintPoster::LabelSecondScreenTopClose,
                                  Layout::FormPrintPoster::LabelSecondScreenPrint,
                                  Layout::FormPrintPoster::LabelSecondScreenClose};

// A window finds its controls by name, so a name twice or a container that is not there would
// place a control on the wrong parent or not at all.
TEST_P(ControlTable, namesEachControlOnceInAContainerOfTheWindow) {
    std::set<std::string_view> names{GetParam().window};
    for (const Layout::Control& control : GetParam().controls) {
        SCOPED_TRACE(std::string(control.name));
        EXPECT_TRUE(names.contains(control.container));
        EXPECT_TRUE(names.insert(control.name).second);
        EXPECT_GT(control.rect.width, 0);
        EXPECT_GT(control.rect.height, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, ControlTable,
                         testing::Values(WindowTable{"FormQn", Layout::FormQn::controls},
                                         WindowTable{"FormFlashCard", flashCard},
                                         WindowTable{"FormPrintPoster", poster},
                                         WindowTable{"FormProgress", Layout::FormProgress::controls}),
                         [](const auto& info) { return std::string(info.param.window); });

// The outline cuts the main window's caption bar and edges away: a control there could be neither
// seen nor clicked.
TEST(FormQnLayout, everyControlOfTheWindowLiesInsideTheOutline) {
    const Layout::PixelRect window = Layout::toPixels(Layout::FormQn::window);
    const Layout::PixelRect visible{Outline::cutLeft, Outline::cutTop,
                                    window.width - Outline::cutLeft - Outline::cutRight,
                                    window.height - Outline::cutTop};
    for (const Layout::Control& control : Layout::FormQn::controls) {
        if (control.container == "FormQn") {
            SCOPED_TRACE(std::string(control.name));
            EXPECT_TRUE(visible.contains(Layout::toPixels(control.rect)));
        }
    }
}

// The review and the end frame's links to it: each named once and wholly inside its container,
// where a part outside would be cut off.
TEST(RunReviewLayout, everyControlLiesWhollyInsideItsContainer) {
    const std::map<std::string_view, Layout::Rect> containers{
        {"FormQn", Layout::FormQn::window},
        {"FrameEnd", Layout::FormQn::FrameEnd.rect},
        {"FrameReview", Layout::RunReview::FrameReview.rect}};
    std::set<std::string_view> names;
    for (const Layout::Control& control : Layout::RunReview::controls) {
        SCOPED_TRACE(std::string(control.name));
        EXPECT_TRUE(names.insert(control.name).second);
        ASSERT_TRUE(containers.contains(control.container));
        const Layout::Rect& room = containers.at(control.container);
        const Layout::PixelRect inside = Layout::toPixels(Layout::Rect{0, 0, room.width, room.height});
        EXPECT_TRUE(inside.contains(Layout::toPixels(control.rect)));
    }
}

// The end frame's sentence and link, the review's links, the retry's note and a test's results by subject
// share the end frame side by side: none lies over another.
TEST(RunReviewLayout, endFrameControlsDoNotOverlap) {
    namespace R = Layout::RunReview;
    // The sentence and its link make one line, the link over the sentence's end.
    const Layout::Rect& sentence = Layout::FormQn::Label1.rect;
    const Layout::Rect& here = Layout::FormQn::LabelHere.rect;
    const Layout::Control line{
        "Label1 and LabelHere",
        "FrameEnd",
        {sentence.left, sentence.top, here.left + here.width - sentence.left, sentence.height}};
    const std::array onEndFrame{line,
                                R::LabelReview,
                                R::LabelRetry,
                                R::LabelRetryNote,
                                R::LabelSubjectsHeading,
                                R::LabelSubjectResults};
    for (std::size_t i = 0; i < onEndFrame.size(); ++i) {
        EXPECT_EQ(onEndFrame[i].container, std::string_view("FrameEnd")) << onEndFrame[i].name;
        for (std::size_t j = i + 1; j < onEndFrame.size(); ++j) {
            const Layout::PixelRect a = Layout::toPixels(onEndFrame[i].rect);
            const Layout::PixelRect b = Layout::toPixels(onEndFrame[j].rect);
            const bool apart = a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
            EXPECT_TRUE(apart) << onEndFrame[i].name << " and " << onEndFrame[j].name;
        }
    }
}

} // namespace
