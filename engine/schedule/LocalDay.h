#pragma once

#include <chrono>

// The local calendar day of `when`, counted in days from 1970-01-01: the day numbers the deck's
// schedule keeps. Midnight in the player's time zone starts a new day.
int localDay(std::chrono::system_clock::time_point when);
