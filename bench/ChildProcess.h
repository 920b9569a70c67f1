#pragma once

#include <map>
#include <string>
#include <vector>

// What one benchmark program reported: its "figure NAME VALUE" lines, and the rest of its output.
struct ChildReport {
    std::map<std::string, double> figures;
    std::vector<std::string> otherLines;
};

// Starts `program` with `arguments` and the extra `environment` entries ("NAME=value"), telling it
// the moment of its launch on the monotonic clock (QUORVEX_BENCH_LAUNCH_NS), read just before the
// fork, so that the figure includes fork, exec and the dynamic loader. Waits for it, at most
// `timeoutSeconds`, and throws std::runtime_error when it fails, hangs or cannot be started.
ChildReport runChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment, int timeoutSeconds);
