#include "platform/uProcess.h"

#include "platform/uFileDescriptor.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <linux/close_range.h>
#include <poll.h>
#include <sys/syscall.h>

namespace {

constexpr int PollMilliseconds = 5;

/// The current folder is never searched: anyone may have planted a program there.
QString FindProgram(const QString& Name)
{
    QStringList Folders{QCoreApplication::applicationDirPath()};
    for (const QString& Folder : qEnvironmentVariable("PATH").split(':'))
        if (QDir::isAbsolutePath(Folder))
            Folders << Folder;
    return QStandardPaths::findExecutable(Name, Folders);
}

} // namespace

std::optional<pid_t> StartProcess(std::string_view CommandLine)
{
    QStringList Words = QProcess::splitCommand(QString::fromUtf8(CommandLine));
    const QString Program = Words.isEmpty() ? QString() : FindProgram(Words.takeFirst());
    if (Program.isEmpty())
        return std::nullopt;

    QProcess Process;
    Process.setProgram(Program);
    Process.setArguments(Words);
    Process.setStandardInputFile(QProcess::nullDevice());
    Process.setStandardOutputFile(QProcess::nullDevice());
    Process.setStandardErrorFile(QProcess::nullDevice());
    // Not every library, nor whoever started us, keeps its descriptors from being inherited.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);

    qint64 Id = 0;
    if (!Process.startDetached(&Id))
        return std::nullopt;
    return static_cast<pid_t>(Id);
}

bool WaitForInputIdle(pid_t Process, const std::function<bool()>& IsReady, QDeadlineTimer Deadline)
{
    // A detached process is no child of ours, so waitpid cannot tell when it ends.
    const TFileDescriptor Watch(static_cast<int>(syscall(SYS_pidfd_open, Process, 0)));
    if (!Watch && errno == ESRCH)
        return true;

    pollfd Ended{Watch.Get(), POLLIN, 0};
    while (!IsReady() && poll(&Ended, 1, PollMilliseconds) <= 0)
        if (Deadline.hasExpired())
            return false;
    return true;
}
