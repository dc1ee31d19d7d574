#pragma once

#include <QApplication>

/// The application object, with Pilvo's name and look and the user's regional settings. It reads no command line.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    explicit TApplication(char* ProgramName);

protected:
    bool event(QEvent* Event) override;
};
