// The ladder's levels in bands named for people: what a player or a teacher chooses from. Each band
// gathers the techniques that ask alike of a player (docs/levels.md says why the cuts lie where they
// do); "nur mit Probieren" stands apart and is never part of a default.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace logic {

struct LevelBand {
    std::string_view name;  // "sehr leicht", "mittel", …
    int lowest = 0;
    int highest = 0;
};

// Every band, easiest first, "nur mit Probieren" last; together they cover 1 to kGuessing once.
std::span<const LevelBand> levelBands();

// The bands a player picks from: all but "nur mit Probieren".
std::span<const LevelBand> namedBands();

// The band that holds `level` (1 to kGuessing).
const LevelBand& bandOf(int level);

// The band called `name`, letter case and surrounding blanks aside ("Sehr leicht", " mittel").
std::optional<LevelBand> findBand(std::string_view name);

// "6 (mittel)": a level with its band's name.
std::string levelWithBand(int level);

// The names of every band, for a message: "sehr leicht, leicht, …, nur mit Probieren".
std::string bandNameList();

}  // namespace logic
