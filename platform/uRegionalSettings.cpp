#include "platform/uRegionalSettings.h"

#include "common/uNumberText.h"

void ReadRegionalSettings(const QLocale& Locale)
{
    Separators = {Locale.decimalPoint().toStdString(), Locale.groupSeparator().toStdString()};
}

QString ShortDateText(QDate Date)
{
    return QLocale::system().toString(Date, QLocale::ShortFormat);
}

QString LongTimeText(QTime Time)
{
    // Qt's long format also names the time zone, "t", which a bare time of day does not have.
    const QLocale Locale = QLocale::system();
    return Locale.toString(Time, Locale.timeFormat(QLocale::LongFormat).remove("(t)").remove('t').trimmed());
}
