#pragma once

#include <QTimer>
#include <QWidget>

#include <optional>

/// Pulls a window to an edge of the screen when it comes to rest near one. It belongs to the window. Where the window
/// system does not let a program place its windows, nothing happens.
class TEdgeSnapper : public QObject
{
    Q_OBJECT

public:
    explicit TEdgeSnapper(QWidget* Window);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Snap();

    QWidget* FWindow;
    /// Moving the window while it is being dragged would only fight the window manager.
    QTimer FRestTimer;
    /// A window manager that puts the window back here is not asked again.
    std::optional<QPoint> FSnappedFrom;
};
