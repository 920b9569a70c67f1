#pragma once

#include <string>

// When a card comes back, as a grade button shows it: "again today", "3 d", "2.3 mo", "1.4 y". Days
// up to 29 are counted in days, then months of 365.25 / 12 days, from a year on in years; months and
// years to one decimal, without a trailing ".0".
std::string comeBackText(int days);
