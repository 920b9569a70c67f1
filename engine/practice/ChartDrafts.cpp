// Data Interpretation (module 11): a chart of generated figures and one question about it.
#include "Generators.h"
#include "NumberText.h"
#include "PracticeRandom.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>

using NumberText::trimmed;

namespace {

// Decimal text of a whole number, used for every figure, key and slip that is not a percentage or
// an average.
std::string str(std::int64_t v) {
    return std::to_string(v);
}

// How a theme's categories are named: consecutive years, a run of calendar months or weekdays, or
// the theme's own slice names. Only Parts themes are turned into pies.
enum class Axis { Years, Months, Days, Parts };

// One subject a chart can be about: title heads the chart, measure and unit phrase the question,
// and at sits between the measure and a category.
struct Theme {
    std::string_view title;
    std::string_view measure;
    std::string_view unit;
    Axis axis;
    std::array<std::string_view, 5> names; // the series of a table, or a pie's slices
    std::string_view at = "in";            // "sales in 2019", "visitors on Monday", "area under Rice"
    std::string_view oneSeries = {};       // a table's measure for one series, '%' standing for its name
};

// Seven themes run along years, months or days and feed bar, line and table charts. The three
// Parts themes feed pies and carry five names each. The others need only three names, one for each
// series of a table.
constexpr std::array<Theme, 10> themes{{
    {"Sales of a shop", "sales", "lakh rupees", Axis::Years, {"Pens", "Books", "Bags"}, "in", "sales of %"},
    {"Sales of a car dealer",
     "sales",
     "cars",
     Axis::Years,
     {"Hatchbacks", "Sedans", "SUVs"},
     "in",
     "sales of %"},
    {"Output of a factory",
     "output",
     "tonnes",
     Axis::Years,
     {"Steel", "Copper", "Zinc"},
     "in",
     "output of %"},
    {"Profit of a company",
     "profit",
     "crore rupees",
     Axis::Years,
     {"North", "South", "West"},
     "in",
     "profit of the % region"},
    {"Monthly rainfall", "rainfall", "mm", Axis::Months, {"Agra", "Pune", "Surat"}, "in", "rainfall in %"},
    {"Visitors to a museum",
     "number of visitors",
     "",
     Axis::Days,
     {"Adult", "Child", "Senior"},
     "on",
     "number of % visitors"},
    {"Admissions to a college",
     "number of admissions",
     "",
     Axis::Years,
     {"Arts", "Science", "Commerce"},
     "in",
     "number of admissions to %"},
    {"Monthly spending of a family",
     "spending",
     "hundred rupees",
     Axis::Parts,
     {"Rent", "Food", "Travel", "Schooling", "Savings"},
     "on"},
    {"Students of a college by stream",
     "number of students",
     "",
     Axis::Parts,
     {"Arts", "Science", "Commerce", "Law", "Medicine"}},
    {"Land use in a village",
     "area",
     "acres",
     Axis::Parts,
     {"Wheat", "Rice", "Cotton", "Maize", "Fallow"},
     "under"},
}};

// categoriesFor takes a consecutive run from these lists and never wraps past December or Sunday.
constexpr std::array<std::string_view, 12> months{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> days{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                               "Friday", "Saturday", "Sunday"};

// Builds count labels for the axis. start is limited so the run stays in its list: for Months with
// count 6, below(7) gives at most 6 and the last index at most 11; for Days, count is at most 6,
// so 8 - count stays positive. Both start and firstYear are drawn for every axis, and each is
// ignored where it does not apply.
std::vector<std::string> categoriesFor(PracticeRandom& random, const Theme& theme, int count) {
    std::vector<std::string> names;
    const int start = random.below(theme.axis == Axis::Months ? 13 - count : 8 - count);
    const int firstYear = static_cast<int>(random.between(2012, 2020));
    for (int i = 0; i < count; ++i) {
        switch (theme.axis) {
        case Axis::Years:
            names.push_back(str(firstYear + i));
            break;
        case Axis::Months:
            names.emplace_back(months[static_cast<std::size_t>(start + i)]);
            break;
        case Axis::Days:
            names.emplace_back(days[static_cast<std::size_t>(start + i)]);
            break;
        case Axis::Parts:
            names.emplace_back(theme.names[static_cast<std::size_t>(i)]);
            break;
        }
    }
    return names;
}

// Empty when the theme counts people, so such questions get no bare "(in )".
std::string inUnit(const Theme& theme) {
    return theme.unit.empty() ? std::string() : " (in " + std::string(theme.unit) + ")";
}

// A percentage at one place, exact: 100*part/whole with (part*1000) % whole == 0.
std::string percentText(std::int64_t part, std::int64_t whole) {
    // roundedQuotient of part*1000 by whole is the percentage in tenths, which trimmed writes to
    // one place: part 3 of whole 40 gives 3000/40 = 75 tenths, that is 7.5.
    return trimmed(NumberText::roundedQuotient(part * 1000, whole), 1);
}

// The series a question reads, kept as whole numbers so ask can change one figure before the
// chart's doubles are written.
struct Figures {
    std::vector<std::int64_t> values; // the series the question reads
    std::string measure;              // as the question names it
    std::int64_t lo = 0;              // the range the figures are drawn from
    std::int64_t hi = 0;
};

// Sets values[at] to a figure of the range for which `exact` holds, drawn at random; false when none.
template <typename Test> bool adjust(PracticeRandom& random, Figures& f, int at, Test exact) {
    // Only kinds 3 to 6 call this, and those are never asked at Simple, so the range scanned is
    // 12..99, at most 88 candidates.
    std::vector<std::int64_t> fitting;
    for (std::int64_t x = f.lo; x <= f.hi; ++x) {
        if (exact(x)) {
            fitting.push_back(x);
        }
    }
    if (fitting.empty()) {
        return false;
    }
    // Only this one figure changes. The tests see v by reference and compare against the other
    // figures as they already stand.
    f.values[static_cast<std::size_t>(at)] = random.pick(fitting);
    return true;
}

// Picks two distinct categories i < j and a kind of question for the level, adjusts one figure so
// the answer is exact, then fills text, key, slips and worked steps. It returns an empty draft
// when no figure fits or the two figures are equal. f.values may be changed here, and chartDraft
// copies them back afterwards.
QuestionDraft ask(PracticeRandom& random, const Theme& theme, const Chart& chart, Figures& f, Level level,
                  bool pie) {
    QuestionDraft d;
    auto& v = f.values;
    const int n = static_cast<int>(v.size());
    int i = random.below(n);
    // j is drawn from the n - 1 other indices and stepped past i, so i != j without retrying: with
    // n = 5, i = 2 and a drawn 2 becomes 3.
    int j = random.below(n - 1);
    j += j >= i ? 1 : 0;
    if (i > j) {
        std::swap(i, j); // in the chart's order: a change runs from the earlier to the later
    }
    const std::string in = std::string(" ").append(theme.at).append(" ");
    // A third figure, neither of the two the question names, to adjust for a total that divides evenly.
    int k = 0;
    // n is at least 4 and i != j, so k ends at 0, 1 or 2.
    while (k == i || k == j) {
        ++k;
    }
    const std::string& a = chart.categories[static_cast<std::size_t>(i)];
    const std::string& b = chart.categories[static_cast<std::size_t>(j)];
    // The sum of every figure but v[k], so kinds 5 and 6 can test each candidate total others + x.
    const std::int64_t others = std::accumulate(v.begin(), v.end(), std::int64_t{0}) - v[k];
    // An index beside j that is not i, used for slips that pair the first category with the wrong
    // second one. It is j + 1 if that exists, else j - 1, or j itself when j - 1 is i.
    const int neighbour = j + 1 < n && j + 1 != i ? j + 1 : (j > 0 && j - 1 != i ? j - 1 : j);
    // The kinds of question each level asks, as the bank's charts do.
    static constexpr std::array<int, 3> simpleAsks{0, 1, 2};
    static constexpr std::array<int, 4> mediumAsks{1, 2, 3, 4};
    static constexpr std::array<int, 4> complexAsks{3, 5, 6, 4};
    // Past Simple, a pie always asks for a share of the total. Kind numbers follow the switch: 0
    // total, 1 difference, 2 range, 3 percentage change, 4 ratio, 5 share, 6 average.
    const int kind = pie && level != Level::Simple ? 5
                     : level == Level::Simple      ? random.pick(simpleAsks)
                     : level == Level::Medium      ? random.pick(mediumAsks)
                                                   : random.pick(complexAsks);
    // Percentages to one place at most, a whole percentage at Medium, and averages to one place.
    const std::int64_t percentScale = level == Level::Medium ? 100 : 1000;
    // Each test makes its answer exact. Kind 3 needs (x - v[i])*scale divisible by v[i]: at
    // Complex with v[i] = 40, x = 43 gives 3000 % 40 == 0, that is 7.5%. Kind 4 needs a common
    // factor, so the ratio reduces. Kind 5 needs the share in tenths to be whole, and kind 6 needs
    // ten times the total divisible by n. Kinds 5 and 6 change v[k], so the figures the question
    // names stay as drawn.
    const bool fits =
        kind == 3   ? adjust(random, f, j,
                             [&](std::int64_t x) { return x != v[i] && (x - v[i]) * percentScale % v[i] == 0; })
        : kind == 4 ? adjust(random, f, j, [&](std::int64_t x) { return x != v[i] && std::gcd(x, v[i]) > 1; })
        : kind == 5 ? adjust(random, f, k, [&](std::int64_t x) { return v[i] * 1000 % (others + x) == 0; })
        : kind == 6 ? adjust(random, f, k, [&](std::int64_t x) { return (others + x) * 10 % n == 0; })
                    : true;
    // No whole number in the range passes the test; chartDraft sees the empty text and gives up.
    if (!fits) {
        return {};
    }
    // Taken after the adjustment, since v[j] or v[k] may have changed; hi and lo likewise.
    const std::int64_t total = std::accumulate(v.begin(), v.end(), std::int64_t{0});
    const std::string read = "Read the chart: " + a + " " + str(v[i]) + ", " + b + " " + str(v[j]) + ".";
    const std::int64_t hi = *std::max_element(v.begin(), v.end());
    const std::int64_t lo = *std::min_element(v.begin(), v.end());
    switch (kind) {
    case 0: // total of two
        d.text = "What is the total " + f.measure + in + a + " and " + b + " together" + inUnit(theme) + "?";
        d.key = str(v[i] + v[j]);
        d.slips = {str(v[i] + v[neighbour]), str(std::llabs(v[i] - v[j])), str(v[i] + v[j] + 10),
                   str(v[i] + v[j] - 10), str(v[i] + v[j] + 5)};
        d.solution = {read, str(v[i]) + " + " + str(v[j]) + " = " + d.key};
        break;
    case 1: // difference of two
        // Equal figures would make a difference of zero.
        if (v[i] == v[j]) {
            return {};
        }
        d.text = "What is the difference between the " + f.measure + in + a + " and" + in + b +
                 inUnit(theme) + "?";
        d.key = str(std::llabs(v[i] - v[j]));
        d.slips = {str(std::llabs(v[i] - v[neighbour])), str(v[i] + v[j]), str(std::llabs(v[i] - v[j]) + 10),
                   str(std::llabs(v[i] - v[j]) + 5), str(std::llabs(v[i] - v[j]) - 5)};
        d.solution = {read, str(std::max(v[i], v[j])) + " - " + str(std::min(v[i], v[j])) + " = " + d.key};
        break;
    case 2: { // highest less lowest
        d.text = "By how much did the highest " + f.measure + " exceed the lowest" + inUnit(theme) + "?";
        d.key = str(hi - lo);
        // sorted[n - 2] is the second highest and sorted[1] the second lowest, so two slips miss
        // an extreme by one place.
        std::vector<std::int64_t> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        d.slips = {str(sorted[n - 2] - lo), str(hi - sorted[1]), str(hi - lo + 10), str(hi + lo),
                   str(hi - lo - 5)};
        d.solution = {"Highest " + str(hi) + ", lowest " + str(lo) + ".",
                      str(hi) + " - " + str(lo) + " = " + d.key};
        break;
    }
    case 3: { // percentage change, exact at one place
        d.text = "What was the percentage change in the " + f.measure + " from " + a + " to " + b + "?";
        // The change is measured against the earlier figure v[i]. The slips flip the sign, measure
        // against the later figure, give the raw difference, or shift the percentage by about ten
        // or five points.
        d.key = percentText(v[j] - v[i], v[i]);
        d.slips = {percentText(v[i] - v[j], v[i]), percentText(v[j] - v[i], v[j]), str(v[j] - v[i]),
                   percentText(v[j] - v[i] + v[i] / 10, v[i]), percentText(v[j] - v[i] - v[i] / 20, v[i])};
        d.solution = {read + " The change is taken on the first figure.", std::string("(").append(str(v[j])) +
                                                                              " - " + str(v[i]) + ")/" +
                                                                              str(v[i]) + "*100 = " + d.key};
        break;
    }
    case 4: { // ratio, in lowest terms
        const std::int64_t g = std::gcd(v[i], v[j]);
        // Equal figures would reduce to 1:1.
        if (v[i] == v[j]) {
            return {};
        }
        d.text = "What is the ratio of the " + f.measure + in + a + " to that" + in + b + "?";
        d.key = str(v[i] / g) + ":" + str(v[j] / g);
        const std::int64_t gn = std::gcd(v[i], v[neighbour]);
        // Slips: the ratio turned round, the first figure against the neighbour, and each term off
        // by one.
        d.slips = {str(v[j] / g) + ":" + str(v[i] / g), str(v[i] / gn) + ":" + str(v[neighbour] / gn),
                   str(v[i] / g + 1) + ":" + str(v[j] / g), str(v[i] / g) + ":" + str(v[j] / g + 1)};
        d.solution = {read + " Divide both by " + str(g) + ".",
                      str(v[i]) + "/" + str(g) + " = " + str(v[i] / g),
                      str(v[j]) + "/" + str(g) + " = " + str(v[j] / g)};
        break;
    }
    case 5: { // share of the total, exact at one place
        d.text = "What percentage of the total " + f.measure + " is" + in + a + "?";
        d.key = percentText(v[i], total);
        // v[i]*12 over total*10 is 1.2 times the true share, and v[i]*8 over total*10 is 0.8 times
        // it.
        d.slips = {percentText(v[j], total), percentText(v[i], total - v[i]), percentText(v[i] + v[j], total),
                   percentText(v[i] * 12, total * 10), percentText(v[i] * 8, total * 10)};
        std::string sum;
        for (const std::int64_t x : v) {
            sum += (sum.empty() ? "" : " + ") + str(x);
        }
        d.solution = {"Add all the figures for the total, then take " + a + "'s part of it.",
                      sum + " = " + str(total), str(v[i]) + "/" + str(total) + "*100 = " + d.key};
        break;
    }
    default: { // average
        // Kind 6 is never asked of a pie, so the axis is Years, Months or Days here.
        d.text = "What is the average " + f.measure + " over the " + str(n) + " " +
                 (theme.axis == Axis::Years    ? "years"
                  : theme.axis == Axis::Months ? "months"
                                               : "days") +
                 inUnit(theme) + "?";
        // The average in tenths, exact by the kind-6 test: a total of 347 over n = 5 gives 3470/5
        // = 694, written 69.4.
        d.key = trimmed(total * 10 / n, 1);
        // Slips: the total divided by one figure too few and cut to a whole number, the midpoint
        // of highest and lowest ((hi + lo)/2 in tenths), and the average moved by 5 or 10.
        d.slips = {trimmed(total * 10 / (n - 1) / 10 * 10, 1), trimmed((hi + lo) * 5, 1),
                   trimmed(total * 10 / n + 50, 1), trimmed(total * 10 / n - 50, 1),
                   trimmed(total * 10 / n + 100, 1)};
        std::string sum;
        for (const std::int64_t x : v) {
            sum += (sum.empty() ? "" : " + ") + str(x);
        }
        d.solution = {"Add the figures and divide by how many there are.",
                      "(" + sum + ")/" + str(n) + " = " + d.key};
        break;
    }
    }
    return d;
}

} // namespace

// Chooses a pie or not and a theme whose axis matches. It builds the categories and one series of
// random figures, or three for a table, then has ask set a question on one of them. The possibly
// adjusted figures are written back into that series. It returns nullopt when ask gives an empty
// draft.
std::optional<QuestionDraft> chartDraft(PracticeRandom& random, Level level) {
    // Pies at every level; tables only at Complex, where a question reads one column of several.
    const bool pie = random.oneIn(level == Level::Complex ? 3 : 4);
    std::vector<const Theme*> fitting;
    for (const Theme& t : themes) {
        if ((t.axis == Axis::Parts) == pie) {
            fitting.push_back(&t);
        }
    }
    // Never empty: three themes fit a pie and seven fit any other chart.
    const Theme& theme = *random.pick(fitting);
    Chart chart;
    // A pie always shows all five slice names. Other charts take 4 to 6 categories at Simple and 5
    // or 6 above it.
    const int count = pie ? 5 : static_cast<int>(random.between(level == Level::Simple ? 4 : 5, 6));
    chart.categories = categoriesFor(random, theme, count);
    chart.title =
        std::string(theme.title) +
        (theme.axis == Axis::Parts ? "" : ", " + chart.categories.front() + " to " + chart.categories.back());
    chart.unit = std::string(theme.unit);
    // Tables appear only at Complex, on charts that are not pies, half the time.
    const bool table = level == Level::Complex && !pie && random.oneIn(2);
    chart.kind = pie               ? Chart::Kind::Pie
                 : table           ? Chart::Kind::Table
                 : random.oneIn(2) ? Chart::Kind::Bar
                                   : Chart::Kind::Line;
    // Simple figures are on the gridlines (multiples of 5); others any whole number.
    const std::int64_t step = level == Level::Simple ? 5 : 1;
    const int seriesCount = table ? 3 : 1;
    Figures f;
    // At Simple, figures are between(2, 40) times 5, so 10 to 200 on multiples of 5; otherwise any
    // whole number from 12 to 99.
    f.lo = (level == Level::Simple ? 2 : 12) * step;
    f.hi = (level == Level::Simple ? 40 : 99) * step;
    // The series the question reads; in a table the others are shown but never asked about.
    const int read = random.below(seriesCount);
    for (int s = 0; s < seriesCount; ++s) {
        Chart::Series series;
        series.name =
            table ? std::string(theme.names[static_cast<std::size_t>(s)]) : std::string(theme.measure);
        std::vector<std::int64_t> values;
        for (int c = 0; c < count; ++c) {
            values.push_back(random.between(f.lo / step, f.hi / step) * step);
        }
        for (const std::int64_t x : values) {
            series.values.push_back(static_cast<double>(x));
        }
        if (s == read) {
            f.values = values;
        }
        chart.series.push_back(std::move(series));
    }
    // oneSeries is empty only for Parts themes, which never make tables.
    f.measure = std::string(table ? theme.oneSeries : theme.measure);
    // The '%' becomes the series name: "sales of %" for Books reads "sales of Books".
    if (const auto mark = f.measure.find('%'); mark != std::string::npos) {
        f.measure.replace(mark, 1, chart.series[static_cast<std::size_t>(read)].name);
    }
    QuestionDraft d = ask(random, theme, chart, f, level, pie);
    if (d.text.empty()) {
        return std::nullopt;
    }
    // ask may have changed one figure of the read series. Copying f.values back keeps the chart
    // agreeing with the key; both hold count values.
    std::vector<double>& shown = chart.series[static_cast<std::size_t>(read)].values;
    std::transform(f.values.begin(), f.values.end(), shown.begin(),
                   [](std::int64_t x) { return static_cast<double>(x); });
    d.chart = std::move(chart);
    return d;
}
