#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// One parameter of an analytics event: a name and a text, whole-number or
// floating value, kept as the caller gave it so the service can type it.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    AnalyticsParameter(std::string_view n, std::string_view text) : name(n), value(std::string(text)) {}
    AnalyticsParameter(std::string_view n, const char* text) : name(n), value(std::string(text ? text : "")) {}
    template <class T>
    requires std::integral<T> &&(!std::same_as<T, bool>)AnalyticsParameter(std::string_view n, T number)
        : name(n), value(static_cast<int64_t>(number)) {}
    template <class T>
    requires std::floating_point<T> AnalyticsParameter(std::string_view n, T number)
        : name(n), value(static_cast<double>(number)) {}

    bool operator==(const AnalyticsParameter&) const = default;
    // The value as the log and a file of events show it ("12", "0.25", "text").
    std::string ValueText() const;
};

// One event as it reaches the analytics service.
struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

} // namespace game
