#include "common/reporttext.h"

namespace vantimo {

QString FromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString MessageBoxText(std::string_view utf8)
{
    return FromUtf8(utf8).replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}

QString ErrorBoxText(std::string_view utf8)
{
    QString text = FromUtf8(utf8);
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    return text;
}

}  // namespace vantimo
