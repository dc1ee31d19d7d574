#pragma once

#include "common/uFormat.h"
#include "logging/uLogMessage.h"
#include "logging/uObjectRef.h"
#include "platform/uWindowMessaging.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TLogClient;

/// Handled is true on entry. If it stays so, the message does not go to the dispatcher.
using TLogSendMsgEvent = std::function<void(TLogClient& Sender, TLogClientMsgData& MsgData, bool& Handled)>;

/// Hands diagnostic messages to the dispatcher, a separate program, which it finds or starts. When it cannot reach
/// the dispatcher it silently switches itself off. The one failure that its callers see is ERegistryError.
class TLogClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(std::string DestinationDetails READ DestinationDetails WRITE SetDestinationDetails)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(std::string Category MEMBER Category)
    Q_PROPERTY(TColor CategoryColor MEMBER CategoryColor)
    Q_PROPERTY(std::string DateTimeFormat MEMBER DateTimeFormat)
    Q_PROPERTY(std::string HexNumPrefix MEMBER HexNumPrefix)
    Q_PROPERTY(int HexViewWidth MEMBER HexViewWidth)
    Q_PROPERTY(char QuoteChar MEMBER QuoteChar)
    Q_PROPERTY(TLogSendMsgEvent OnSendMsg READ OnSendMsg WRITE SetOnSendMsg)

public:
    explicit TLogClient(QObject* Owner = nullptr);
    ~TLogClient() override;

    /// The text of the connect message; empty means the registry's default.
    const std::string& DestinationDetails() const { return FDestinationDetails; }
    /// Opens a new connection, unless the value differs only in letter case.
    virtual void SetDestinationDetails(const std::string& Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    const TLogSendMsgEvent& OnSendMsg() const { return *FOnSendMsg; }
    void SetOnSendMsg(TLogSendMsgEvent Handler) { FOnSendMsg = std::make_shared<TLogSendMsgEvent>(std::move(Handler)); }

    std::string Category;
    TColor CategoryColor = clWindow;
    std::string DateTimeFormat;
    std::string HexNumPrefix = "$";
    int HexViewWidth = 8;
    char QuoteChar = '\'';

    // The senders. They do nothing unless Enabled, and send a format error in place of the message that it spoilt.
    void SendMsg(TLogMessageType MsgType, std::string_view Msg);
    void SendFmtMsg(TLogMessageType MsgType, std::string_view Pattern, TFormatArgs Args);
    void SendError(std::string_view Msg);
    void SendFmtError(std::string_view Pattern, TFormatArgs Args);
    /// Only for use inside an exception handler.
    void SendException();
    void SendInteger(std::string_view Name, std::int32_t Value);
    void SendInteger(TLogMessageType MsgType, std::string_view Name, std::int32_t Value);
    void SendString(std::string_view Name, std::string_view Value);
    void SendString(TLogMessageType MsgType, std::string_view Name, std::string_view Value);
    virtual void SendObject(std::string_view Msg, const TObjectRef& Object);
    virtual void EnterMethod(std::string_view MethodName);
    virtual void EnterMethod(const TObjectRef& Sender, std::string_view MethodName);
    virtual void EnterMethodFmt(std::string_view MethodName, std::string_view Pattern, TFormatArgs Args);
    virtual void ExitMethod(std::string_view MethodName);
    virtual void ExitMethod(const TObjectRef& Sender, std::string_view MethodName);
    virtual void ExitMethodFmt(std::string_view MethodName, std::string_view Pattern, TFormatArgs Args);

protected:
    // What goes into every packet
    virtual TLogTimeStamp GetTimeStamp() const;
    virtual std::uint32_t GetProcessId() const;
    virtual std::uint32_t GetThreadId() const;
    virtual std::string GetComputerName() const;
    virtual std::string GetProcessName() const;

    // Finding and starting the dispatcher
    virtual std::string GetDispatcherClassName() const { return "TFrmDispatcher"; }
    virtual std::string GetDispatcherCaption() const;
    virtual std::string GetDispatcherPathValueName() const { return "DispatcherPath"; }
    virtual std::string GetDispatcherExeName() const { return "LogDispatcher.exe"; }
    virtual TWindowHandle FindDispatcher(bool Launch);
    virtual void LaunchDispatcher(const std::string& Path, TWindowHandle& Wnd);
    virtual TWindowHandle FindThreadDispatcherWindow(pid_t ThreadId);

    // The connection
    virtual void CheckDispatcher(bool Launch);
    virtual void DispatcherWindowChanged(const TWindowHandle& Wnd);
    virtual void Connect();
    virtual void Reconnect();
    virtual void Disconnect();

    // Transmission. Both give the dispatcher's reply, or 0.
    virtual std::int32_t SendMsgEx(TLogMessageType MsgType, std::string_view Msg, std::string_view Details,
                                   std::string_view TypeName);
    virtual std::int32_t TransmitPacket(TLogMessageType MsgType, std::string_view Packet);

private:
    static std::string CreateGuidString();
    void CacheComputerName();
    void CacheProcessName();
    void OpenConnection();
    void SendConnect();
    TWindowHandle FindDispatcherWindow();
    QDeadlineTimer NextDeadline() const;
    void GiveUp();

    TLogClientMsgData MessageData(TLogMessageType MsgType, std::string_view Msg, std::string_view TypeName,
                                  TLogTimeStamp TimeStamp) const;
    bool DoSendMsg(TLogMessageType MsgType, std::string_view Msg, std::string_view Details, std::string_view TypeName,
                   TLogTimeStamp TimeStamp, bool& Handled);
    std::int32_t InternalSendMsg(TLogMessageType MsgType, std::string_view Msg, std::string_view TypeName = {});
    void SendComposed(TLogMessageType MsgType, const auto& Compose);
    bool ValidateObject(std::string_view Msg, const TObjectRef& Object);

    /// Empty while there is no connection.
    std::string FConnectionId;
    bool FConnecting = false;
    bool FConnected = false;
    std::string FComputerName;
    std::string FProcessName;
    bool FEnabled = true;
    bool FGaveUp = false;
    bool FDestroying = false;
    std::int32_t FTimeZoneBias;
    /// Shared with a running call, during which the handler may unassign or replace itself.
    std::shared_ptr<TLogSendMsgEvent> FOnSendMsg = std::make_shared<TLogSendMsgEvent>();
    std::string FDestinationDetails;
    std::string FDispatcherClassName;
    std::string FDispatcherCaption;
    TWindowHandle FLastFoundByName;
    TWindowHandle FDispatcherWnd;
};

/// The program's logging object, or null outside the life of TLogLifetime.
inline TLogClient* LogClient = nullptr;
