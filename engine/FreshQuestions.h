#pragma once

#include "Level.h"
#include "Question.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// Generated runs that show nothing this session has shown before at the module and level, for as
// long as the generator finds new questions; a module and level that runs out of new ones repeats
// the oldest rather than ask fewer.
class FreshQuestions {
public:
    std::vector<Question> run(int module, Level level, std::uint64_t runSeed, int count);

private:
    // What each module and level has shown, by a hash of what the player saw, in order (8 bytes a
    // question, where a hash set's nodes take 40); forgotten in bulk when it grows past a long
    // session's worth, to bound the memory a session takes.
    std::map<std::pair<int, Level>, std::vector<std::size_t>> shown_;
};
