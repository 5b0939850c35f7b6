/*
 * Keeps the graphics, control and volume choices in one in-memory record, loaded by GetData on
 * first use and stored only by Save. Graphics and control changes are also announced through
 * events, whereas volume changes just update the record.
 */
#include "persistence/UserSetting.h"

#include "persistence/PlayerRecordStore.h"

namespace game {

std::optional<UserSetting::Data> UserSetting::data_;

const char* GrapgicTypeName(UserSetting::EGrapgicType type) {
    switch (type) {
    case UserSetting::EGrapgicType::Low: return "Low";
    case UserSetting::EGrapgicType::Medium: return "Medium";
    case UserSetting::EGrapgicType::High: return "High";
    case UserSetting::EGrapgicType::Ultra: return "Ultra";
    }
    return "";
}

namespace {
constexpr const char* kKey = "UserSetting";
}

UserSetting::Data& UserSetting::GetData() { return playerdata::Loaded(data_, kKey); }

void UserSetting::Save() { playerdata::SaveRecord(kKey, GetData()); }

void UserSetting::Unload() { data_.reset(); }

UserSetting::EGrapgicType UserSetting::GetGraphic() { return GetData().GrapgicType; }

std::string UserSetting::GetGraphicID() { return GrapgicTypeName(GetGraphic()); }

UserSetting::EControlType UserSetting::GetControlType() { return GetData().ControlType; }

float UserSetting::GetMusicVolume() { return GetData().MusicVolume; }

float UserSetting::GetSoundVolume() { return GetData().SoundVolume; }

void UserSetting::SetGraphic(EGrapgicType grapgicType) {
    GetData().GrapgicType = grapgicType;
    // The record is updated first, so a listener that calls GetGraphic already sees the new value.
    // Setting the same value again still raises the event.
    if (OnGraphicChange.HasListeners()) OnGraphicChange.Invoke(grapgicType);
}

void UserSetting::SetControlType(EControlType controlType) {
    GetData().ControlType = controlType;
    if (OnControlChange.HasListeners()) OnControlChange.Invoke(controlType);
}

// No event is raised here, so code that needs the new volume has to read it with GetMusicVolume.
void UserSetting::SetMusicVolume(float value) { GetData().MusicVolume = value; }

void UserSetting::SetSoundVolume(float value) { GetData().SoundVolume = value; }

} // namespace game
