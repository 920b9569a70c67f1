// Fills a data folder with the records of a long-standing player, for the benchmark to start the game
// over: 1,000 runs spread over every quiz module and level, and 500 own flash cards; with --history,
// a year of kept answers and scheduled cards before them (SeedAnswers.h).
//
//   bench_seed_records DATA_FOLDER [--history]     (the folder that holds quorvex/, as XDG_DATA_HOME)
#include "KeptRecords.h"
#include "ModuleCatalogue.h"
#include "SeedAnswers.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    const bool history = argc == 3 && std::string(argv[2]) == "--history";
    if (argc != 2 && !history) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER [--history]\n", argv[0]);
        return 2;
    }
    if (history) {
        SeedAnswers::seed(std::string(argv[1]) + "/quorvex");
    }
    constexpr int runs = 1000;
    constexpr int cards = 500;
    std::vector<std::int16_t> modules;
    for (const CatalogueEntry& entry : moduleCatalogue()) {
        if (isQuizModule(entry.key)) {
            modules.push_back(*moduleNumber(entry.key));
        }
    }
    KeptRecords records(std::string(argv[1]) + "/quorvex");
    bool told = false;
    records.setNoticeHandler([&told](const std::string& text) {
        std::fprintf(stderr, "%s\n", text.c_str());
        told = true;
    });
    std::mt19937 random(1000);
    for (int i = 0; i < runs; ++i) {
        const auto right = static_cast<std::int16_t>(random() % 3);
        const auto wrong = static_cast<std::int16_t>(random() % (3 - right));
        const auto skipped = static_cast<std::int16_t>(2 - right - wrong);
        char day[16];
        std::snprintf(day, sizeof day, "2026-%02d-%02d", 1 + i % 12, 1 + i % 28);
        records.recordRun({modules[static_cast<std::size_t>(i) % modules.size()],
                           static_cast<std::int16_t>(i / static_cast<int>(modules.size()) % 3),
                           static_cast<std::int16_t>(right * 10 - wrong * 7), right, wrong, skipped, 1, day});
    }
    for (int i = 0; i < cards; ++i) {
        records.addOwnCard({"ownword" + std::to_string(i),
                            "a meaning the player wrote for card " + std::to_string(i),
                            i % 2 == 0 ? "An example sentence of the player's own." : ""});
        if (i % 4 == 0) {
            records.setRemembered("ownword" + std::to_string(i), true);
        }
    }
    return told || !records.saving() ? 1 : 0;
}
