// The same seed gives the same question on every machine: these were made once and must not change
// while a generator keeps its version. A change of any question under a kept version is a fault; a
// generator that changes on purpose goes up a version and these rows are made again.
#include "QuestionGenerator.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Expected result for one module, level and seed: text, options and key are compared one by one,
// and the rest of the question only through the fingerprint.
struct Golden {
    // Module number, passed both to generateQuestion and to generatorFor for the expected version.
    int module;
    // Level as a plain integer, cast straight to Level in the test, so the rows depend on the
    // enumerators' numeric values.
    int level;
    // Seed of the single question; the generated question's id must carry it back unchanged.
    std::uint64_t seed;
    const char* text;
    // Options in the order shown to the player; a row fails if the same four come out in another
    // order.
    std::array<const char*, 4> options;
    // Index into options of the right answer, 0 to 3.
    int key;
    // Compared with fingerprint() below, so changing that function's field order, separators or
    // number formatting changes every row at once.
    std::uint64_t fingerprint; // of the whole question: solution and chart included
};

// FNV-1a over every field the player sees, in a fixed order.
std::uint64_t fingerprint(const Question& q) {
    // Fields are joined with the unit separator byte 0x1f, so moving characters from one field to
    // the next changes the string, as long as no field contains that byte itself.
    std::string all = q.text;
    for (const auto& o : q.options) {
        // Options go in display order, so a reshuffle alone changes the hash.
        all += '\x1f' + o;
    }
    // The key goes in as decimal digits, and the solution text, which the test never compares
    // directly, is covered here.
    all += '\x1f' + std::to_string(q.key) + '\x1f' + q.solution;
    // A question without a chart adds nothing more, so gaining or losing a chart changes the hash.
    if (q.chart) {
        all += '\x1f' + q.chart->title + '\x1f' + q.chart->unit + '\x1f' +
               std::to_string(static_cast<int>(q.chart->kind));
        for (const auto& c : q.chart->categories) {
            all += '\x1f' + c;
        }
        for (const auto& s : q.chart->series) {
            all += '\x1f' + s.name;
            for (const double v : s.values) {
                // Values are truncated to whole numbers and joined with spaces: 12.9 and 12.1 both
                // write 12, so chart values that differ only below one leave the hash unchanged.
                all += ' ' + std::to_string(static_cast<long long>(v));
            }
        }
    }
    // The 64-bit FNV offset basis; the multiplier below is the 64-bit FNV prime.
    std::uint64_t h = 14695981039346656037ULL;
    // Bytes are read as unsigned char so that, where char is signed, bytes above 0x7f are not
    // sign-extended before the xor.
    for (const unsigned char c : all) {
        // Xor before multiply is what makes this FNV-1a rather than FNV-1; the unsigned multiply
        // wraps modulo 2^64.
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// One row a question, as the rows of the bank read.
// clang-format off
constexpr Golden goldens[] = {
    {0, 0, 2026ULL, "45.7 + 21.7", {"67.4", "66.4", "57.4", "77.4"}, 0, 0x5b8f5374528cc79fULL},
    {0, 0, 9876543210123ULL, "24.4 + 10.7", {"34.1", "35.1", "45.1", "25.1"}, 1, 0x9730528b9169dff8ULL},
    {0, 1, 2026ULL, "626.91 - 265.75", {"361.61", "441.24", "-361.16", "361.16"}, 3, 0xf944ae1b1ecf9210ULL},
    {0, 1, 9876543210123ULL, "771.18 - 445.08", {"-326.1", "326.01", "326.1", "334.1"}, 2, 0xd872bb1f700d2b13ULL},
    {0, 2, 2026ULL, "4029.94 - 1439.76 - 451.1", {"2139.08", "2139.18", "2149.08", "2139.17"}, 0, 0xd10c2141e67ac65aULL},
    {0, 2, 9876543210123ULL, "5258.5 + 1047.03 - 357.73", {"6663.26", "5957.8", "5947.9", "5947.8"}, 3, 0xa07ce29f9a55ff0dULL},
    {1, 0, 2026ULL, "87*47", {"4099", "4109", "4089", "4090"}, 2, 0x2f2d58492ff09185ULL},
    {1, 0, 9876543210123ULL, "64*92", {"5988", "5888", "5908", "5788"}, 1, 0x8f870f18c768e76dULL},
    {1, 1, 2026ULL, "952*797", {"758764", "758744", "758644", "759744"}, 1, 0x88b31a6bb98583b5ULL},
    {1, 1, 9876543210123ULL, "571*146", {"83367", "83366", "83386", "83266"}, 1, 0xc8fdc61eebbd4b56ULL},
    {1, 2, 2026ULL, "2071*4407", {"9126987", "9126797", "9126897", "9126887"}, 2, 0xa5e84f3efe093359ULL},
    {1, 2, 9876543210123ULL, "3855*2917", {"11245045", "11245055", "11245035", "11244935"}, 2, 0x04ac99c32185d49aULL},
    {2, 0, 2026ULL, "What is 650 approximately equal to?", {"33*23", "39*17", "19*29", "25*24"}, 1, 0xe7227c33d86ec42eULL},
    {2, 0, 9876543210123ULL, "What is 658 approximately equal to?", {"15*36", "23*27", "13*51", "16*36"}, 2, 0x6e81ddb96176fc21ULL},
    {2, 1, 2026ULL, "What is 668 approximately equal to?", {"6*111", "21*31", "5*136", "22*29"}, 0, 0x5d84494d837610a7ULL},
    {2, 1, 9876543210123ULL, "What is 542 approximately equal to?", {"14*41", "78*7", "17*31", "35*15"}, 1, 0x5c45220118c3b583ULL},
    {2, 2, 2026ULL, "What is 8184 approximately equal to?", {"96*88", "96*84", "85*96", "94*84"}, 2, 0x85fb6797b48cc486ULL},
    {2, 2, 9876543210123ULL, "What is 4622 approximately equal to?", {"49*92", "59*78", "77*58", "63*76"}, 1, 0x84166f37a8b95aaeULL},
    {3, 0, 2026ULL, "8.5*6.9", {"57.65", "63", "58.55", "58.65"}, 3, 0xd1016599953d779cULL},
    {3, 0, 9876543210123ULL, "18.6*1.1", {"20.46", "19", "19.46", "24.06"}, 0, 0xf4cb72469b1f0ec3ULL},
    {3, 1, 2026ULL, "9.87*3.61", {"40", "35.53", "35.73", "35.63"}, 3, 0x57934f380fd3e73bULL},
    {3, 1, 9876543210123ULL, "15.96*12.1", {"192", "193.12", "139.12", "192.12"}, 1, 0xa1c0913a61eb6e5bULL},
    {3, 2, 2026ULL, "57.74*65.22", {"3765.8", "3770", "3764.8", "3756.8"}, 0, 0xcd1bfd5cf1c514e1ULL},
    {3, 2, 9876543210123ULL, "13.34*12.15", {"162.8", "161.98", "156", "162.08"}, 3, 0x6c31305e62df64f3ULL},
    {4, 0, 2026ULL, "Cube Root of 64", {"2", "5", "4", "6"}, 2, 0x32930a3071ebfee3ULL},
    {4, 0, 9876543210123ULL, "Cube Root of 4913", {"17", "27", "18", "16"}, 0, 0x4de8d26baea813dfULL},
    {4, 1, 2026ULL, "Cube Root of 29791", {"21", "30", "31", "41"}, 2, 0x0dafd6df0229563fULL},
    {4, 1, 9876543210123ULL, "Cube Root of 2197", {"11", "12", "13", "15"}, 2, 0x630f78446b96dcd1ULL},
    {4, 2, 2026ULL, "Cube Root of 195112", {"58", "59", "85", "68"}, 0, 0xce2393fa79f1269dULL},
    {4, 2, 9876543210123ULL, "Square of 681", {"463751", "463671", "463761", "462400"}, 2, 0x89dc5a3c473ed364ULL},
    {5, 0, 2026ULL, "1240/20", {"63", "62", "61", "60"}, 1, 0x5c9284df7115e3e8ULL},
    {5, 0, 9876543210123ULL, "1008/18", {"65", "66", "56", "57"}, 2, 0x1cd1e33cbec66a8cULL},
    {5, 1, 2026ULL, "18469/253", {"63", "73", "74", "83"}, 1, 0x583d47138dcbcb4aULL},
    {5, 1, 9876543210123ULL, "34410/370", {"92", "93", "39", "94"}, 1, 0x8e2a5c0e772aba87ULL},
    {5, 2, 2026ULL, "245160/908", {"271", "269", "270", "272"}, 2, 0xfd8bbe3dd190627bULL},
    {5, 2, 9876543210123ULL, "439296/768", {"573", "571", "572", "570"}, 2, 0x082fc23999107803ULL},
    {6, 0, 2026ULL, "355.5/5", {"71.2", "71.1", "70.1", "71.01"}, 1, 0xa0def8eab9bc6a44ULL},
    {6, 0, 9876543210123ULL, "357.5/5", {"71.6", "71.5", "75.1", "71.05"}, 1, 0xa56a75f83d828c2dULL},
    {6, 1, 2026ULL, "12223.63/288", {"42.44", "24.44", "44.24", "42.54"}, 0, 0x61a0c59a325c8647ULL},
    {6, 1, 9876543210123ULL, "33898.75/520", {"56.19", "61.59", "64.19", "65.19"}, 3, 0xaca404bd28643e5dULL},
    {6, 2, 2026ULL, "691105.98/858", {"805.48", "804.48", "795.48", "850.48"}, 0, 0xa4f4373855ab6704ULL},
    {6, 2, 9876543210123ULL, "80226.89/201", {"399.04", "409.14", "391.94", "399.14"}, 3, 0x0cb2941ab014bcabULL},
    {7, 0, 2026ULL, "10 Percent of 800", {"79", "720", "81", "80"}, 3, 0x22d1b2ab4f1bcf9bULL},
    {7, 0, 9876543210123ULL, "5 Percent of 820", {"41", "4.1", "43", "779"}, 0, 0xeb013f5f7277dd31ULL},
    {7, 1, 2026ULL, "20 Percent of 91", {"20.2", "17.2", "18.2", "18.7"}, 2, 0xe94fc9931ec82c80ULL},
    {7, 1, 9876543210123ULL, "Inverse of 17/2", {"0.12", "1.2", "8.5", "0.22"}, 0, 0xf00f46863be9b5acULL},
    {7, 2, 2026ULL, "Inverse of 14/5", {"0.33", "0.38", "2.8", "0.36"}, 3, 0x920f7958e8b1da1aULL},
    {7, 2, 9876543210123ULL, "Inverse of 37/19", {"5.1", "1.95", "0.51", "0.61"}, 2, 0x0550041509191d72ULL},
    {8, 0, 2026ULL, "113*113", {"12769", "12759", "12669", "12869"}, 0, 0x7051c34318d9da25ULL},
    {8, 0, 9876543210123ULL, "65*65", {"4225", "3625", "4235", "4025"}, 0, 0xafae4544a28113e2ULL},
    {8, 1, 2026ULL, "108*97", {"10376", "10524", "10476", "10486"}, 2, 0x664444968e2a50f0ULL},
    {8, 1, 9876543210123ULL, "42*48", {"2016", "2006", "2026", "2116"}, 0, 0xeb56e7ad4d4b6666ULL},
    {8, 2, 2026ULL, "985*997", {"982035", "981955", "982450", "982045"}, 3, 0xfba969145bb55cb1ULL},
    {8, 2, 9876543210123ULL, "1009*1005", {"1014055", "1014045", "1014035", "1013045"}, 1, 0xbc2651e027b5db0dULL},
    {9, 0, 2026ULL, "5+7*10", {"45", "120", "75", "65"}, 2, 0xfb51e61fceb9d853ULL},
    {9, 0, 9876543210123ULL, "19+5*9", {"54", "64", "104", "69"}, 1, 0xc379532d6ffd1a28ULL},
    {9, 1, 2026ULL, "(25*10)/5-26", {"76", "34", "24", "14"}, 2, 0xff3e4f94742a658cULL},
    {9, 1, 9876543210123ULL, "11/(1/5)*92", {"50600", "4968", "5152", "5060"}, 3, 0x758612fe01479029ULL},
    {9, 2, 2026ULL, "(234/26)*(80/8)+51", {"70", "141", "549", "142"}, 1, 0xfc751cec4d05f238ULL},
    {9, 2, 9876543210123ULL, "(9/3)*(72/24)+25", {"84", "35", "24", "34"}, 3, 0xef2b21005bdf01a2ULL},
    {11, 0, 2026ULL, "What is the difference between the profit in 2015 and in 2018 (in crore rupees)?", {"40", "30", "260", "55"}, 1, 0x4914be562ee96ec6ULL},
    {11, 0, 9876543210123ULL, "By how much did the highest area exceed the lowest (in acres)?", {"75", "35", "65", "40"}, 2, 0xe898be36ead7cf49ULL},
    {11, 1, 2026ULL, "By how much did the highest number of visitors exceed the lowest?", {"80", "66", "72", "90"}, 0, 0xa30275bc7f14441aULL},
    {11, 1, 9876543210123ULL, "What was the percentage change in the rainfall from March to June?", {"50", "43", "-100", "100"}, 3, 0xfcc368c7d23cab6bULL},
    {11, 2, 2026ULL, "What percentage of the total spending is on Schooling?", {"15.9", "40.9", "25", "33.3"}, 2, 0x130ed3c87b601a1eULL},
    {11, 2, 9876543210123ULL, "What percentage of the total area is under Wheat?", {"20", "22.2", "25", "42.2"}, 0, 0x4a7c9ade9e5591c5ULL},
    {14, 0, 2026ULL, "25, 36, 49, 64, 81, ?", {"100", "121", "96", "98"}, 0, 0xe6edd294e40a30b1ULL},
    {14, 0, 9876543210123ULL, "29, 35, 41, 47, 53, ?", {"61", "65", "59", "57"}, 2, 0x35acb290ae5306e8ULL},
    {14, 1, 2026ULL, "7, 28, 91, 280, ?", {"469", "847", "343", "2548"}, 1, 0x7521fbabaa87985dULL},
    {14, 1, 9876543210123ULL, "17, 18, 20, 24, 32, ?", {"36", "48", "40", "80"}, 1, 0x45ac203d42f83551ULL},
    {14, 2, 2026ULL, "7, 78, 19, 74, 31, 70, ?", {"109", "66", "43", "27"}, 2, 0x8ffd0bb8a2ab2384ULL},
    {14, 2, 9876543210123ULL, "3, 3, 6, 9, 15, 24, ?", {"39", "63", "30", "33"}, 0, 0xd2f4cd18e5857586ULL},
    {15, 0, 2026ULL, "4:32, 5:?", {"40", "45", "48", "50"}, 0, 0x83451e26293a5e1fULL},
    {15, 0, 9876543210123ULL, "6:36, 12:?", {"121", "144", "169", "154"}, 1, 0x94555cfe0f324f69ULL},
    {15, 1, 2026ULL, "12:92, 14:?", {"107", "105", "106", "90"}, 2, 0xd783f708760b5766ULL},
    {15, 1, 9876543210123ULL, "6:36, 5:?", {"125", "16", "35", "25"}, 3, 0xecd234c7277e9a42ULL},
    {15, 2, 2026ULL, "2:6, 4:?", {"60", "61", "59", "120"}, 0, 0xb558edfee25f6030ULL},
    {15, 2, 9876543210123ULL, "8:72, 7:?", {"66", "350", "42", "56"}, 3, 0xf41760097c13ab72ULL},
    {16, 0, 2026ULL, "VAN : YDQ :: KEY : ?", {"HBV", "NIB", "NHB", "OIC"}, 2, 0x78e8cbd2e08542d0ULL},
    {16, 0, 9876543210123ULL, "ICE : KEG :: SUN : ?", {"VXQ", "PWU", "QSL", "UWP"}, 3, 0x89b5eb3855513841ULL},
    {16, 1, 2026ULL, "LAMP : 1211316 :: CAKE : ?", {"31115", "41115", "32115", "31165"}, 0, 0xb319d51dafecfa30ULL},
    {16, 1, 9876543210123ULL, "BEAD : 3625 :: KITE : ?", {"1210216", "1310216", "1210215", "129216"}, 0, 0xf542efc8d072f115ULL},
    {16, 1, 0ULL, "CAKE : 72784866 :: PINK : ?", {"33541348", "33543948", "48543948", "33543951"}, 1, 0xf3dfbf8e8f6ca32eULL},
    {16, 1, 2ULL, "ROAD : 325226217 :: BOOK : ?", {"5226226121", "5226226122", "5145226122", "5226197122"}, 1, 0x4b0f6ef19060d69dULL},
    {16, 1, 4ULL, "HAND : 361676169529 :: MAST : ?", {"146766449", "1966766436", "1966768149", "1966766449"}, 3, 0x3a8c104bb7d1bedfULL},
    {16, 2, 2026ULL, "VASE : IWEZ :: OVEN : ?", {"JARK", "SZIR", "RIZS", "SJAT"}, 2, 0x8b1f98ca03ecb5f0ULL},
    {16, 2, 9876543210123ULL, "MANGO : LZMFN :: UNCLE : ?", {"TMBKD", "DKBMT", "VODMF", "TNBKD"}, 0, 0x47e2f90ae3647e57ULL},
};
// clang-format on

TEST(GoldenQuestions, fixedSeedsGiveTheSameQuestionsEverywhere) {
    // Every row is checked in one test; EXPECT failures go on to the next row, but a generator
    // returning nothing stops the whole test at the ASSERT.
    for (const Golden& g : goldens) {
        // Tags each failure with its row, since all rows share this one test.
        SCOPED_TRACE("module " + std::to_string(g.module) + " level " + std::to_string(g.level) + " seed " +
                     std::to_string(g.seed));
        const std::optional<Question> q = generateQuestion(g.module, static_cast<Level>(g.level), g.seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->text, g.text);
        // Options are compared one at a time so a failure names the option that moved.
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(q->options[i], g.options[i]);
        }
        EXPECT_EQ(q->key, g.key);
        // The fingerprint catches changes to the solution and chart, which nothing above compares.
        EXPECT_EQ(fingerprint(*q), g.fingerprint);
        EXPECT_EQ(q->id.seed, g.seed);
        // Compared with the generator's current version rather than a number in the row, so
        // raising a version leaves this line passing while the content checks above point at the
        // rows to remake.
        EXPECT_EQ(q->id.generatorVersion, generatorFor(g.module)->version);
    }
}

} // namespace
