#include "logging/uLogMessage.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace {

/// The wire format. Text goes on beyond the end: the message, the details, and three zero bytes.
struct TLogMessagePacket
{
    TLogMessageType MsgType;
    TLogTimeStamp TimeStamp;
    std::int32_t TimeZoneBias;
    std::int32_t MsgLength;
    std::int32_t DetailsLength;
    std::uint32_t ProcessId;
    std::uint32_t ThreadId;
    std::array<char, 42> ConnectionId;
    std::array<char, MaxComputerName + 1> ComputerName;
    std::array<char, MaxName + 1> ProcessName;
    std::array<char, MaxName + 1> Category;
    TColor CategoryColor;
    std::array<char, MaxName + 1> TypeName;
    std::array<char, 3> Text;
};
static_assert(offsetof(TLogMessagePacket, Text) == 217 && sizeof(TLogMessagePacket) == 220);

template <std::size_t Size>
void Fill(std::array<char, Size>& Field, std::string_view Text)
{
    Text.copy(Field.data(), Size - 1);
}

} // namespace

std::string BuildPacket(const TLogClientMsgData& Data, std::string_view Details, std::string_view ConnectionId,
                        std::int32_t TimeZoneBias)
{
    std::string_view Msg = Data.Msg;
    if (Msg.ends_with("\r\n"))
        Msg.remove_suffix(2);

    TLogMessagePacket Header{};
    Header.MsgType = Data.MsgType;
    Header.TimeStamp = Data.TimeStamp;
    Header.TimeZoneBias = TimeZoneBias;
    Header.MsgLength = static_cast<std::int32_t>(Msg.size());
    Header.DetailsLength = static_cast<std::int32_t>(Details.size());
    Header.ProcessId = Data.ProcessId;
    Header.ThreadId = Data.ThreadId;
    Fill(Header.ConnectionId, ConnectionId);
    Fill(Header.ComputerName, Data.ComputerName);
    Fill(Header.ProcessName, Data.ProcessName);
    Fill(Header.Category, Data.Category);
    Header.CategoryColor = Data.CategoryColor;
    Fill(Header.TypeName, Data.TypeName);

    std::string Packet(sizeof Header + Msg.size() + Details.size(), '\0');
    std::memcpy(Packet.data(), &Header, sizeof Header);
    char* const Text = Packet.data() + offsetof(TLogMessagePacket, Text);
    Msg.copy(Text, Msg.size());
    Details.copy(Text + Msg.size(), Details.size());
    return Packet;
}
