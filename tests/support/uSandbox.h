#pragma once

#include "logging/uLogClient.h"
#include "logging/uLogLifetime.h"
#include "tests/support/uCases.h"

#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <optional>

std::string ReadFile(const std::filesystem::path& Path);
/// Also makes the folders on the way.
void WriteFile(const std::filesystem::path& Path, std::string_view Content);

/// A packet as the stand-in dispatcher got it, read by its offsets.
struct THeardPacket
{
    std::int32_t DataWord = 0;
    std::string Bytes;

    std::int32_t Integer(std::size_t Offset) const;
    std::string Field(std::size_t Offset) const { return Bytes.data() + Offset; }
    std::string ConnectionId() const { return Field(32); }
    std::string Msg() const { return Bytes.substr(217, Integer(16)); }
    std::string Details() const { return Bytes.substr(217 + Integer(16), Integer(20)); }
};

/// A fixture with logging started, in a temporary folder that is the current folder, the runtime folder, the home of
/// the machine's settings, and all of PATH. Nothing of the user's is in reach.
class TSandbox : public testing::Test
{
public:
    TSandbox();
    ~TSandbox() override;

protected:
    /// Runs the stand-in dispatcher, in place of the one before, and waits until it listens.
    void RunDispatcher(const QString& Mode = {});
    void KillDispatcher();
    /// Makes the JSON value the machine's "DispatcherPath".
    void SetDispatcherPath(const std::string& Json) const;
    /// Every stand-in that has been started, by us or by the client.
    std::vector<pid_t> StartedDispatchers() const;

    std::vector<THeardPacket> HeardPackets() const;
    /// The messages since the last call, each as its type, a blank and its text.
    TStrings Heard();

    QTemporaryDir TemporaryFolder;
    const std::filesystem::path Folder = TemporaryFolder.path().toStdString();
    QProcess Dispatcher;
    std::optional<TLogLifetime> Logging;

private:
    std::size_t FReported = 0;
};
