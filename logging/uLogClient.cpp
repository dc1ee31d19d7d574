#include "logging/uLogClient.h"

#include "common/uText.h"
#include "logging/uLogObjectManager.h"
#include "logging/uObjectDump.h"
#include "platform/uMachineSettings.h"
#include "platform/uProcess.h"
#include "platform/uSystemInfo.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QSysInfo>
#include <QUuid>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr std::string_view DispatcherCaption = "Log Dispatcher";
constexpr std::string_view DispatcherKey = R"(\Software\Varrek\LogClient\2.0)";
constexpr std::size_t MaxCommandLine = 255;
constexpr std::size_t MaxExceptionText = 1023;
constexpr auto LongestWait = 2s;

std::string MethodText(const TObjectRef& Sender, std::string_view MethodName)
{
    const std::string ClassName = ClassNameOf(*Sender.Class);
    if (Sender.Component)
        return Format("%s( %s ).%s", {ClassName, Sender.Component->objectName().toStdString(), MethodName});
    return Format("%s.%s", {ClassName, MethodName});
}

std::string MethodText(std::string_view MethodName, std::string_view Pattern, TFormatArgs Args)
{
    return Format("%s - %s", {MethodName, Format(Pattern, Args)});
}

std::string ExceptionText(const std::type_info& Class, std::string_view Message, const void* Address)
{
    const TCodeLocation Location = LocateCode(Address);
    const char* FullStop = Message.empty() || Message.ends_with('.') ? "" : ".";
    const std::string Text =
        Format("Exception %s in module %s at %s.\r\n%s%s\r\n",
               {ClassNameOf(Class), Location.Module, HexDigits(Location.Offset, 8), Message, FullStop});
    return std::string(CutText(Text, MaxExceptionText));
}

std::string CurrentExceptionText()
{
    try {
        throw;
    } catch (const EException& Error) {
        return ExceptionText(typeid(Error), Error.what(), Error.Address());
    } catch (const std::exception& Error) {
        return ExceptionText(typeid(Error), Error.what(), nullptr);
    } catch (...) {
        return ExceptionText(*std::current_exception().__cxa_exception_type(), "", nullptr);
    }
}

} // namespace

TLogClient::TLogClient(QObject* Owner) : QObject(Owner), FTimeZoneBias(StandardTimeZoneBias())
{
    LogObjectManager->AddLogClient(this);
}

TLogClient::~TLogClient()
{
    FDestroying = true;
    TLogClient::Disconnect();
    LogObjectManager->RemoveLogClient(this);
}

void TLogClient::SetDestinationDetails(const std::string& Value)
{
    if (SameText(Value, FDestinationDetails))
        return;
    Disconnect();
    FDestinationDetails = Value;
    Connect();
}

void TLogClient::SetEnabled(bool Value)
{
    FEnabled = Value;
    if (Value)
        FGaveUp = false;
}

// ---- The senders ----

/// Compose runs only if the message is going to be sent.
void TLogClient::SendComposed(TLogMessageType MsgType, const auto& Compose)
{
    if (!FEnabled)
        return;
    try {
        InternalSendMsg(MsgType, Compose());
    } catch (const EFormatError&) {
        SendException();
    }
}

void TLogClient::SendMsg(TLogMessageType MsgType, std::string_view Msg)
{
    if (FEnabled)
        InternalSendMsg(MsgType, Msg);
}

void TLogClient::SendFmtMsg(TLogMessageType MsgType, std::string_view Pattern, TFormatArgs Args)
{
    SendComposed(MsgType, [&] { return Format(Pattern, Args); });
}

void TLogClient::SendError(std::string_view Msg)
{
    SendMsg(lmtError, Msg);
}

void TLogClient::SendFmtError(std::string_view Pattern, TFormatArgs Args)
{
    SendFmtMsg(lmtError, Pattern, Args);
}

void TLogClient::SendException()
{
    if (FEnabled)
        SendError(CurrentExceptionText());
}

void TLogClient::SendInteger(std::string_view Name, std::int32_t Value)
{
    SendInteger(lmtMessage, Name, Value);
}

void TLogClient::SendInteger(TLogMessageType MsgType, std::string_view Name, std::int32_t Value)
{
    if (FEnabled)
        SendFmtMsg(MsgType, "%s = %d", {Name, Value});
}

void TLogClient::SendString(std::string_view Name, std::string_view Value)
{
    SendString(lmtMessage, Name, Value);
}

void TLogClient::SendString(TLogMessageType MsgType, std::string_view Name, std::string_view Value)
{
    if (FEnabled)
        SendFmtMsg(MsgType, "%s = %s%s%s", {Name, QuoteChar, Value, QuoteChar});
}

void TLogClient::SendObject(std::string_view Msg, const TObjectRef& Object)
{
    if (!FEnabled || !ValidateObject(Msg, Object))
        return;
    std::string Details;
    for (const std::string& Line : DumpProperties(Object, DateTimeFormat))
        Details.append(Line).append("\r\n");
    SendMsgEx(lmtObject, Msg, Details, ClassNameOf(*Object.Class));
}

bool TLogClient::ValidateObject(std::string_view Msg, const TObjectRef& Object)
{
    if (Object.PublishedType)
        return true;
    const char* Reason = Object.Address ? "Object has no RTTI" : "Call to SendObject with nil object";
    InternalSendMsg(lmtError, Format("%s: %s", {Msg, Reason}));
    return false;
}

void TLogClient::EnterMethod(std::string_view MethodName)
{
    SendMsg(lmtEnterMethod, MethodName);
}

void TLogClient::EnterMethod(const TObjectRef& Sender, std::string_view MethodName)
{
    if (Sender.Address)
        SendComposed(lmtEnterMethod, [&] { return MethodText(Sender, MethodName); });
    else if (FEnabled)
        EnterMethod(MethodName);
}

void TLogClient::EnterMethodFmt(std::string_view MethodName, std::string_view Pattern, TFormatArgs Args)
{
    SendComposed(lmtEnterMethod, [&] { return MethodText(MethodName, Pattern, Args); });
}

void TLogClient::ExitMethod(std::string_view MethodName)
{
    SendMsg(lmtExitMethod, MethodName);
}

void TLogClient::ExitMethod(const TObjectRef& Sender, std::string_view MethodName)
{
    if (Sender.Address)
        SendComposed(lmtExitMethod, [&] { return MethodText(Sender, MethodName); });
    else if (FEnabled)
        ExitMethod(MethodName);
}

void TLogClient::ExitMethodFmt(std::string_view MethodName, std::string_view Pattern, TFormatArgs Args)
{
    SendComposed(lmtExitMethod, [&] { return MethodText(MethodName, Pattern, Args); });
}

// ---- What goes into every packet ----

TLogTimeStamp TLogClient::GetTimeStamp() const
{
    const QDateTime Now = QDateTime::currentDateTime();
    return {Now.time().msecsSinceStartOfDay(), static_cast<std::int32_t>(QDate(1, 1, 1).daysTo(Now.date()) + 1)};
}

std::uint32_t TLogClient::GetProcessId() const
{
    return getpid();
}

std::uint32_t TLogClient::GetThreadId() const
{
    return gettid();
}

std::string TLogClient::GetComputerName() const
{
    const std::string Name = QSysInfo::machineHostName().toStdString();
    return Name.size() <= MaxComputerName ? Name : "";
}

std::string TLogClient::GetProcessName() const
{
    return std::string(CutText(ExecutablePath().stem().native(), MaxName));
}

void TLogClient::CacheComputerName()
{
    if (FComputerName.empty())
        FComputerName = GetComputerName();
}

void TLogClient::CacheProcessName()
{
    if (FProcessName.empty())
        FProcessName = GetProcessName();
}

// ---- Finding and starting the dispatcher ----

std::string TLogClient::GetDispatcherCaption() const
{
    return std::string(DispatcherCaption);
}

TWindowHandle TLogClient::FindDispatcherWindow()
{
    // The destructor no longer reaches a subclass's overrides. Its disconnect goes to the window that they found by
    // their own means, or else by the names that they last gave, which also lead to a restarted dispatcher.
    if (FDestroying) {
        const bool FoundOtherwise = FDispatcherWnd && FDispatcherWnd != FLastFoundByName;
        return FoundOtherwise ? FDispatcherWnd : FindTopLevelWindow(FDispatcherClassName, FDispatcherCaption);
    }
    FDispatcherClassName = GetDispatcherClassName();
    FDispatcherCaption = GetDispatcherCaption();
    TWindowHandle Wnd = FindTopLevelWindow(FDispatcherClassName, FDispatcherCaption);
    if (Wnd)
        FLastFoundByName = Wnd;
    return Wnd;
}

TWindowHandle TLogClient::FindDispatcher(bool Launch)
{
    TWindowHandle Wnd = FindDispatcherWindow();
    if (Wnd || !Launch || FGaveUp)
        return Wnd;

    std::string Path = ReadMachineSetting(DispatcherKey, GetDispatcherPathValueName());
    if (Path.empty())
        Path = GetDispatcherExeName();
    if (!Path.empty())
        LaunchDispatcher(Path, Wnd);
    return Wnd;
}

void TLogClient::LaunchDispatcher(const std::string& Path, TWindowHandle& Wnd)
{
    const std::optional<pid_t> Process = Path.size() <= MaxCommandLine ? StartProcess(Path) : std::nullopt;
    if (!Process) {
        FEnabled = false;
        return;
    }
    const auto Listens = [this] { return bool(FindDispatcherWindow()); };
    if (!WaitForInputIdle(*Process, Listens, NextDeadline()) || !Listens())
        GiveUp();
    Wnd = FindThreadDispatcherWindow(*Process); // a process has the id of its primary thread
    Connect();
}

TWindowHandle TLogClient::FindThreadDispatcherWindow(pid_t ThreadId)
{
    TWindowHandle LogFoundDispatcherWnd;
    const auto FindDispatcherEnumProc = [&](const TWindowHandle& Wnd) {
        if (Wnd.Caption() == DispatcherCaption)
            LogFoundDispatcherWnd = Wnd;
        return !LogFoundDispatcherWnd;
    };
    EnumProcessWindows(ThreadId, FindDispatcherEnumProc);
    return LogFoundDispatcherWnd;
}

QDeadlineTimer TLogClient::NextDeadline() const
{
    return FGaveUp ? 0s : LongestWait;
}

/// From now on nothing is started or waited for, not even for the control messages that ignore Enabled: a dispatcher
/// that is frozen or never listens stalls the user once.
void TLogClient::GiveUp()
{
    FEnabled = false;
    FGaveUp = true;
}

// ---- The connection ----

void TLogClient::CheckDispatcher(bool Launch)
{
    const TWindowHandle Wnd = FindDispatcher(Launch);
    DispatcherWindowChanged(Wnd);
    FDispatcherWnd = Wnd;
}

void TLogClient::DispatcherWindowChanged(const TWindowHandle& Wnd)
{
    if (FConnectionId.empty())
        Connect();
    else if (!FConnecting && Wnd && Wnd != FDispatcherWnd)
        Reconnect();
}

void TLogClient::Connect()
{
    FConnecting = true;
    const QScopeGuard Done([this] { FConnecting = false; });
    OpenConnection();
    FConnected = true;
    CacheComputerName();
    CacheProcessName();
    if (FConnectionId.empty())
        FEnabled = false;
}

void TLogClient::Reconnect()
{
    FConnecting = true;
    const QScopeGuard Done([this] { FConnecting = false; });
    FConnected = true;
    SendConnect();
}

void TLogClient::Disconnect()
{
    if (FConnectionId.empty())
        return;
    FConnected = false;
    try {
        InternalSendMsg(lmtDisconnect, "");
    } catch (...) {
        // The connection ends either way, and the destructor comes through here.
    }
    FConnectionId.clear();
}

std::string TLogClient::CreateGuidString()
{
    return QUuid::createUuid().toString().toUpper().toStdString();
}

void TLogClient::OpenConnection()
{
    if (!FConnectionId.empty())
        return;
    FConnectionId = CreateGuidString();
    SendConnect();
}

void TLogClient::SendConnect()
{
    const std::string Destination =
        FDestinationDetails.empty() ? LogObjectManager->DefaultDestinationDetails() : FDestinationDetails;
    if (SendMsgEx(lmtConnect, Destination, "", "") == 0)
        FEnabled = false;
}

// ---- Transmission ----

std::int32_t TLogClient::InternalSendMsg(TLogMessageType MsgType, std::string_view Msg, std::string_view TypeName)
{
    return SendMsgEx(MsgType, Msg, "", TypeName);
}

std::int32_t TLogClient::SendMsgEx(TLogMessageType MsgType, std::string_view Msg, std::string_view Details,
                                   std::string_view TypeName)
{
    const TLogTimeStamp TimeStamp = GetTimeStamp();
    Details = BeforeNul(Details);
    bool Handled = true;
    if (DoSendMsg(MsgType, Msg, Details, TypeName, TimeStamp, Handled) && Handled)
        return 0;

    // This may send a connect message first, which sets the id and the names that go into the packet.
    CheckDispatcher(MsgType != lmtDisconnect);
    return TransmitPacket(
        MsgType, BuildPacket(MessageData(MsgType, Msg, TypeName, TimeStamp), Details, FConnectionId, FTimeZoneBias));
}

/// Offers the message to OnSendMsg, and tells whether the handler ran.
bool TLogClient::DoSendMsg(TLogMessageType MsgType, std::string_view Msg, std::string_view Details,
                           std::string_view TypeName, TLogTimeStamp TimeStamp, bool& Handled)
{
    const std::shared_ptr<TLogSendMsgEvent> Handler = FOnSendMsg;
    if (!*Handler)
        return false;
    if (FConnected)
        Disconnect();
    if (IsControlType(MsgType))
        return false;

    TLogClientMsgData Data = MessageData(MsgType, Msg, TypeName, TimeStamp);
    Data.Details = SplitLines(Details);
    (*Handler)(*this, Data, Handled);
    return true;
}

TLogClientMsgData TLogClient::MessageData(TLogMessageType MsgType, std::string_view Msg, std::string_view TypeName,
                                          TLogTimeStamp TimeStamp) const
{
    return {.MsgType = MsgType,
            .Msg = std::string(BeforeNul(Msg)),
            .Details = {},
            .ProcessId = GetProcessId(),
            .ThreadId = GetThreadId(),
            .ComputerName = std::string(CutText(FComputerName, MaxComputerName)),
            .ProcessName = std::string(CutText(FProcessName, MaxName)),
            .TypeName = std::string(CutText(TypeName, MaxName)),
            .Category = std::string(CutText(Category, MaxName)),
            .CategoryColor = CategoryColor,
            .TimeStamp = TimeStamp};
}

std::int32_t TLogClient::TransmitPacket(TLogMessageType MsgType, std::string_view Packet)
{
    const std::optional<std::int32_t> Reply = SendCopyData(FDispatcherWnd, MsgType, Packet, NextDeadline());
    if (!Reply)
        GiveUp();
    return Reply.value_or(0);
}
