// Between our colour values and Qt's.
#pragma once

#include "common/uColors.h"

#include <QColor>

/// A system colour becomes what the application's palette has for that element now.
QColor ToQColor(TColor Color);

TColor FromQColor(const QColor& Color);
