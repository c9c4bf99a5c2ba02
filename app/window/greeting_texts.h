#pragma once
// The greetings above the results, one drawn at random for every run.

#include <array>

inline constexpr std::array<const char*, 10> GreetingTexts{
    "Ahoj lamo .",    "Ahoj lamíku .",      "Zdar lamere .", "Caaaaaaaaau .",
    "Lam lam :o)))",  "Zdravim lamky .",    "Cus lamus .",   "Kvorn zdraví lamy .",
    "Hooooooooooj .", "Zdravim , lamáku .",
};
