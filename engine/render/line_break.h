#pragma once
// Where a paragraph may break into lines, by the rules of its script, and the lines that fit a
// width. Latin and Korean text breaks at spaces. Chinese breaks between characters. Japanese
// breaks between phrases: before a word in kanji, katakana or digits that follows kana, before
// an opening mark, and after punctuation. No script breaks before closing punctuation, small kana
// or the long-vowel mark, after opening punctuation, inside a grapheme cluster, or inside a number
// with its unit. A last line of one character takes more from the line above when a good break
// there still fits, and a last line that is only a number (a version) the whole word before it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Width of a piece of text, in the caller's units.
using TextWidth = std::function<float(std::string_view utf8)>;

// The lines of one paragraph (no '\n' in it) within max_width, without the spaces at their ends.
// A piece with no break inside wider than max_width is cut between grapheme clusters, where it
// can with a number kept with its unit and an opening mark with what follows.
std::vector<std::string> break_lines(std::string_view paragraph, float max_width, const TextWidth& width_of);

// Every paragraph of the text broken so, joined with '\n'.
std::string wrap_text(std::string_view utf8, float max_width, const TextWidth& width_of);

}  // namespace eng
