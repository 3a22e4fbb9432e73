/*
 * Asks Qt for the system locale's decimal point and passes it through
 * DecimalSeparator::FromSetting.
 */
#include "common/locale.h"

#include <QLocale>

namespace vantimo {

DecimalSeparator SystemDecimalSeparator()
{
    return DecimalSeparator::FromSetting(QLocale::system().decimalPoint().toStdString());
}

}  // namespace vantimo
