#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Field numbers of a question row.
enum QuestionField : int {
    FieldQuestion = 0, // question text, or a picture module's picture file name
    FieldOption1 = 1,
    FieldOption2 = 2,
    FieldOption3 = 3,
    FieldOption4 = 4,
    FieldAnswer = 5, // "a" to "d", the position of the right option
    FieldUnused = 6, // kept empty; a row's worked solution is held beside the row, see solution()
};

using QuestionRow = std::array<std::string, 7>;

// The table of text cells addressed by module, level, slot and field. A cell never set
// holds the empty text; there is no other marker of a missing question.
class QuestionBank {
public:
    static constexpr int moduleCount = 31;
    static constexpr int levelCount = 4;
    static constexpr int slotCount = 6;
    static constexpr int rowCount = moduleCount * levelCount * slotCount;

    QuestionBank();
    QuestionBank(const QuestionBank&) = delete;
    QuestionBank& operator=(const QuestionBank&) = delete;

    static constexpr int rowIndex(int module, int level, int slot) {
        return module + moduleCount * level + moduleCount * levelCount * slot;
    }

    const QuestionRow& row(int module, int level, int slot) const;
    const std::string& cell(int module, int level, int slot, int field) const;

    // Sets fields 0 to 5 of one row: the question, four option captions and the answer letter.
    void setRow(int module, int level, int slot, std::string_view question, std::string_view option1,
                std::string_view option2, std::string_view option3, std::string_view option4,
                std::string_view answer);

    // The row's worked solution, plain text with lines joined by '\n'; empty where none was set.
    const std::string& solution(int module, int level, int slot) const;
    void setSolution(int module, int level, int slot, std::string_view text);

    void clear();

private:
    std::vector<QuestionRow> rows_;
    std::vector<std::string> solutions_; // by row index, like rows_
};
