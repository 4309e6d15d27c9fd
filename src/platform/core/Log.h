#pragma once
// The engine's log: one line per message with a level, sent to every installed sink. The
// default sink writes to standard error; the test driver adds one that prints records.
// Exceptions caught around a frame step are logged here too, with the step's name. Texts given
// as secrets (API and developer keys) are masked in every line before any sink sees it.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Which messages reach the sinks and standard error.
enum class LogFilter {
    All,             // every line and every exception
    ExceptionsOnly,  // lines of every level are dropped; exceptions still pass
};

struct LogSink {
    std::function<void(LogLevel, std::string_view text)> line;
    std::function<void(std::string_view step, std::string_view text)> exception;
};

namespace Log {
void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(LogLevel level, std::string_view text);
// An exception that ended the named step of a frame.
void exception(std::string_view step, std::string_view text);

// Sinks receive every line; returns an id for removeSink. With no sink installed, lines go to stderr.
int addSink(LogSink sink);
void removeSink(int id);
// Standard error stays quiet (the driver prints records instead).
void setQuiet(bool quiet);
// Registers a secret: from now on each occurrence in a line, an exception text or `mask` reads
// as "***". Texts shorter than a few characters are ignored, as masking them would garble lines.
void addSecret(std::string_view secret);
// `text` with every registered secret masked.
std::string mask(std::string_view text);
// Applies to every sink and to standard error; reset() and the end of an engine bring back All.
void setFilter(LogFilter filter);
LogFilter filter();
// Drops the sinks, the secrets and quiet mode, and lets every line through again.
void reset();
}  // namespace Log

}  // namespace engine
