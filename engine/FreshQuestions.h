#pragma once

#include "Level.h"
#include "Question.h"

#include <cstdint>
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

// Generated runs that show nothing this session has shown before at the module and level, for as
// long as the generator finds new questions; a module and level that runs out of new ones repeats
// the oldest rather than ask fewer.
class FreshQuestions {
public:
    std::vector<Question> run(int module, Level level, std::uint64_t runSeed, int count);

private:
    // What each module and level has shown, by a hash of what the player saw; forgotten in bulk when
    // it grows past a long session's worth, to bound the memory a session takes.
    std::map<std::pair<int, Level>, std::unordered_set<std::size_t>> shown_;
};
