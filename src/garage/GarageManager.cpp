#include "garage/GarageManager.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/CameraManager.h"
#include "garage/MainGarageManager.h"
#include "garage/MotorInfoDisplay.h"
#include "catalogue/MotorStats.h"
#include "garage/SnapScroll.h"
#include "persistence/UserMotorData.h"
#include "presentation/AudioGlobal.h"

namespace game {

void GarageManager::Initialized() {
    BuildCards();
    if (snapScroll) {
        snapScroll->maxItem = static_cast<int>(cards_.size());
        snapScroll->SetupList();
    }
    Select(IndexOfBikeInUse(), false);
}

void GarageManager::InitializedShow() {
    Select(IndexOfBikeInUse(), false);
    if (cameraManager) cameraManager->ChangeCameraMode(CameraManager::Mode::Garage, true);
}

void GarageManager::Show() {
    PlayShow(*this, animation);
    if (snapScroll) {
        snapScroll->SetupList();   // the screen may have changed shape since the last visit
        snapScroll->UpdateScroll(selection_, false);
    }
}

void GarageManager::Hide() {
    PlayHide(*this, animation);
    if (mainGarageManager) mainGarageManager->ShowMotor(UserMotorData::GetUseMotorId());
    Select(IndexOfBikeInUse(), false);
}

void GarageManager::OnPopupHide(ManagerPopup* /*popup*/) {}

void GarageManager::CallBack_NextMotor() { Select(selection_ + 1, true); }

void GarageManager::CallBack_PreviousMotor() { Select(selection_ - 1, true); }

void GarageManager::CallBack_SelectMotor(int index) { Select(index, true); }

void GarageManager::CallBack_ClickUpgrade(MotorEngine::MotorEngineType engineType) { selectEngine = engineType; }

void GarageManager::BuildCards() {
    if (!mainGarageManager || !cardParent || !cards_.empty()) return;
    const auto& bikes = mainGarageManager->allMotorStats;
    for (size_t i = 0; i < bikes.size(); ++i) {
        engine::GameObject* card = engine::Templates::Instantiate(cardTemplate, cardParent);
        if (!card) return;
        card->SetName("Card " + bikes[i]->GetId());
        // Side by side from the content's left edge, as the snapping list counts them.
        if (auto* rt = card->GetComponent<engine::ui::RectTransform>(); rt && snapScroll) {
            rt->anchorMin = rt->anchorMax = rt->pivot = {0.f, 0.5f};
            rt->anchoredPosition = {static_cast<float>(i) * (snapScroll->itemLength + static_cast<float>(snapScroll->itemSpace)), 0.f};
            rt->sizeDelta.x = snapScroll->itemLength;
        }
        if (engine::Transform* name = card->transform().Find("Name"))
            if (auto* text = name->gameObject().GetComponent<engine::ui::Text>()) text->SetText(bikes[i]->newName);
        if (engine::Transform* rank = card->transform().Find("Rank"))
            if (auto* text = rank->gameObject().GetComponent<engine::ui::Text>())
                text->SetText(MotoRankName(bikes[i]->rank));
        if (auto* button = card->GetComponent<engine::ui::Button>())
            button->onClick.AddListener([this, index = static_cast<int>(i)] {
                AudioGlobal::CallBack_ButtonClick();
                CallBack_SelectMotor(index);
            });
        cards_.push_back(card);
    }
}

void GarageManager::Select(int index, bool move) {
    if (!mainGarageManager || mainGarageManager->allMotorStats.empty()) return;
    const int count = static_cast<int>(mainGarageManager->allMotorStats.size());
    selection_ = engine::Mathf::Clamp(index, 0, count - 1);
    const MotorStats* bike = mainGarageManager->allMotorStats[static_cast<size_t>(selection_)];
    mainGarageManager->ShowMotor(bike->GetId());
    if (motorInfoDisplay) motorInfoDisplay->SetupInfo(bike);
    for (size_t i = 0; i < cards_.size(); ++i)
        if (engine::Transform* marker = cards_[i]->transform().Find("Selected"))
            marker->gameObject().SetActive(static_cast<int>(i) == selection_);
    if (snapScroll) {
        snapScroll->SetCurrentNumber(selection_);
        snapScroll->SetActiveArrowBtn(true);
        if (move) snapScroll->UpdateScroll(selection_, true);
    }
}

int GarageManager::IndexOfBikeInUse() const {
    if (!mainGarageManager) return 0;
    const std::string inUse = UserMotorData::GetUseMotorId();
    const auto& bikes = mainGarageManager->allMotorStats;
    for (size_t i = 0; i < bikes.size(); ++i)
        if (bikes[i]->GetId() == inUse) return static_cast<int>(i);
    return 0;
}

} // namespace game
