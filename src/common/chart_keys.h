// The keys that move a chart's picked year: Left and Right step, Home and End go to the ends.
#pragma once

#include <Qt>

#include <optional>

namespace quorvel {

// The year that key picks among count years when picked is picked now (-1 for none); nothing for
// any other key. Stepping past an end is the picker's to bound.
inline std::optional<int> YearForKey(int key, int picked, int count)
{
    switch (key) {
    case Qt::Key_Left: return picked <= 0 ? 0 : picked - 1;
    case Qt::Key_Right: return picked < 0 ? 0 : picked + 1;
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return count - 1;
    default: return std::nullopt;
    }
}

}  // namespace quorvel
