#include "persistence/UserSetting.h"

#include "persistence/PlayerRecordStore.h"

namespace game {

using playerdata::EnumField;
using playerdata::Field;
using playerdata::Json;

void to_json(Json& j, const UserSetting::Data& v) {
    j = Json::object();
    j["GrapgicType"] = static_cast<std::int32_t>(v.GrapgicType);
    j["ControlType"] = static_cast<std::int32_t>(v.ControlType);
    j["SoundVolume"] = v.SoundVolume;
    j["MusicVolume"] = v.MusicVolume;
}

void from_json(const Json& j, UserSetting::Data& v) {
    EnumField(j, "GrapgicType", v.GrapgicType);
    EnumField(j, "ControlType", v.ControlType);
    Field(j, "SoundVolume", v.SoundVolume);
    Field(j, "MusicVolume", v.MusicVolume);
}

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

UserSetting::Data& UserSetting::GetData() {
    if (!data_) data_ = playerdata::LoadRecord<Data>(kKey);
    return *data_;
}

void UserSetting::Save() { playerdata::SaveRecord(kKey, GetData()); }

void UserSetting::Unload() { data_.reset(); }

UserSetting::EGrapgicType UserSetting::GetGraphic() { return GetData().GrapgicType; }

std::string UserSetting::GetGraphicID() { return GrapgicTypeName(GetGraphic()); }

UserSetting::EControlType UserSetting::GetControlType() { return GetData().ControlType; }

float UserSetting::GetMusicVolume() { return GetData().MusicVolume; }

float UserSetting::GetSoundVolume() { return GetData().SoundVolume; }

void UserSetting::SetGraphic(EGrapgicType grapgicType) {
    GetData().GrapgicType = grapgicType;
    if (OnGraphicChange.HasListeners()) OnGraphicChange.Invoke(grapgicType);
}

void UserSetting::SetControlType(EControlType controlType) {
    GetData().ControlType = controlType;
    if (OnControlChange.HasListeners()) OnControlChange.Invoke(controlType);
}

void UserSetting::SetMusicVolume(float value) { GetData().MusicVolume = value; }

void UserSetting::SetSoundVolume(float value) { GetData().SoundVolume = value; }

} // namespace game
