#pragma once

#include <QLabel>

/// A heading followed by a horizontal line.
class TGroupHeader : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* Event) override;
};
