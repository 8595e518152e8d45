#include "task/chosen_riddles.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "task/catalogue.h"
#include "task/made_riddles.h"
#include "task/own_riddles.h"
#include "task/riddle_variety.h"

namespace {

constexpr int kSide = CellGrid::kSide;
// Three in four of a class's riddles from its own grades; the rest easier.
constexpr int kOwnGradesShare = 3;
constexpr int kOwnGradesOf = 4;
// How far below the class's lowest grade its own grades reach.
constexpr int kOwnGradesBelow = 2;
// Tries of a family for a riddle the task does not have yet, before another source is drawn.
constexpr int kTriesPerFamily = 12;

std::span<const RiddleFamily> families() {
    return riddleFamilies();
}

std::size_t familyIndex(const RiddleFamily& family) {
    return static_cast<std::size_t>(&family - families().data());
}

// What each family can make and which language it asks, found once by making riddles of it.
struct FamilyTraits {
    std::array<bool, 10> makes{};
    RiddleLanguage language = RiddleLanguage::german;
};

const std::vector<FamilyTraits>& familyTraits() {
    static const std::vector<FamilyTraits> traits = [] {
        constexpr int kSamples = 40;
        std::vector<FamilyTraits> all;
        for (const RiddleFamily& family : families()) {
            FamilyTraits found;
            Lcg rng(17);
            bool languageKnown = false;
            for (int digit = 1; digit <= 9; ++digit)
                for (int sample = 0; sample < kSamples && !found.makes[static_cast<std::size_t>(digit)];
                     ++sample)
                    if (const std::optional<MadeRiddle> riddle = family.make(digit, rng)) {
                        found.makes[static_cast<std::size_t>(digit)] = true;
                        if (!languageKnown) found.language = riddleLanguage(riddle->text);
                        languageKnown = true;
                    }
            all.push_back(found);
        }
        return all;
    }();
    return traits;
}

bool languageAllowed(RiddleLanguage language, const RiddleChoice& choice) {
    switch (language) {
        case RiddleLanguage::german:
        case RiddleLanguage::englisch:
            return true;
        case RiddleLanguage::franzoesisch:
            return choice.language == SecondLanguage::franzoesisch;
        case RiddleLanguage::latein:
            return choice.language == SecondLanguage::latein;
        case RiddleLanguage::spanisch:
            return choice.language == SecondLanguage::spanisch;
        case RiddleLanguage::other:
            return false;
    }
    return false;
}

struct GradeRange {
    int lowest;
    int highest;
    bool contains(int grade) const { return lowest <= grade && grade <= highest; }
};

// What a given may be hidden behind: a catalogue riddle of its digit or a family of made riddles.
struct Source {
    int catalogueNumber = -1;
    const RiddleFamily* family = nullptr;
    int familyId = 0;  // the family the limit of a third counts it in
};

// Family ids: a made family by its place; a language's riddles, catalogue and made, as one family;
// every other catalogue riddle a family of its own.
int languageFamilyId(RiddleLanguage language) {
    return static_cast<int>(families().size()) + static_cast<int>(language);
}
int catalogueFamilyId(int digit, int number) {
    return static_cast<int>(families().size()) + 16 + digit * 100 + number;
}

struct Chosen {
    std::string text;
    RiddleLevel level;
    std::string_view family;  // the made family's name; empty for a catalogue riddle
};

class ChosenDraw {
public:
    ChosenDraw(const RiddleChoice& choice, Lcg& rng, int riddles)
        : choice_(choice),
          rng_(rng),
          catalogue_(riddleCatalogue()),
          r_(riddlesPerDigit(catalogue_)),
          limit_(std::max(1, riddles / 3)) {}

    // Marks a riddle's text as used, so no other riddle asks the same.
    bool claim(const std::string& text) { return used_.insert(riddleKey(text)).second; }
    bool isUsed(const std::string& text) const { return used_.contains(riddleKey(text)); }

    // A riddle from the first of `ranges` that has one for `digit`, keeping each family to a third
    // of the task where any of them allows.
    Chosen riddleFor(int digit, std::initializer_list<GradeRange> ranges) {
        for (const bool keepLimit : {true, false})
            for (const GradeRange grades : ranges) {
                if (grades.lowest > grades.highest) continue;
                std::vector<Source> sources = sourcesFor(digit, grades, keepLimit);
                while (!sources.empty()) {
                    const std::size_t pick = rng_.below(static_cast<std::uint32_t>(sources.size()));
                    if (auto riddle = riddleOf(digit, sources[pick])) {
                        ++familyCount_[sources[pick].familyId];
                        return *std::move(riddle);
                    }
                    sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(pick));
                }
            }
        return lastResort(digit);
    }

private:
    std::vector<Source> sourcesFor(int digit, GradeRange grades, bool keepLimit) const {
        const auto underLimit = [&](int id) {
            if (!keepLimit) return true;
            const auto count = familyCount_.find(id);
            return count == familyCount_.end() || count->second < limit_;
        };
        std::vector<Source> sources;
        for (int number = 0; number < r_; ++number) {
            const RiddleLevel level = catalogueRiddleLevel(digit, number);
            if (!choice_.admits(level) || !grades.contains(level.grade)) continue;
            const std::string& text = riddleText(catalogue_, r_, digit, number);
            const RiddleLanguage language = riddleLanguage(text);
            if (!languageAllowed(language, choice_) || isUsed(text)) continue;
            const int id = language == RiddleLanguage::german ? catalogueFamilyId(digit, number)
                                                              : languageFamilyId(language);
            if (underLimit(id)) sources.push_back({number, nullptr, id});
        }
        for (const RiddleFamily& family : families()) {
            const FamilyTraits& traits = familyTraits()[familyIndex(family)];
            if (!traits.makes[static_cast<std::size_t>(digit)] || !choice_.admits(family.level) ||
                !grades.contains(family.level.grade) || !languageAllowed(traits.language, choice_))
                continue;
            const int id = traits.language == RiddleLanguage::german ? static_cast<int>(familyIndex(family))
                                                                     : languageFamilyId(traits.language);
            if (underLimit(id)) sources.push_back({-1, &family, id});
        }
        return sources;
    }

    std::optional<Chosen> riddleOf(int digit, const Source& source) {
        if (source.family == nullptr) {
            const std::string& text = riddleText(catalogue_, r_, digit, source.catalogueNumber);
            claim(text);
            return Chosen{text, catalogueRiddleLevel(digit, source.catalogueNumber), {}};
        }
        for (int tries = 0; tries < kTriesPerFamily; ++tries) {
            std::optional<MadeRiddle> made = source.family->make(digit, rng_);
            if (made && claim(made->text))
                return Chosen{std::move(made->text), source.family->level, source.family->name};
        }
        return std::nullopt;
    }

    // Every choice has riddles enough for the givens of one digit (a test checks it); the plain
    // difference riddle only keeps the task whole should that ever fail.
    Chosen lastResort(int digit) {
        for (;;) {
            const int h = static_cast<int>(rng_.below(500)) + 100;
            std::string text = std::to_string(h) + " - " + std::to_string(h - digit);
            if (claim(text)) return {std::move(text), RiddleLevel{3, RiddleTopic::rechnen}, {}};
        }
    }

    const RiddleChoice& choice_;
    Lcg& rng_;
    const CatalogueLines& catalogue_;
    int r_;
    int limit_;
    std::set<std::string> used_;
    std::map<int, int> familyCount_;
};

struct Given {
    int column;
    int row;
    int digit;
};

std::vector<Given> givensOf(const GridDigits& digits) {
    std::vector<Given> givens;
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column)
            if (const int digit = digits[CellGrid::index(column, row)]; digit != 0)
                givens.push_back({column, row, digit});
    return givens;
}

template <typename T>
void shuffle(std::vector<T>& items, Lcg& rng) {
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[rng.below(static_cast<std::uint32_t>(i))]);
}

// The own riddle for each given (row-major), nothing where its digit has none left: each digit's
// riddles in a drawn order.
std::vector<const OwnRiddle*> ownRiddleOfEachGiven(const std::vector<Given>& givens, const OwnRiddles& own,
                                                   Lcg& rng) {
    std::array<std::vector<const OwnRiddle*>, 10> left;
    for (int digit = 1; digit <= 9; ++digit) {
        left[static_cast<std::size_t>(digit)] = own.ofDigit(digit);
        shuffle(left[static_cast<std::size_t>(digit)], rng);
    }
    std::vector<const OwnRiddle*> chosen;
    for (const Given& given : givens) {
        std::vector<const OwnRiddle*>& pool = left[static_cast<std::size_t>(given.digit)];
        chosen.push_back(pool.empty() ? nullptr : pool.back());
        if (!pool.empty()) pool.pop_back();
    }
    return chosen;
}

// An own riddle's grade and topic, for the task's record: the class's, in the first chosen topic.
RiddleLevel ownRiddleLevel(const RiddleChoice& choice) {
    RiddleTopic topic = RiddleTopic::rechnen;
    for (int t = kRiddleTopics - 1; t >= 0; --t)
        if (choice.topics.contains(static_cast<RiddleTopic>(t))) topic = static_cast<RiddleTopic>(t);
    return {choice.forClass() ? choice.classLowestGrade() : kLowestGrade, topic};
}

std::string lineOf(const Given& given, const std::string& text) {
    return cellLabel(given.column, given.row) + " : " + text;
}

}  // namespace

void chooseRiddles(const GridDigits& digits, Lcg& rng, const RiddleChoice& choice, Task& task) {
    const std::vector<Given> givens = givensOf(digits);
    ChosenDraw draw(choice, rng, static_cast<int>(givens.size()));

    std::vector<const OwnRiddle*> own(givens.size(), nullptr);
    if (choice.own) own = ownRiddleOfEachGiven(givens, *choice.own, rng);
    int programRiddles = 0;
    for (const OwnRiddle*& riddle : own)
        if (riddle == nullptr || !draw.claim(riddle->text)) {
            riddle = nullptr;  // a second riddle asking the same yields to a riddle of the program
            ++programRiddles;
        }

    // The class's own grades, and those below; without a class every grade up to the highest.
    const int highest = choice.forClass() ? choice.highestGrade : kHighestGrade;
    const int ownLowest = choice.forClass()
                              ? std::max(kLowestGrade, choice.classLowestGrade() - kOwnGradesBelow)
                              : kLowestGrade;
    const GradeRange ownGrades{ownLowest, highest};
    const GradeRange easier{kLowestGrade, ownLowest - 1};
    const GradeRange justBelow{std::max(kLowestGrade, ownLowest - kOwnGradesBelow), ownLowest - 1};
    std::vector<char> fromOwnGrades(static_cast<std::size_t>(programRiddles), 1);
    if (easier.lowest <= easier.highest) {
        const int share = (programRiddles * kOwnGradesShare + kOwnGradesOf - 1) / kOwnGradesOf;
        for (int i = share; i < programRiddles; ++i)
            fromOwnGrades[static_cast<std::size_t>(i)] = 0;
        shuffle(fromOwnGrades, rng);
    }

    task.riddleLines = {"Aufgaben"};
    std::size_t programIndex = 0;
    for (std::size_t i = 0; i < givens.size(); ++i) {
        if (own[i] != nullptr) {
            task.riddleLines.push_back(lineOf(givens[i], own[i]->text));
            task.riddleLevels.push_back(ownRiddleLevel(choice));
            task.riddleFamilies.emplace_back(kOwnRiddleFamily);
            continue;
        }
        const bool preferOwn = fromOwnGrades[programIndex++] != 0;
        // Where the class's grades have nothing left for the digit, the grades just below come first.
        Chosen riddle = preferOwn ? draw.riddleFor(givens[i].digit, {ownGrades, justBelow, easier})
                                  : draw.riddleFor(givens[i].digit, {easier, ownGrades});
        task.riddleLines.push_back(lineOf(givens[i], riddle.text));
        task.riddleLevels.push_back(riddle.level);
        task.riddleFamilies.emplace_back(riddle.family);
    }
}

void putOwnRiddles(const GridDigits& digits, Lcg& rng, const OwnRiddles& own, std::vector<std::string>& lines,
                   std::vector<RiddleLevel>& levels) {
    const std::vector<Given> givens = givensOf(digits);
    const std::vector<const OwnRiddle*> chosen = ownRiddleOfEachGiven(givens, own, rng);
    std::set<std::string> used;
    for (std::size_t i = 0; i < givens.size(); ++i)
        if (chosen[i] != nullptr && used.insert(riddleKey(chosen[i]->text)).second) {
            lines[i + 1] = lineOf(givens[i], chosen[i]->text);
            levels[i] = ownRiddleLevel(RiddleChoice{});
        }
}
