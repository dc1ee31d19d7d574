#pragma once

#include <QTabBar>

#include <optional>

/// Flat tabs for the bottom of a window, each with a close button before its caption.
class TTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit TTabBar(QWidget* Parent = nullptr);

signals:
    /// The tab is the current one already.
    void OnTabSelected(int Tab);
    /// The tab's close button was pressed. AllowClose is true on entry.
    void OnTabClosing(int Tab, bool& AllowClose);

protected:
    QSize tabSizeHint(int Tab) const override;
    QSize minimumTabSizeHint(int Tab) const override { return tabSizeHint(Tab); }
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    /// Taken for a press, the second click would close the tab that has slid under the pointer.
    void mouseDoubleClickEvent(QMouseEvent* /*Event*/) override {}

private:
    QRect CloseButtonRect(int Tab) const;
    void PaintTab(QPainter& Painter, int Tab) const;
    void CloseTab(int Tab);

    /// The tab whose close button is held down.
    std::optional<int> FArmedTab;
};
