#pragma once
// The one translation service of a run: the table of every listed language, the language in use,
// and the event that tells localized labels to refill. Its node survives scene loads; a second
// manager removes itself and leaves the first untouched. A language the owner switched to is
// stored, and wins over the device's at the next start.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "game/localization/LocalizationData.h"

class LocalizationManager : public eng::Behaviour<LocalizationManager> {
public:
    static constexpr std::string_view kType = "LocalizationManager";
    static constexpr std::string_view kFallbackLanguage = "English";
    // The settings entry that keeps the owner's choice (text: a listed language's name).
    static constexpr std::string_view kChoiceKey = "language";

    std::vector<std::string> languages;
    std::string currentLanguage;
    std::map<std::string, LocalizationData, std::less<>> localizationDatas;
    eng::Event onLanguageChanged;
    int languageIndex = -1;

    static inline eng::Ref<LocalizationManager> Instance;

    void awake() override;
    const eng::HandlerTable& handlers() const override;

    void UpdateLanguageFromSystem();
    // The owner's stored choice, when it names a listed language; otherwise nothing changes.
    void UpdateLanguageFromChoice();
    int Indexof(std::string_view language) const;
    bool AreLanguagesContain(std::string_view language) const;
    // The listener stays connected while the returned connection lives.
    [[nodiscard]] eng::Connection AddFunctionToChangeEvent(std::function<void()> action);
    void RemoveFunctionFromChangeEvent(eng::Connection& action);
    // The table that LangTest forces, else the current language's; English when that one is not loaded.
    // Null only on a manager that never became the instance.
    const LocalizationData* GetCurrentLocalizationData() const;
    // Steps to the next listed language, wrapping, stores it as the owner's choice, and refreshes
    // every listener before it returns.
    void SwitchCurrentLocalizationData();
    std::string GetStringFromCode(std::string_view code, std::string_view defaultString) const;
    std::string GetTextFromCodeAndColumnName(std::string_view code, std::string_view defaultString,
                                             std::string_view columnName) const;
};
