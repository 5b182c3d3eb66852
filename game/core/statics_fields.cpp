/*
 * Gives text access to the static fields of Statics through one constant table. Each entry pairs a
 * field's name with a print and a parse function made by the `field` template, and overloads
 * chosen by the field's type do the conversion. set_statics_field finds the entry by name, runs
 * its parser and puts the field name before any error. Parsers write to the field only after the
 * whole text has been accepted.
 */
#include "game/core/statics_fields.h"

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/core/portability.h"
#include "game/core/Statics.h"

namespace {

using Error = std::optional<std::string>;

// In these four arrays the position is the enumeration value, since print indexes by value and
// parse casts the index back. A new or moved enumerator needs the same change here, at the same
// place.
constexpr std::array<std::string_view, 4> kHateModes{"ZOMIBE", "WOLF", "CAT", "VACUUM"};
constexpr std::array<std::string_view, 2> kGameModes{"NORMAL", "MIXED"};
constexpr std::array<std::string_view, 5> kLangTests{"NOTHING", "JP", "CN", "CN_TW", "ENG"};
constexpr std::array<std::string_view, 5> kUiModes{"MAIN_UI", "LIKE_UI", "HATE_UI", "OPTION_UI", "INFO_UI"};

// Only the argument's type matters here: it selects the overload, and the value is ignored.
std::span<const std::string_view> names_of(HATE_MODE) { return kHateModes; }
std::span<const std::string_view> names_of(GAME_MODE) { return kGameModes; }
std::span<const std::string_view> names_of(LANG_TEST) { return kLangTests; }
std::span<const std::string_view> names_of(UI_MODE) { return kUiModes; }

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

template <class Number>
std::string number_text(Number value) {
    // 32 characters are ample for an int32, whose longest form, -2147483648, takes 11.
    std::array<char, 32> buf{};
    char* end;
    if constexpr (std::is_floating_point_v<Number>)
        end = eng::port::shortest_chars(buf.data(), buf.data() + buf.size(), value);
    else
        end = std::to_chars(buf.data(), buf.data() + buf.size(), value).ptr;
    return std::string(buf.data(), end);
}

std::string print(bool value) { return value ? "true" : "false"; }
std::string print(std::int32_t value) { return number_text(value); }
std::string print(float value) { return number_text(value); }
std::string print(const eng::Ref<eng::Node>& ref) { return ref ? ref->name() : "none"; }
std::string print(const eng::Ref<Obj_set_manager>& ref) { return ref ? ref->node().name() : "none"; }

// Counts the refs that no longer lead to a node: three entries with one destroyed print as "[3
// entries, 1 none]".
std::string print(const FieldList& list) {
    std::size_t none = 0;
    for (const auto& r : list)
        if (!r) ++none;
    return "[" + std::to_string(list.size()) + " entries, " + std::to_string(none) + " none]";
}

template <class E>
concept Enum = std::is_enum_v<E>;

template <Enum E>
std::string print(E value) {
    const auto names = names_of(value);
    const auto index = static_cast<std::underlying_type_t<E>>(value);
    // A value cast in from a stray integer still prints, as its number.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return number_text(index);
    return std::string(names[static_cast<std::size_t>(index)]);
}

Error parse(std::string_view text, const StaticsLookup&, bool& out) {
    if (text == "true")
        out = true;
    else if (text == "false")
        out = false;
    else
        return "expected true or false, got " + quoted(text);
    return std::nullopt;
}

// Reads into a local first, so a failed parse leaves `out` as it was. Floating-point types go
// through the engine's port layer, integers through the standard function.
template <class Number>
Error parse_number(std::string_view text, Number& out) {
    Number value{};
    std::from_chars_result read;
    if constexpr (std::is_floating_point_v<Number>)
        read = eng::port::from_chars(text.data(), text.data() + text.size(), value);
    else
        read = std::from_chars(text.data(), text.data() + text.size(), value);
    const auto [end, ec] = read;
    if (ec == std::errc::result_out_of_range) return "number out of range: " + quoted(text);
    // The whole text must be used up: "12abc" stops after 12 and is refused, as is "3.5" for an
    // integer field. Empty text fails through the error code.
    if (ec != std::errc() || end != text.data() + text.size()) return "expected a number, got " + quoted(text);
    // Floating-point parsing can accept "inf" and "nan" as valid text, so these are stopped here.
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value)) return "expected a finite number, got " + quoted(text);
    out = value;
    return std::nullopt;
}

Error parse(std::string_view text, const StaticsLookup&, std::int32_t& out) { return parse_number(text, out); }
Error parse(std::string_view text, const StaticsLookup&, float& out) { return parse_number(text, out); }

// Matches the exact, case-sensitive name and collects the names passed on the way, so a miss can
// list them all: "DOG" for a HATE_MODE gives "expected one of ZOMIBE, WOLF, CAT, VACUUM, got
// 'DOG'".
template <Enum E>
Error parse(std::string_view text, const StaticsLookup&, E& out) {
    const auto names = names_of(out);
    std::string expected;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) {
            out = static_cast<E>(i);
            return std::nullopt;
        }
        expected += (i ? ", " : "") + std::string(names[i]);
    }
    return "expected one of " + expected + ", got " + quoted(text);
}

Error parse(std::string_view text, const StaticsLookup& lookup, eng::Ref<eng::Node>& out) {
    // "none" is taken before the lookup, so it clears the ref even if a node bears that name.
    if (text == "none") {
        out = nullptr;
        return std::nullopt;
    }
    // Calling an empty std::function would throw; the test turns that case into the ordinary "no
    // node" error.
    eng::Node* node = lookup.node ? lookup.node(text) : nullptr;
    if (!node) return "no node named " + quoted(text);
    out = node;
    return std::nullopt;
}

Error parse(std::string_view text, const StaticsLookup& lookup, eng::Ref<Obj_set_manager>& out) {
    if (text == "none") {
        out = nullptr;
        return std::nullopt;
    }
    Obj_set_manager* set = lookup.obj_set ? lookup.obj_set(text) : nullptr;
    if (!set) return "no object set named " + quoted(text);
    out = set;
    return std::nullopt;
}

// Exists so that `field` compiles for list fields too; they can be printed but refuse every text.
Error parse(std::string_view, const StaticsLookup&, FieldList&) { return std::string("a list cannot be set"); }

// The field's address is a template argument, so the lambdas capture nothing and convert to the
// plain function pointers StaticsField holds. A field of a new type needs its own print and parse
// overloads above.
template <auto* Field>
constexpr StaticsField field(std::string_view name) {
    return {name, [] { return print(*Field); },
            [](std::string_view text, const StaticsLookup& lookup) -> Error { return parse(text, lookup, *Field); }};
}

// One name per field, spelled once so the table and the class cannot drift apart.
#define STATICS_FIELD(name) field<&Statics::name>(#name)
constexpr std::array kFields{
    STATICS_FIELD(is_admob_test),
    STATICS_FIELD(LangTest),
    STATICS_FIELD(hate_MODE),
    STATICS_FIELD(last_UI_mode),
    STATICS_FIELD(is_using_sound),
    STATICS_FIELD(is_using_vib),
    STATICS_FIELD(anim_speed),
    STATICS_FIELD(max_obj),
    STATICS_FIELD(game_mode),
    STATICS_FIELD(total_set_obj),
    STATICS_FIELD(is_mobile),
    STATICS_FIELD(target_objs_count),
    STATICS_FIELD(priority_index),
    STATICS_FIELD(object_speed_factor),
    STATICS_FIELD(object_rotation_factor),
    STATICS_FIELD(arraylist_objs_in_field),
    STATICS_FIELD(target_obj_set_info),
    STATICS_FIELD(is_go_to_option_directly),
    STATICS_FIELD(is_to_show_interAD),
};
#undef STATICS_FIELD

}  // namespace

std::span<const StaticsField> statics_fields() { return kFields; }

// The result points into the constant table, so it stays valid for the whole run; null means the
// name is unknown. Names are matched exactly.
const StaticsField* find_statics_field(std::string_view name) {
    for (const auto& f : kFields)
        if (f.name == name) return &f;
    return nullptr;
}

std::optional<std::string> set_statics_field(std::string_view name, std::string_view text,
                                             const StaticsLookup& lookup) {
    const StaticsField* f = find_statics_field(name);
    if (!f) return "unknown Statics field " + quoted(name);
    // Puts the field before the parser's message, as in "LangTest: expected one of NOTHING, JP,
    // CN, CN_TW, ENG, got 'FR'".
    if (auto error = f->parse(text, lookup)) return std::string(name) + ": " + *error;
    return std::nullopt;
}
