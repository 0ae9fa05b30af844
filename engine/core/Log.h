#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where log lines go. The default writes each line to stderr; tests install their own.
using LogSink = std::function<void(std::string_view line)>;

// Writes one line (no trailing newline needed) to the current sink.
void logLine(std::string_view line);

// Replaces the sink; an empty sink restores stderr. The sink is called under the log's lock, so
// it must not log itself.
void setLogSink(LogSink sink);

// Reports a missing asset once per kind and name: "missing picture: x.png", or with a detail
// "missing sound: x.ogg (unreadable: reason)". Later reports of the same kind and name are quiet.
// Returns true when this call wrote the line. `kind` is one of "picture", "frame", "font", "sound".
bool reportMissingOnce(std::string_view kind, std::string_view name, std::string_view detail = {});

// The lines reportMissingOnce has written since the last reset, in order.
std::vector<std::string> reportedMissing();

// Forgets what was reported, so the next report of any asset is written again.
void resetReportedMissing();

}  // namespace engine
