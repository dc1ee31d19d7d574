#pragma once

#include "common/uColors.h"

#include <QComboBox>

/// A drop-down list of the named colours, headed by "Custom...", which holds any other and opens the colour chooser.
class TColorBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TColorBox(QWidget* Parent = nullptr);

    TColor Selected() const { return ColorAt(currentIndex()); }
    void SetSelected(TColor Color);

private:
    TColor ColorAt(int Entry) const;
    void AddEntry(const QString& Name, TColor Color);
    void SetColorAt(int Entry, TColor Color);
    void ChooseCustomColor();
};
