/*
 * Writes log lines to a replaceable sink and remembers which missing assets were already reported.
 * One mutex guards the sink, the keys and the reported lines, and each public function takes it
 * once for its whole run.
 */
#include "engine/core/Log.h"

#include <iostream>
#include <mutex>
#include <set>
#include <utility>

namespace engine {

namespace {

// Log lines may come from any thread; the sink and the report list are shared.
struct LogState {
    std::mutex mutex;
    LogSink sink;
    std::set<std::pair<std::string, std::string>, std::less<>> reportedKeys;
    std::vector<std::string> reportedLines;
};

LogState& logState() {
    // Built on first use, so logging works even from another file's static initialisers.
    static LogState state;
    return state;
}

// The caller must hold the mutex. It is not recursive, which is why reportMissingOnce calls this
// and not logLine.
void writeLine(LogState& state, std::string_view line) {
    if (state.sink) {
        state.sink(line);
    } else {
        std::cerr << line << '\n' << std::flush;
    }
}

}  // namespace

void logLine(std::string_view line) {
    LogState& state = logState();
    const std::lock_guard lock(state.mutex);
    writeLine(state, line);
}

void setLogSink(LogSink sink) {
    LogState& state = logState();
    const std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

bool reportMissingOnce(std::string_view kind, std::string_view name, std::string_view detail) {
    LogState& state = logState();
    const std::lock_guard lock(state.mutex);
    // The key is the pair of kind and name, so a picture and a sound of the same name are reported
    // separately, while a new detail alone stays quiet.
    if (!state.reportedKeys.emplace(std::string(kind), std::string(name)).second) {
        return false;
    }
    std::string line = "missing ";
    line.append(kind).append(": ").append(name);
    if (!detail.empty()) {
        line.append(" (").append(detail).append(")");
    }
    state.reportedLines.push_back(line);
    writeLine(state, line);
    return true;
}

std::vector<std::string> reportedMissing() {
    LogState& state = logState();
    const std::lock_guard lock(state.mutex);
    return state.reportedLines;
}

void resetReportedMissing() {
    LogState& state = logState();
    const std::lock_guard lock(state.mutex);
    state.reportedKeys.clear();
    state.reportedLines.clear();
}

}  // namespace engine
