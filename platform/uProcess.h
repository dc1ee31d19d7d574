// Starting another program.
#pragma once

#include <QDeadlineTimer>

#include <functional>
#include <optional>
#include <string_view>
#include <sys/types.h>

/// Starts the command line, split into words and never seen by a shell, as a process that has no tie to ours. A
/// program without an absolute path is looked for beside our executable, then in the absolute folders of PATH.
std::optional<pid_t> StartProcess(std::string_view CommandLine);

/// Waits until the process is ready or has ended. False means that the deadline came first.
bool WaitForInputIdle(pid_t Process, const std::function<bool()>& IsReady, QDeadlineTimer Deadline);
