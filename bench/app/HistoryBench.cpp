#include "app/uEditFrame.h"
#include "app/uMain.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <fstream>
#include <malloc.h>

namespace {

/// The main window on the screen, with a history.
class TFilledWindow : public QObject
{
public:
    explicit TFilledWindow(std::int64_t Rows) : FMain(ProgramFolder())
    {
        FMain.show();
        static_cast<void>(QTest::qWaitForWindowExposed(&FMain));
        View().viewport()->installEventFilter(this);
        Add(Rows);
    }

    THtmlView& View() const { return *static_cast<TEditFrame*>(FMain.CurrentSheet()->GetFrame())->HtmlView; }

    void Add(std::int64_t Rows)
    {
        for (; Rows > 1; --Rows) {
            FMain.edtInput->setText(NextLine());
            FMain.Calculate();
        }
        Enter(NextLine());
    }

    /// Returns when the new row has been painted.
    void Enter(const QString& Line)
    {
        FPainted = false;
        FMain.edtInput->setText(Line);
        QTest::keyClick(FMain.edtInput, Qt::Key_Return);
        while (!FPainted)
            QCoreApplication::processEvents();
    }

    QString NextLine() { return QString("(%1 + 2.5) * sqrt(16) / 3^2").arg(++FLines); }

private:
    std::filesystem::path ProgramFolder() const
    {
        std::filesystem::path Folder = FFolder.path().toStdString();
        std::ofstream(Folder / "Documentation.rtf").put(' ');
        return Folder;
    }

    bool eventFilter(QObject* /*Watched*/, QEvent* Event) override
    {
        FPainted = FPainted || Event->type() == QEvent::Paint;
        return false;
    }

    QTemporaryDir FFolder;
    TfrmMain FMain;
    int FLines = 0;
    bool FPainted = false;
};

void Enter(benchmark::State& State)
{
    TFilledWindow Window(State.range(0));
    while (State.KeepRunning())
        Window.Enter(Window.NextLine());
}

void EnterAboveLongRow(benchmark::State& State)
{
    TFilledWindow Window(100);
    Window.Enter(QString("+1").repeated(20'000));
    while (State.KeepRunning())
        Window.Enter(Window.NextLine());
}

void WholePageInTextBrowser(benchmark::State& State)
{
    QString Page;
    QTextBrowser Browser;
    {
        const TFilledWindow Window(State.range(0));
        for (const THtmlLine& Line : Window.View().Page())
            Page += QString::fromStdString(*Line) + '\n';
        Browser.resize(Window.View().size());
    }
    Browser.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&Browser));
    while (State.KeepRunning()) {
        Browser.setHtml(Page);
        Browser.viewport()->repaint();
    }
}

double HeapKilobytes()
{
    const struct mallinfo2 Heap = mallinfo2();
    return static_cast<double>(Heap.uordblks + Heap.hblkhd) / 1024;
}

void Memory(benchmark::State& State)
{
    TFilledWindow Window(1);
    const double Before = HeapKilobytes();
    while (State.KeepRunning())
        Window.Add(State.range(0));
    State.counters["KB"] = (HeapKilobytes() - Before) / static_cast<double>(State.range(0));
}

} // namespace

// Each Enter adds a row. Ten of them leave the history about as long as it was, and the long row in sight.
BENCHMARK(Enter)->Arg(100)->Arg(1'000)->Arg(10'000)->Iterations(10)->Repetitions(11)->Unit(benchmark::kMillisecond);
BENCHMARK(EnterAboveLongRow)->Iterations(10)->Repetitions(11)->Unit(benchmark::kMillisecond);
BENCHMARK(WholePageInTextBrowser)->Arg(1'000)->Iterations(2)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Memory)->Arg(10'000)->Iterations(1)->Repetitions(2)->Unit(benchmark::kMillisecond);
