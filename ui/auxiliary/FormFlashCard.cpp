#include "FormFlashCard.h"

FormFlashCard::FormFlashCard() = default;

void FormFlashCard::Open() {}
