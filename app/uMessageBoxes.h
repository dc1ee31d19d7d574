// The program's message boxes. All are modal, and show their text as plain text.
#pragma once

#include <QWidget>

#include <exception>

/// The standard error box.
void ShowException(const std::exception& Error);

void ShowParseError(QWidget* Owner);

/// A box without an icon, in the middle of the screen.
void ShowMessage(const QString& Text);
