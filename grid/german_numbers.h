// Whole numbers and fractions as German words, for texts a speech synthesizer reads: it says
// digits well, but "1/3" only as "eins Schrägstrich drei".
#pragma once

#include <optional>
#include <string>

// "eins", "zwölf", "zweiundsiebzig", "hundertdrei"; 0 to 999, nothing beyond.
std::optional<std::string> numberWord(int number);

// The noun of a fraction after its numerator: "Drittel", "Zwanzigstel", "Halb" after one and
// "Halbe" after more, "Ganzes" and "Ganze"; denominator 1 to 999.
std::string fractionNoun(int numerator, int denominator);

// "ein Drittel", "drei Siebtel", "ein Halb", "fünf Halbe", "dreizehn Vierundzwanzigstel",
// "vier Ganze"; numerator 0 to 999, denominator 1 to 999, nothing beyond.
std::optional<std::string> fractionWords(int numerator, int denominator);

// "null", "eins", ... "neun": one digit's name, as a number in another base is read digit by digit.
std::string digitWord(int digit);
