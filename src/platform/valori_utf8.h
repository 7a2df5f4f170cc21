// The leading-number reading of platform/valori.h over UTF-8 text (an element's text as the XML parser
// holds it), without converting the text first.
#pragma once

#include <string_view>

// NumeroIniziale of platform/valori.h, the same value for the same characters.
double NumeroInizialeUtf8(std::string_view testo);
