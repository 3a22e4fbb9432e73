#include "calc/series.h"

namespace vantimo {

std::optional<Series> SeriesNamed(std::string_view name)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const Series series : kAllSeries) {
        const std::string_view known = Describe(series).name;
        if (known.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < known.size(); ++i)
            same = same && lower(known[i]) == lower(name[i]);
        if (same)
            return series;
    }
    return std::nullopt;
}

}  // namespace vantimo
