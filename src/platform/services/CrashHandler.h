#pragma once
#include <filesystem>
#include <string_view>

// Fatal signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) leave a short report
// in the data folder, crash-<unix seconds>-<pid>.txt: the signal, the build's
// version, the time and a backtrace. The handler makes only async-signal-safe
// calls, runs on a stack of its own (a stack overflow is reported too), and then
// lets the signal end the process as it would have. CrashReports picks the
// report up at the next start.
namespace platform::services::CrashHandler {

// False when the folder's path is too long to keep.
bool Install(const std::filesystem::path& folder, std::string_view version);

} // namespace platform::services::CrashHandler
