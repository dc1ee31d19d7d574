// The least that a program like Pilvo could be, to measure its start against.

#include <QApplication>
#include <QTextBrowser>

int main(int ArgCount, char** Args)
{
    const QApplication Application(ArgCount, Args);
    QTextBrowser Window;
    Window.resize(563, 357);
    Window.show();
    return QApplication::exec();
}
