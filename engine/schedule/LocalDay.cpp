/*
 * Maps a moment to the day number of its local calendar date: localtime_r splits it into local
 * fields, and that date's days are counted from the epoch.
 */
#include "LocalDay.h"

#include <ctime>

int localDay(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
}
