#pragma once

#include "app/files/uSheetFile.h"

#include <QWidget>

#include <deque>

enum TSheetKind : std::uint8_t { skGraph, skMath };

/// A sheet: the data of one tab.
class TSheetPanel
{
public:
    TSheetKind GetSheetKind() const { return SheetKind; }
    void SetSheetKind(TSheetKind Value) { SheetKind = Value; }

    /// A TEditFrame or a TGraphFrame, according to the kind. The main window owns it.
    QWidget* GetFrame() const { return Frame; }
    void SetFrame(QWidget* Value) { Frame = Value; }

    std::deque<TSheetRecord>& GetHistory() { return History; }

private:
    TSheetKind SheetKind = skGraph;
    QWidget* Frame = nullptr;
    std::deque<TSheetRecord> History;
};
