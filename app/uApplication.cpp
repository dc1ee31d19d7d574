#include "app/uApplication.h"

#include "platform/uRegionalSettings.h"

#include <QFont>
#include <QIcon>
#include <QStyle>

#include <array>

// Qt keeps referring to these.
static int ArgCount = 1;
static std::array<char*, 2> Args{};

/// Does what has to come before Qt's application object is built, and gives the arguments for it.
static char** Prepare(char* ProgramName)
{
    Q_INIT_RESOURCE(Pictures);                    // which does not work inside a namespace
    QApplication::setDesktopSettingsAware(false); // the default colours of a history would vanish in a dark theme
    Args[0] = ProgramName;
    return Args.data();
}

TApplication::TApplication(char* ProgramName) : QApplication(ArgCount, Prepare(ProgramName))
{
    setApplicationName("Pilvo");
    setWindowIcon(QIcon(":/pictures/calculator.svg"));
    setPalette(setStyle("Fusion")->standardPalette());

    // The layouts leave no room for the wider fonts that a system may offer in place of these.
    for (const char* Family : {"Tahoma", "MS Sans Serif", "Arial"})
        QFont::insertSubstitution(Family, "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    setFont(QFont("Tahoma", 8));

    ReadRegionalSettings();
}

bool TApplication::event(QEvent* Event)
{
    if (Event->type() == QEvent::LocaleChange)
        ReadRegionalSettings();
    return QApplication::event(Event);
}
