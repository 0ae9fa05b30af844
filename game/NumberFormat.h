#pragma once

// Texts of numbers and remaining times for labels.

#include <string>

// Decimal text of the value. precision >= 0: fixed notation with that many digits after the point;
// precision < 0: the stream's default notation. separators: a "," before every third digit of the
// integer part, counted from the right.
std::string getStringFromNumber(int value, bool separators, int precision);
std::string getStringFromNumber(double value, bool separators, int precision);

// "MM:SS" of a number of seconds; the minutes are not wrapped at 60 (3661 s reads 61:01).
std::string getRestTimeMSString(int seconds);
