#pragma once
#include <string>
#include <vector>

#include "common/ManagerUI.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui {
class Button;
}

namespace game {

class ChallegeElement;
class ChallegeInfoDisplay;
class MapElement;
class MotorStats;
class PathManager;
class RoadMapScroll;

// The career map: every mission a point on a drawn road, in maps of 26, each
// point coloured by how hard its mission is for the bike in use, locked until
// unlocked, grey once completed. Selecting a point fills the info panel and
// the play button; playing starts a career ride of that mission.
class ChallegeManager : public ManagerUI {
public:
    static constexpr int kMissionsPerMap = 26;
    static constexpr float kLoadDelay = 1.f;

    // --- set up in the scene ---
    std::string challegeTemplate;                // the point
    engine::Transform* challegeParent = nullptr; // where points are made (the map's content)
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    ChallegeInfoDisplay* challegeInfoDisplay = nullptr;
    engine::ui::Button* btnPlay = nullptr;
    engine::GameObject* btnPlayLock = nullptr;   // the play button's locked look
    engine::GameObject* btnPlayUnlock = nullptr; // and its unlocked one
    engine::GameObject* btnUpgrade = nullptr;
    RoadMapScroll* roadMapScroll = nullptr;
    std::vector<engine::GameObject*> listSprMap; // one picture per map: its ground, scenery and road
    std::vector<MapElement*> listMapElements;    // one button per map
    std::vector<PathManager*> pathManagers;      // one road per map, in map order

    // --- run time ---
    std::vector<ChallegeElement*> challegeElements; // index = mission number
    std::vector<engine::Vector2> waypoints;
    MotorStats* currentMotorStats = nullptr;
    ChallegeElement* currentChallegeElement = nullptr;
    bool isInitialized = false;

    void InitializedShow() override;
    void Show() override { PlayShow(*this, animation); }
    void Hide() override { PlayHide(*this, animation); }
    void OnPopupHide(ManagerPopup* /*popup*/) override {}

    void CallBack_Challege(ChallegeElement* element);
    void CallBack_Map(int mapIndex);
    void CallBack_Play();
    // The scene binds what the upgrade button does; nothing of its own.
    void Callback_Upgrade() {}

    int MapCount() const;
    int currentMap() const { return currentMap_; }
    // The power of the bike in use: its top speed with its upgrades, whole.
    int MotorPower();

private:
    void SetUp();
    void ReloadItem();
    void CreatePoint(int missionId, int motoPower);
    void RefreshPoint(ChallegeElement& element, int motoPower);
    int HighestUnlocked() const;
    void ShowMap(int mapIndex);
    void DisplayChallengesForMap(int mapIndex);
    void SelectedChallegeElement(ChallegeElement* element);
    void ChangeStatusButton();
    void SelectHighestUnlocked();

    int currentMap_ = 0;
    bool playing_ = false;
};

} // namespace game
