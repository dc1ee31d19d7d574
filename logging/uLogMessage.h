// A log message, and the packet in which it travels to the dispatcher.
#pragma once

#include "common/uColors.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Callers may use other values too.
using TLogMessageType = std::int32_t;

inline constexpr TLogMessageType lmtMessage = 0;
inline constexpr TLogMessageType lmtError = 2;
inline constexpr TLogMessageType lmtObject = 4;
inline constexpr TLogMessageType lmtEnterMethod = 9;
inline constexpr TLogMessageType lmtExitMethod = 10;
inline constexpr TLogMessageType lmtConnect = 41;
inline constexpr TLogMessageType lmtDisconnect = 42;

constexpr bool IsControlType(TLogMessageType MsgType)
{
    return MsgType >= 40 && MsgType <= 99;
}

inline constexpr std::size_t MaxComputerName = 15;
/// Of a process, a type or a category.
inline constexpr std::size_t MaxName = 40;

/// In local time.
struct TLogTimeStamp
{
    /// Milliseconds since midnight.
    std::int32_t Time = 0;
    /// 1 January of the year 1 is day 1.
    std::int32_t Date = 0;
};

/// What the OnSendMsg event learns of a message.
struct TLogClientMsgData
{
    TLogMessageType MsgType = lmtMessage;
    std::string Msg;
    std::vector<std::string> Details;
    std::uint32_t ProcessId = 0;
    std::uint32_t ThreadId = 0;
    std::string ComputerName;
    std::string ProcessName;
    std::string TypeName;
    std::string Category;
    TColor CategoryColor = clWindow;
    TLogTimeStamp TimeStamp;
};

/// The packet's bytes. It carries the details as one text, so those of Data are not used.
std::string BuildPacket(const TLogClientMsgData& Data, std::string_view Details, std::string_view ConnectionId,
                        std::int32_t TimeZoneBias);
