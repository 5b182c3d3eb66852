/*
 * Loads a table per listed language in awake, picks the current language, and serves text lookups
 * from the matching table. The device's language is applied first and the stored choice second, so
 * the choice wins. Switching moves the index, stores the new name and then notifies the listeners,
 * which read their texts back through the same lookups. LangTest overrides the language at each
 * lookup without touching currentLanguage.
 */
#include "game/localization/LocalizationManager.h"

#include <algorithm>

#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/core/Statics.h"

namespace {

// Returns a view of a literal or of `current`, so the caller's string must outlive the result.
std::string_view forced_language(LANG_TEST test, std::string_view current) {
    switch (test) {
        case LANG_TEST::JP: return "Japanese";
        case LANG_TEST::ENG: return "English";
        case LANG_TEST::CN: return "ChineseSimplified";
        case LANG_TEST::CN_TW: return "ChineseTraditional";
        case LANG_TEST::NOTHING: break;
    }
    return current;
}

}  // namespace

void LocalizationManager::awake() {
    if (Instance) {
        // The node lives on until the frame ends, but this manager loads no tables, so its lookups
        // return the defaults.
        world().destroy_at_frame_end(node());
        return;
    }
    Instance = this;
    node().set_survives_load();
    localizationDatas.clear();
    // try_emplace builds a table only for a new key, so a language listed twice is loaded once.
    for (const std::string& language : languages) localizationDatas.try_emplace(language, language, world().platform());
    // English is where every unlisted language ends up, so its table is needed even when it is not listed.
    if (!AreLanguagesContain(kFallbackLanguage)) {
        world().log().warn(
            "LocalizationManager: English is not among the listed languages; its table is loaded as the fallback");
        const std::string english(kFallbackLanguage);
        localizationDatas.try_emplace(english, english, world().platform());
    }
    // The order matters: the second call changes nothing without a usable choice, and then the
    // result of the first stands.
    UpdateLanguageFromSystem();
    UpdateLanguageFromChoice();
}

const eng::HandlerTable& LocalizationManager::handlers() const {
    static const eng::HandlerTable table =
        eng::HandlerTable().on("SwitchCurrentLocalizationData", &LocalizationManager::SwitchCurrentLocalizationData);
    return table;
}

void LocalizationManager::UpdateLanguageFromSystem() {
    currentLanguage = world().platform().device->system_language();
    if (!AreLanguagesContain(currentLanguage)) currentLanguage = kFallbackLanguage;
    // Stays -1 when English is the fallback but is not listed; its table is loaded all the same.
    languageIndex = Indexof(currentLanguage);
}

void LocalizationManager::UpdateLanguageFromChoice() {
    const std::optional<std::string> chosen = world().platform().prefs->get_text(std::string(kChoiceKey));
    // A stored name that is no longer listed is ignored, but stays in the settings.
    if (!chosen || !AreLanguagesContain(*chosen)) return;
    currentLanguage = *chosen;
    languageIndex = Indexof(currentLanguage);
}

int LocalizationManager::Indexof(std::string_view language) const {
    const auto it = std::find(languages.begin(), languages.end(), language);
    return it == languages.end() ? -1 : static_cast<int>(it - languages.begin());
}

bool LocalizationManager::AreLanguagesContain(std::string_view language) const { return Indexof(language) >= 0; }

eng::Connection LocalizationManager::AddFunctionToChangeEvent(std::function<void()> action) {
    return onLanguageChanged.connect(std::move(action));
}

void LocalizationManager::RemoveFunctionFromChangeEvent(eng::Connection& action) {
    onLanguageChanged.disconnect(action);
}

// Looks the language up anew at each call, so a change of LangTest takes effect at the next
// lookup. The pointer leads into the map and holds as long as that entry does.
const LocalizationData* LocalizationManager::GetCurrentLocalizationData() const {
    const std::string_view language = forced_language(Statics::LangTest, currentLanguage);
    if (const auto it = localizationDatas.find(language); it != localizationDatas.end()) return &it->second;
    world().log().warn("LocalizationManager: " + std::string(language) +
                       " is not among the listed languages; English is used");
    const auto it = localizationDatas.find(kFallbackLanguage);
    return it == localizationDatas.end() ? nullptr : &it->second;
}

void LocalizationManager::SwitchCurrentLocalizationData() {
    if (languages.empty()) {
        world().log().warn("LocalizationManager: no languages are listed, so there is none to switch to");
        return;
    }
    // With three languages, index 2 wraps to 0. An index of -1, from an unlisted fallback, also
    // steps to 0, the first language.
    languageIndex = (languageIndex + 1) % static_cast<int>(languages.size());
    currentLanguage = languages[static_cast<std::size_t>(languageIndex)];
    world().platform().prefs->set_text(std::string(kChoiceKey), currentLanguage);
    // Comes last, because listeners that refill during the call must already find the new
    // language. While LangTest forces a language, they get that one's texts again.
    onLanguageChanged.emit();
}

std::string LocalizationManager::GetStringFromCode(std::string_view code, std::string_view defaultString) const {
    return GetTextFromCodeAndColumnName(code, defaultString, "CONTENT");
}

std::string LocalizationManager::GetTextFromCodeAndColumnName(std::string_view code, std::string_view defaultString,
                                                              std::string_view columnName) const {
    if (const LocalizationData* data = GetCurrentLocalizationData())
        return data->GetValueByCode(code, defaultString, columnName);
    // Reached only without any table; it logs the same line as a failed lookup in
    // LocalizationData.
    world().log().warn(std::string(LocalizationData::kErrorLine) + std::string(code));
    return std::string(defaultString);
}
