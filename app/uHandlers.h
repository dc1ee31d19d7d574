// The default exception handler. An exception must not pass through Qt's own code, so every event handler that can
// raise one is connected through Bind, and what escapes it is shown in the standard error box.
#pragma once

#include "app/uMessageBoxes.h"

#include <QObject>

void RunHandler(const auto& Handler)
{
    try {
        Handler();
    } catch (const std::exception& Error) {
        ShowException(Error);
    }
}

template <typename TSender, typename TSignal, typename TReceiver, typename... TArgs>
void Bind(TSender* Sender, TSignal Signal, TReceiver* Receiver, void (TReceiver::*Handler)(TArgs...))
{
    QObject::connect(Sender, Signal, Receiver,
                     [=](TArgs... Args) { RunHandler([&] { (Receiver->*Handler)(Args...); }); });
}
