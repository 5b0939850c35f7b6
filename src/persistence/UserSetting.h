#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "common/RecordFields.h"
#include "persistence/Event.h"

namespace game {

// The settings screen's choices (plain key "UserSetting"). The misspelt names
// are the stored field names and stay as they are.
struct UserSetting {
    enum class EGrapgicType : std::int32_t { Low = 0, Medium = 1, High = 2, Ultra = 3 };
    enum class EControlType : std::int32_t { Buttons = 0, HandleBar = 1, Tilt = 2 };

    struct Data {
        EGrapgicType GrapgicType = EGrapgicType::Medium;
        EControlType ControlType = EControlType::Buttons;
        float SoundVolume = 0.75f;
        float MusicVolume = 0.75f;
        record::OtherFields others;

        static constexpr auto Fields() {
            return record::KeepingOthers(record::StoredFields(record::Field("GrapgicType", &Data::GrapgicType).Within(0, 3),
                                                              record::Field("ControlType", &Data::ControlType).Within(0, 2),
                                                              record::Field("SoundVolume", &Data::SoundVolume).Within(0, 1),
                                                              record::Field("MusicVolume", &Data::MusicVolume).Within(0, 1)),
                                         &Data::others);
        }
    };

    // Raised after the value is set; the graphics updater and the on-screen controls listen.
    static inline Event<EGrapgicType> OnGraphicChange;
    static inline Event<EControlType> OnControlChange;

    static Data& GetData();
    static void Save();
    static void Unload();

    static EGrapgicType GetGraphic();
    // The member's name, which is also the graphics preset's identifier.
    static std::string GetGraphicID();
    static EControlType GetControlType();
    static float GetMusicVolume();
    static float GetSoundVolume();
    static void SetGraphic(EGrapgicType grapgicType);
    static void SetControlType(EControlType controlType);
    static void SetMusicVolume(float value);
    static void SetSoundVolume(float value);

private:
    // Defined in the .cpp: an inline member here would ask whether Data can be
    // default-constructed before the enclosing class is complete.
    static std::optional<Data> data_;
};

// "Low", "Medium", "High", "Ultra"; empty for a value outside them.
const char* GrapgicTypeName(UserSetting::EGrapgicType type);

} // namespace game
