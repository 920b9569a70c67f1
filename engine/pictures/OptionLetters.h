#pragma once

#include <array>
#include <string>

// Option captions of the picture questions whose options are the labels drawn in the picture.
inline const std::array<std::string, 4> letterCaptions{"A", "B", "C", "D"};

// Index of the one entry equal to `wanted`; -1 when none or several are.
template <typename T, std::size_t N> int uniqueIndexOf(const std::array<T, N>& items, const T& wanted) {
    int found = -1;
    for (std::size_t i = 0; i < N; ++i) {
        if (items[i] == wanted) {
            if (found >= 0) {
                return -1;
            }
            found = static_cast<int>(i);
        }
    }
    return found;
}

// "a" for option 1 to "d" for option 4; empty for no option.
inline std::string answerLetter(int index) {
    return index >= 0 && index < 4 ? std::string(1, static_cast<char>('a' + index)) : std::string();
}
