#pragma once

#include <QDateTime>
#include <QLocale>

/// Takes the separators of all number texts from the user's regional settings.
void ReadRegionalSettings(const QLocale& Locale = QLocale::system());

QString ShortDateText(QDate Date);

/// The time of day with its seconds.
QString LongTimeText(QTime Time);
