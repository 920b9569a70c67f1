// Prints the file name of every question picture, one a line: the build reads them when it is
// configured, so that the list of image files comes from the pictures' data and is written nowhere else.
// Plain C++, so that it builds and runs before anything else is built.
#include "QuestionPicture.h"

#include <iostream>

int main() {
    for (const QuestionPicture& picture : questionPictures()) {
        std::cout << picture.fileName << '\n';
    }
    return std::cout ? 0 : 1;
}
