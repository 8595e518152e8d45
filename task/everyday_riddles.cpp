/*
 * Builds short German riddles whose answer is the digit `d`: counted body parts and solids,
 * doubles and halves, small stories, ages, dice, clock times and squares on a grid. A function
 * either collects the texts that fit `d` from a constant table and picks one, or works backwards
 * from `d`, drawing one number and computing the other so that the answer comes out right. An
 * empty result means that this kind of riddle has nothing for the digit. The functions share no
 * state except the caller's generator, whose draws they use up, so an added or dropped draw also
 * changes the riddles made after it. They count on `d` from 1 to 9.
 */
#include "task/everyday_riddles.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "grid/text.h"
#include "task/riddle_pieces.h"

namespace {

using namespace riddle_pieces;

// ---- Bodies of people and animals --------------------------------------------------------------

struct Owner {
    // Kept with a small article for use inside a sentence; capitalised() raises it where the owner
    // opens the text.
    std::string_view nominative;  // "ein Hund"
    std::string_view genitive;    // "eines Hundes"
};

struct BodyPart {
    // Owners are compared by address, so two parts belong to one body only if both point at the
    // same constant.
    const Owner* owner;
    std::string_view one;   // the noun for one: "Nase"
    // Also the key by which bodyTexts() decides that two parts are the same thing, so it must be
    // spelled alike for every owner.
    std::string_view many;  // the noun for more: "Beine"
    int count;
    bool face;  // parts of the head are added up with each other, limbs with limbs

    std::string_view noun() const { return count == 1 ? one : many; }
};

constexpr Owner kMensch{"ein Mensch", "eines Menschen"};
constexpr Owner kHund{"ein Hund", "eines Hundes"};
constexpr Owner kKatze{"eine Katze", "einer Katze"};
constexpr Owner kPferd{"ein Pferd", "eines Pferdes"};
constexpr Owner kKuh{"eine Kuh", "einer Kuh"};
constexpr Owner kSchaf{"ein Schaf", "eines Schafs"};
constexpr Owner kHuhn{"ein Huhn", "eines Huhns"};
constexpr Owner kEnte{"eine Ente", "einer Ente"};
constexpr Owner kStorch{"ein Storch", "eines Storchs"};
constexpr Owner kHase{"ein Hase", "eines Hasen"};
constexpr Owner kMaus{"eine Maus", "einer Maus"};
constexpr Owner kElefant{"ein Elefant", "eines Elefanten"};
// A hand and a foot are owners of their own, not parts of kMensch, so fingers and toes are only
// ever added to the parts of another owner.
constexpr Owner kHand{"eine Hand", "einer Hand"};
constexpr Owner kFuss{"ein Fuß", "eines Fußes"};
constexpr Owner kAmeise{"eine Ameise", "einer Ameise"};
constexpr Owner kKaefer{"ein Käfer", "eines Käfers"};
constexpr Owner kBiene{"eine Biene", "einer Biene"};
constexpr Owner kSpinne{"eine Spinne", "einer Spinne"};

// What a first grade knows of bodies. A tail, a trunk and a nose are counted once; horns and
// fingers of animals, which differ from one animal to the next, are left out.
const std::vector<BodyPart> kBodies = {
    {&kMensch, "Nase", "Nasen", 1, true},      {&kMensch, "Mund", "Münder", 1, true},
    {&kMensch, "Auge", "Augen", 2, true},      {&kMensch, "Ohr", "Ohren", 2, true},
    {&kMensch, "Arm", "Arme", 2, false},       {&kMensch, "Bein", "Beine", 2, false},
    {&kHund, "Bein", "Beine", 4, false},       {&kHund, "Ohr", "Ohren", 2, true},
    {&kHund, "Schwanz", "Schwänze", 1, false}, {&kKatze, "Bein", "Beine", 4, false},
    {&kKatze, "Ohr", "Ohren", 2, true},        {&kKatze, "Schwanz", "Schwänze", 1, false},
    {&kPferd, "Bein", "Beine", 4, false},      {&kPferd, "Schwanz", "Schwänze", 1, false},
    {&kKuh, "Bein", "Beine", 4, false},        {&kKuh, "Schwanz", "Schwänze", 1, false},
    {&kMaus, "Bein", "Beine", 4, false},       {&kMaus, "Ohr", "Ohren", 2, true},
    {&kMaus, "Schwanz", "Schwänze", 1, false}, {&kSchaf, "Bein", "Beine", 4, false},
    {&kHuhn, "Bein", "Beine", 2, false},       {&kHuhn, "Flügel", "Flügel", 2, false},
    {&kEnte, "Bein", "Beine", 2, false},       {&kEnte, "Flügel", "Flügel", 2, false},
    {&kStorch, "Bein", "Beine", 2, false},     {&kHase, "Bein", "Beine", 4, false},
    {&kHase, "Ohr", "Ohren", 2, true},         {&kElefant, "Bein", "Beine", 4, false},
    {&kElefant, "Rüssel", "Rüssel", 1, true},  {&kElefant, "Ohr", "Ohren", 2, true},
    {&kHand, "Finger", "Finger", 5, false},    {&kFuss, "Zeh", "Zehen", 5, false},
};

// The hen, duck, dog and cat are here as partners for sums and comparisons, as in 8 - 2 = 6 for
// spider and hen; insectLegs() drops the texts that name only them.
const std::vector<BodyPart> kInsects = {
    {&kAmeise, "Bein", "Beine", 6, false}, {&kKaefer, "Bein", "Beine", 6, false},
    {&kBiene, "Bein", "Beine", 6, false},  {&kSpinne, "Bein", "Beine", 8, false},
    {&kHuhn, "Bein", "Beine", 2, false},   {&kEnte, "Bein", "Beine", 2, false},
    {&kHund, "Bein", "Beine", 4, false},   {&kKatze, "Bein", "Beine", 4, false},
};

// Raises only a first letter from a to z. Anything else, an umlaut included, stays as it is, which
// is enough for names that start with "ein" or "eine".
std::string capitalised(std::string_view text) {
    std::string out(text);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

// Gives "Beine einer Ente", or the singular as in "Schwanz eines Hundes" where the count is one.
std::string ofOwner(const BodyPart& part) {
    return std::string(part.noun()) + " " + std::string(part.owner->genitive);
}

// Every text for `d` from `parts`. Only like things are compared or added up under one noun ("Ein
// Hund und eine Ente haben zusammen ... Beine"); unlike things are only counted together
// ("Finger einer Hand und Beine einer Ente zusammen"), never taken from each other.
std::vector<std::string> bodyTexts(int d, const std::vector<BodyPart>& parts, bool singles) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const BodyPart& a = parts[i];
        // "Anzahl der Finger einer Hand" stands in the catalogue.
        if (singles && a.count == d && a.owner != &kHand)
            texts.push_back(capitalised(a.owner->nominative) + " hat ... " + std::string(a.noun()));
        // Runs over ordered pairs because a difference has a direction. The sums read the same
        // both ways and therefore ask for i < j, or each would enter the list twice.
        for (std::size_t j = 0; j < parts.size(); ++j) {
            const BodyPart& b = parts[j];
            if (i == j) continue;
            const bool sameNoun = a.many == b.many;
            // Two different parts of one body, both of the head or both not: for 5 a dog's four
            // legs and one tail, for 3 a person's nose and two eyes.
            if (a.owner == b.owner && !sameNoun && a.face == b.face && i < j && a.count + b.count == d)
                texts.push_back(std::string(a.noun()) + " und " + std::string(b.noun()) + " " +
                                std::string(a.owner->genitive) + " zusammen");
            // From here on the parts have different owners. Both counts must be at least 2, which
            // keeps the plural nouns right and leaves out tails, noses, mouths and trunks.
            if (a.owner == b.owner || a.count < 2 || b.count < 2) continue;
            if (sameNoun && i < j && a.count + b.count == d)
                texts.push_back(capitalised(a.owner->nominative) + " und " +
                                std::string(b.owner->nominative) + " haben zusammen ... " +
                                std::string(a.many));
            // No i < j here: for a positive `d` at most one order of a pair matches. Dog and duck
            // give 4 - 2 = 2 only with the dog first, and equal counts give nothing.
            if (sameNoun && a.count - b.count == d)
                texts.push_back(capitalised(a.owner->nominative) + " hat ... " + std::string(a.many) +
                                " mehr als " + std::string(b.owner->nominative));
            // The table's order decides which part is named first: the duck stands before the
            // hand, so 2 + 5 = 7 becomes "Beine einer Ente und Finger einer Hand zusammen".
            if (!sameNoun && i < j && a.count + b.count == d)
                texts.push_back(ofOwner(a) + " und " + ofOwner(b) + " zusammen");
        }
    }
    return texts;
}

// ---- Solids ------------------------------------------------------------------------------------

struct Solid {
    // solidRiddle() tells the cube by this text and the pyramid by its five corners, so a change
    // to either value also changes which plain counts are left out.
    std::string_view nominative;  // "ein Würfel"
    std::string_view genitive;    // "eines Würfels"
    int corners;
    int edges;
    int faces;
};

// The order matters: cubesAndCuboids() takes the first two entries and squarePyramids() the last
// one.
constexpr std::array<Solid, 3> kSolids = {{
    {"ein Würfel", "eines Würfels", 8, 12, 6},
    {"ein Quader", "eines Quaders", 8, 12, 6},
    {"eine quadratische Pyramide", "einer quadratischen Pyramide", 5, 8, 5},
}};

}  // namespace

std::optional<MadeRiddle> bodyCounts(int d, Lcg& rng) {
    const std::vector<std::string> texts = bodyTexts(d, kBodies, true);
    // The table has a text for every digit from 1 to 9, the 9 being four legs and five fingers; a
    // number such as 11 would end here.
    if (texts.empty()) return std::nullopt;
    return withGap(pick(rng, texts));
}

// Leg counts are all even, so odd digits get no riddle. The even ones do: 6 - 4 = 2, 6 - 2 = 4, 8
// - 2 = 6 and 6 + 2 = 8.
std::optional<MadeRiddle> insectLegs(int d, Lcg& rng) {
    std::vector<std::string> texts;
    // Only the riddles that need an insect's or a spider's legs belong here.
    for (std::string& text : bodyTexts(d, kInsects, false))
        for (const std::string_view needs : {"Ameise", "Käfer", "Biene", "Spinne"})
            if (text.find(needs) != std::string::npos) {
                texts.push_back(std::move(text));
                // A text can name two of the four, such as spider and ant. Without leaving the
                // loop, the search would go on in a string that has just been moved away.
                break;
            }
    if (texts.empty()) return std::nullopt;
    return withGap(pick(rng, texts));
}

// The first two riddles suit every digit, so the choice is never empty. For 3 they are half of 6
// and the number whose double is 6, and half of the half of 12 joins them; that last form stops at
// 5, since 4 * 6 = 24 is above 20.
std::optional<MadeRiddle> doublingAndHalving(int d, Lcg& rng) {
    std::vector<MadeRiddle> riddles = {
        joined({word("Die Hälfte von "), number(2 * d)}),
        joined({word("Das Doppelte von "), kGap, word(" ist "), number(2 * d)}),
    };
    // The first grade counts to 20.
    if (4 * d <= 20) riddles.push_back(joined({word("Die Hälfte der Hälfte von "), number(4 * d)}));
    // Only an even digit has a whole half. For 5 the division would give 2, and the double of 2 is
    // 4, not 5.
    if (d % 2 == 0) {
        riddles.push_back(joined({word("Das Doppelte von "), number(d / 2)}));
        riddles.push_back(joined({word("Die Hälfte von "), kGap, word(" ist "), number(d / 2)}));
    }
    return pick(rng, riddles);
}

// The stories end in a question and carry no gap. Their amounts are at least 2, apart from the
// answer itself, so the plural nouns fit.
std::optional<MadeRiddle> storyProblems(int d, Lcg& rng) {
    static const std::vector<std::string_view> kNames = {"Tim", "Ida", "Lea", "Ben",
                                                         "Mia", "Leo", "Ole", "Ela"};
    static const std::vector<std::string_view> kThings = {"Murmeln", "Äpfel",  "Bonbons", "Stifte",
                                                          "Karten",  "Perlen", "Nüsse"};
    const std::string_view name = pick(rng, kNames);
    std::string_view other = pick(rng, kNames);
    // Redraws until the two children differ, which ends only because kNames holds more than one
    // name.
    while (other == name)
        other = pick(rng, kNames);
    const std::string things(pick(rng, kThings));
    switch (rng.below(3)) {
        case 0:
            // Splits `d` into two shares of at least 2, which needs 4 or more: 4 is 2 and 2.
            // Smaller digits go on to the story of giving away.
            if (d >= 4) {
                const int a = draw(rng, 2, d - 2);
                return joined({word(name), word(" hat "), number(a), word(" " + things + ", "), word(other),
                               word(" hat "), number(d - a), word(". Wie viele zusammen?")});
            }
            [[fallthrough]];
        case 1: {
            // The start is computed from the answer: for 4 with 3 given away the child has 7. The
            // largest start is 9 + 11 = 20.
            const int given = draw(rng, 2, 11);
            return joined({word(name), word(" hat "), number(d + given),
                           word(" " + things + " und verschenkt "), number(given),
                           word(". Wie viele bleiben?")});
        }
        default: {
            const int less = draw(rng, 2, 11);
            return joined({word(name), word(" hat "), number(d + less), word(" " + things + ", "),
                           word(other), word(" hat "), number(less), word(". Wie viele mehr hat "),
                           word(name), word("?")});
        }
    }
}

std::optional<MadeRiddle> ages(int d, Lcg& rng) {
    if (d < 2) return std::nullopt;  // "1 Jahre alt" is no German
    static const std::vector<std::string_view> kGirls = {"Lea", "Mia", "Ida", "Ela"};
    static const std::vector<std::string_view> kBoys = {"Ben", "Tom", "Leo", "Ole"};
    // One draw settles both the list of names and the pronoun, so the two always agree.
    const bool girl = coin(rng);
    const std::string_view name = pick(rng, girl ? kGirls : kBoys);
    const std::string_view pronoun = girl ? "sie" : "er";
    // The dative after "In" and "Vor": "1 Jahr" but "3 Jahren".
    const auto years = [](int n) { return n == 1 ? std::string(" Jahr ") : std::string(" Jahren "); };
    if (d >= 4 && coin(rng)) {  // a child of three at least
        const int later = draw(rng, 1, d - 3);
        return joined({word(name), word(" ist "), number(d - later), word(". In "), number(later),
                       word(years(later) + "ist " + std::string(pronoun) + " "), kGap, word(" Jahre alt")});
    }
    // Looks back from an age of at most 12: for 9 the child is now 10 to 12. Digits 2 and 3 always
    // come here, as they leave no room for a child of three who grows older.
    const int before = draw(rng, 1, 12 - d);
    return joined({word(name), word(" ist "), number(d + before), word(". Vor "), number(before),
                   word(years(before) + "war " + std::string(pronoun) + " "), kGap, word(" Jahre alt")});
}

std::optional<MadeRiddle> diceSums(int d, Lcg& rng) {
    if (d < 2) return std::nullopt;
    if (d >= 3 && coin(rng)) {
        // The upper bounds keep pips for the dice still to come: `a` leaves at least 2 for two
        // dice, `b` at least 1 for the last.
        const int a = draw(rng, 1, std::min(6, d - 2));
        const int b = draw(rng, 1, std::min(6, d - a - 1));
        // The last die takes the rest, which can be too much: 9 with 1 and 1 leaves 7. Such a draw
        // is given up for the riddle with two dice.
        if (d - a - b <= 6)
            return joined({word("Drei Würfel zeigen "), number(a), word(", "), number(b), word(" und "),
                           number(d - a - b), word(". Zusammen "), kGap, word(" Augen")});
    }
    // Both bounds keep the second die between 1 and 6 as well: for 9 the first shows 3 to 6 and
    // the other 6 to 3.
    const int a = draw(rng, std::max(1, d - 6), std::min(6, d - 1));
    return joined({word("Ein Würfel zeigt "), number(a), word(", der andere "), number(d - a),
                   word(". Zusammen "), kGap, word(" Augen")});
}

std::optional<MadeRiddle> oppositeFaces(int d, Lcg& rng) {
    // Opposite faces of a die add up to 7, so 7 - d is a face only for digits up to 6.
    if (d > 6) return std::nullopt;
    if (coin(rng))
        return joined(
            {word("Oben zeigt der Würfel "), number(7 - d), word(". Unten liegen "), kGap, word(" Augen")});
    return joined({word("Unten liegen beim Würfel "), number(7 - d), word(" Augen. Oben sind es "), kGap});
}

std::optional<MadeRiddle> clockTimes(int d, Lcg& rng) {
    const auto hoursWord = [](int n) { return n == 1 ? std::string(" Stunde ") : std::string(" Stunden "); };
    // Forward only to 9 o'clock and back only from 12, so no reading of the clock wraps round.
    if (d >= 2 && coin(rng)) {
        // At most d - 1 hours, so the clock starts at 1 or later: 5 o'clock can be reached from 1
        // in 4 hours. Digit 1 has no such start and always takes the way back.
        const int later = draw(rng, 1, d - 1);
        return joined({word("Es ist "), number(d - later), word(" Uhr. In "), number(later),
                       word(hoursWord(later) + "ist es "), kGap, word(" Uhr")});
    }
    const int before = draw(rng, 1, 12 - d);
    return joined({word("Es ist "), number(d + before), word(" Uhr. Vor "), number(before),
                   word(hoursWord(before) + "war es "), kGap, word(" Uhr")});
}

namespace {

// Collects comparisons within one solid, halves of a count and plain counts. Cube and cuboid
// together serve 2, 3, 4, 6 and 8, the pyramid 3, 4, 5 and 8; other digits get nothing.
std::optional<MadeRiddle> solidRiddle(int d, Lcg& rng, std::span<const Solid> solids) {
    std::vector<std::string> texts;
    for (const Solid& s : solids) {
        const std::string subject = capitalised(s.nominative) + " hat ... ";
        const std::array<std::pair<std::string_view, int>, 3> counts = {
            {{"Ecken", s.corners}, {"Kanten", s.edges}, {"Flächen", s.faces}}};
        // Tries each pair of counts both ways round; a positive `d` matches only the larger minus
        // the smaller, as in 12 edges - 8 corners = 4. Equal counts, like the pyramid's 5 corners
        // and 5 faces, never match.
        for (const auto& [more, many] : counts)
            for (const auto& [fewer, few] : counts)
                if (many - few == d)
                    texts.push_back(subject + std::string(more) + " mehr als " + std::string(fewer));
        for (const auto& [what, count] : counts) {
            // Compares with the doubled digit instead of halving the count, so an odd count such
            // as 5 can never pass with a rounded half.
            if (count == 2 * d)
                texts.push_back("Die Hälfte der " + std::string(what) + " " + std::string(s.genitive));
            // The catalogue asks for the faces of a square pyramid and the corners of a cube.
            if (count == d && s.nominative != "ein Würfel" && !(what == "Flächen" && s.corners == 5))
                texts.push_back(std::string(what) + " " + std::string(s.genitive));
        }
    }
    // The square pyramid's longest comparisons do not fit the riddle list.
    std::erase_if(texts, [](const std::string& text) { return characterCount(text) > 56; });
    // For 3 the pyramid loses "Kanten mehr als Flächen" with 58 characters to the limit and keeps
    // "Kanten mehr als Ecken", which has exactly 56.
    if (texts.empty()) return std::nullopt;
    return withGap(pick(rng, texts));
}

}  // namespace

std::optional<MadeRiddle> cubesAndCuboids(int d, Lcg& rng) {
    return solidRiddle(d, rng, std::span(kSolids).first(2));
}

std::optional<MadeRiddle> squarePyramids(int d, Lcg& rng) {
    return solidRiddle(d, rng, std::span(kSolids).last(1));
}

std::optional<MadeRiddle> gridSquares(int d, Lcg& rng) {
    switch (rng.below(3)) {
        case 0: {
            std::vector<std::pair<int, int>> sides;  // height and width
            // Both sides must be at least 2: 6 gives 2 by 3 and 3 by 2. The digits 1, 2, 3, 5 and
            // 7 have no such rectangle and get the square riddle below the switch.
            for (int high = 2; high <= d; ++high)
                if (d % high == 0 && high >= 2 && d / high >= 2) sides.emplace_back(high, d / high);
            if (sides.empty()) break;
            const auto [high, wide] = pick(rng, sides);
            return joined({word("In "), number(high), word(" Reihen"), word(" zu je "), number(wide),
                           word(" Kästchen sind "), kGap, word(" Kästchen")});
        }
        case 1: {
            // Here the digit is the width, and the area is computed from it: height 4 and width 7
            // make 28 squares, at most 9 * 9 = 81.
            const int high = draw(rng, 2, 9);
            return joined({word("Ein Rechteck aus "), number(high * d), word(" Kästchen ist "), number(high),
                           word(" hoch und "), kGap, word(" breit")});
        }
        default:
            break;
    }
    return joined(
        {word("Ein Quadrat aus "), number(d * d), word(" Kästchen ist "), kGap, word(" Kästchen breit")});
}

std::optional<MadeRiddle> animalGroups(int d, Lcg& rng) {
    struct Group {
        std::string_view animals;  // plural: "Hunde"
        std::string_view part;     // plural: "Beine"
        // Divides the digit to find the number of animals, so it must not be 0.
        int each;
    };
    static const std::vector<Group> kGroups = {
        {"Hunde", "Beine", 4},     {"Katzen", "Beine", 4},     {"Pferde", "Beine", 4},
        {"Kühe", "Beine", 4},      {"Schafe", "Beine", 4},     {"Hühner", "Beine", 2},
        {"Enten", "Beine", 2},     {"Störche", "Beine", 2},    {"Hühner", "Flügel", 2},
        {"Enten", "Flügel", 2},    {"Hasen", "Ohren", 2},      {"Mäuse", "Ohren", 2},
        {"Hunde", "Schwänze", 1},  {"Katzen", "Schwänze", 1},  {"Mäuse", "Schwänze", 1},
        {"Pferde", "Schwänze", 1}, {"Elefanten", "Rüssel", 1},
    };
    // Indexed by the number of animals. The first two places stay empty because a group has at
    // least two; with one tail or trunk each, the index is the digit itself, so `d` must not
    // exceed 9.
    static constexpr std::array<std::string_view, 10> kCounts = {"",     "",      "Zwei",   "Drei", "Vier",
                                                                 "Fünf", "Sechs", "Sieben", "Acht", "Neun"};
    std::vector<std::string> texts;
    // The digit must split evenly into at least two animals: 8 legs are two dogs or four hens, and
    // 8 tails are eight cats. Digit 1 has no group and gets no riddle.
    for (const Group& g : kGroups)
        if (d % g.each == 0 && d / g.each >= 2)
            texts.push_back(std::string(kCounts[static_cast<std::size_t>(d / g.each)]) + " " +
                            std::string(g.animals) + " haben zusammen ... " + std::string(g.part));
    if (texts.empty()) return std::nullopt;
    return withGap(pick(rng, texts));
}
