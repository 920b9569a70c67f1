#include "FormPrintPoster.h"

FormPrintPoster::FormPrintPoster() = default;

void FormPrintPoster::Open() {}
