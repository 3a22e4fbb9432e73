#include "calc/series.h"

namespace vantimo {

std::optional<Series> SeriesNamed(std::string_view name)
{
    // Every name is "E" and digits: the letter is the one whose case may vary.
    if (name.empty() || (name[0] != 'E' && name[0] != 'e'))
        return std::nullopt;
    for (const Series series : kAllSeries)
        if (name.substr(1) == std::string_view(Describe(series).name).substr(1))
            return series;
    return std::nullopt;
}

}  // namespace vantimo
